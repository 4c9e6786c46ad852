#pragma once
// Implemented by behaviours that want 2D contact and trigger callbacks; they reach every
// behaviour of the collider's object that implements this, and of the body's object for a
// child collider. Called in the fixed step, after the world has moved.
namespace engine {

class Collision2D;
class Collider2D;

class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine

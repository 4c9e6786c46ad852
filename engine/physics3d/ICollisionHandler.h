#pragma once
// Implemented by behaviours that want 3D contact and trigger callbacks. They reach every
// behaviour of the collider's object that implements this, and of the body's object when the
// collider is a child of a body. Called in the fixed step, after the world has moved.
namespace engine {

class Collision;
class Collider;

class ICollisionHandler {
 public:
  virtual ~ICollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace engine

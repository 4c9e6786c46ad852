#pragma once
// A 2D rigid body in the XY plane: the object (and its child colliders) moved by the 2D world.
// Dynamic bodies are moved by forces, contacts and gravity (times gravityScale) and write their
// position and Z rotation back to the transform after each step; kinematic bodies follow their
// transform (or MovePosition/MoveRotation); static ones stay. Moving the transform teleports
// the body. Angles are in degrees, angular velocity in degrees per second.
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/ForceMode2D.h"
#include "engine/physics2d/RigidbodyConstraints2D.h"
#include "engine/physics2d/RigidbodyType2D.h"

namespace engine {

class PhysicsWorld2D;
struct NativeBody2D;

class Rigidbody2D : public Component {
 public:
  COMPONENT_CLONEABLE(Rigidbody2D)
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& o);
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D t);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  // true: kinematic; false: dynamic.
  void SetIsKinematic(bool k);
  // A body that is not simulated is left out of the world (no contacts, no motion).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool s);

  float mass() const { return mass_; }
  void SetMass(float m);  // clamped to at least 1e-4
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float g);
  // Each step the velocity is scaled by 1 / (1 + drag * dt).
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  int constraints() const { return constraints_; }
  void SetConstraints(int c);
  bool freezeRotation() const { return (constraints_ & FreezeRotation2D) != 0; }
  void SetFreezeRotation(bool f);

  Vector2 velocity() const;
  void SetVelocity(const Vector2& v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(const Vector2& force, const Vector2& worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  Vector2 position() const;
  float rotation() const;  // degrees about Z
  // Kinematic: moves there over the next step, pushing dynamic bodies. Otherwise: teleports.
  void MovePosition(const Vector2& p);
  void MoveRotation(float degrees);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }

  void Awake() override;
  void OnDestroy() override;
  void OnHierarchyActiveChanged(bool active) override;

  // -- used by the world --
  NativeBody2D* native() const { return native_; }
  void SetNative(NativeBody2D* n) { native_ = n; }
  uint64_t settingsVersion() const { return settingsVersion_; }
  void DetachFromWorld() {
    world_ = nullptr;
    native_ = nullptr;
  }
  Vector2 pendingVelocity{0, 0};
  float pendingAngularVelocity = 0;  // radians per second

 private:
  void Register();
  NativeBody2D* Ready() const;
  void Changed();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  int constraints_ = RigidbodyConstraints2DNone;
  PhysicsWorld2D* world_ = nullptr;
  NativeBody2D* native_ = nullptr;
  uint64_t settingsVersion_ = 1;
};

}  // namespace engine

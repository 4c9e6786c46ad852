#pragma once
// A 3D rigid body: the object (and its child colliders) moved by the world. Dynamic bodies are
// moved by forces, contacts and gravity and write their pose back to the transform after each
// step; kinematic bodies follow their transform (or MovePosition/MoveRotation) and push dynamic
// ones. Moving the transform of a dynamic body teleports it, keeping its velocity.
// The body's centre of mass is the object's origin.
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/ForceMode.h"
#include "engine/physics3d/RigidbodyConstraints.h"

namespace engine {

class PhysicsWorld;
struct NativeBody;

class Rigidbody : public Component {
 public:
  COMPONENT_CLONEABLE(Rigidbody)
  Rigidbody() = default;
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);  // clamped to at least 1e-7
  // Linear and angular drag: each step the velocity is scaled by 1 / (1 + drag * dt).
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k);
  int constraints() const { return constraints_; }
  void SetConstraints(int c);
  bool freezeRotation() const { return (constraints_ & FreezeRotation) == FreezeRotation; }
  void SetFreezeRotation(bool f);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const Vector3& w);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);

  // World pose of the body (the transform's after the last step or teleport).
  Vector3 position() const;
  Quaternion rotation() const;
  // Kinematic: moves there over the next step, pushing what is in the way. Dynamic: teleports.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void Awake() override;
  void OnDestroy() override;
  void OnHierarchyActiveChanged(bool active) override;

  // -- used by the world --
  NativeBody* native() const { return native_; }
  void SetNative(NativeBody* n) { native_ = n; }
  uint64_t settingsVersion() const { return settingsVersion_; }
  // Counts changes of its settings and activity (a sync of it is due when this moved on).
  uint64_t changes() const { return changes_; }
  void DetachFromWorld() {
    world_ = nullptr;
    native_ = nullptr;
  }
  // Velocity held while the body is not in the world; applied when it joins.
  Vector3 pendingVelocity{0, 0, 0};
  Vector3 pendingAngularVelocity{0, 0, 0};
  // The world's body epoch when this body's native part was last made, dropped or switched
  // between kinematic and dynamic: its colliders sync again when it moves on.
  uint64_t nativeEpoch = 0;
  // Its changes() when the world found it inactive: it stays out, unsynced, until they move on.
  uint64_t idleAt = 0;

 private:
  void Register();
  NativeBody* Ready() const;  // the native body, made now if the body should be in the world
  void Changed();

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraintsNone;
  PhysicsWorld* world_ = nullptr;
  NativeBody* native_ = nullptr;
  uint64_t settingsVersion_ = 1;
  uint64_t changes_ = 1;
};

}  // namespace engine

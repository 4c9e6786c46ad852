/*
 * Holds a body's settings and passes velocities, forces and moves on to its Bullet body. Awake
 * registers it with the engine's PhysicsWorld, and from then on Ready asks that world for the
 * native part, which exists only while the body belongs there. Settings are stored here and
 * counted as changes, leaving the world to bring them across when it syncs. Without a native part,
 * velocities wait in the pending fields while forces are dropped.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/NativeBody.h"
#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// A copy takes the settings only and starts as a new component, so it registers when it wakes.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_) {}

// Covers a body destroyed without OnDestroy; after OnDestroy world_ is already null.
Rigidbody::~Rigidbody() {
  if (world_) world_->Unregister(this);
}

void Rigidbody::Register() {
  // A repeated call returns here because world_ is set, so the body is entered once.
  if (world_ || !gameObject() || !gameObject()->engine()) return;
  world_ = &gameObject()->engine()->Service<PhysicsWorld>();
  world_->AttachTo(gameObject()->engine());
  world_->Register(this);
}

void Rigidbody::Awake() { Register(); }

void Rigidbody::OnHierarchyActiveChanged(bool) {
  ++changes_;
  if (world_) world_->NoteChange();
}

// Raises both counters, where a hierarchy switch raises changes_ alone.
void Rigidbody::Changed() {
  ++settingsVersion_;
  ++changes_;
  if (world_) world_->NoteChange();
}

void Rigidbody::OnDestroy() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

// May create the native body, so calls that only read use native_ instead.
NativeBody* Rigidbody::Ready() const { return world_ ? world_->Ensure(const_cast<Rigidbody*>(this)) : nullptr; }

void Rigidbody::SetMass(float m) {
  if (!std::isfinite(m)) return;
  // Keeps the mass above zero: 0 or -5 becomes 1e-7.
  mass_ = std::max(m, 1e-7f);
  Changed();
}
void Rigidbody::SetDrag(float d) {
  if (!std::isfinite(d)) return;
  drag_ = std::max(d, 0.0f);
  Changed();
}
void Rigidbody::SetAngularDrag(float d) {
  if (!std::isfinite(d)) return;
  angularDrag_ = std::max(d, 0.0f);
  Changed();
}
void Rigidbody::SetUseGravity(bool g) {
  useGravity_ = g;
  Changed();
}
void Rigidbody::SetIsKinematic(bool k) {
  if (k == isKinematic_) return;
  isKinematic_ = k;
  Changed();
}
void Rigidbody::SetConstraints(int c) {
  constraints_ = c & FreezeAll;
  Changed();
}
void Rigidbody::SetFreezeRotation(bool f) {
  // Sets or clears the FreezeRotation bits and leaves the other constraints as they were.
  SetConstraints(f ? (constraints_ | FreezeRotation) : (constraints_ & ~FreezeRotation));
}

Vector3 Rigidbody::velocity() const {
  NativeBody* nb = native_;
  return nb ? FromBt(nb->body->getLinearVelocity()) : pendingVelocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  if (!Finite(v)) return;
  if (NativeBody* nb = Ready()) {
    nb->body->setLinearVelocity(ToBt(v));
    // A sleeping body would not move with its new velocity; zero needs no wake, so a resting body
    // stays asleep.
    if (v != Vector3(0)) nb->body->activate(true);
  } else {
    pendingVelocity = v;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  NativeBody* nb = native_;
  return nb ? FromBt(nb->body->getAngularVelocity()) : pendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (!Finite(w)) return;
  if (NativeBody* nb = Ready()) {
    nb->body->setAngularVelocity(ToBt(w));
    if (w != Vector3(0)) nb->body->activate(true);
  } else {
    pendingAngularVelocity = w;
  }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!Finite(force) || isKinematic_) return;
  NativeBody* nb = Ready();
  if (!nb) return;
  btRigidBody* b = nb->body.get();
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides force by mass, so this cancels it: acceleration 3 on mass 2 is applied as
      // force 6 and still gives 3.
      b->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b->applyCentralImpulse(f * mass_);
      break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(transform()->rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!Finite(torque) || isKinematic_) return;
  NativeBody* nb = Ready();
  if (!nb) return;
  btRigidBody* b = nb->body.get();
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      b->applyTorque(t);
      break;
    case ForceMode::Impulse:
      b->applyTorqueImpulse(t);
      break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
      // Mass-independent: scale by the inertia so the angular change is the same for any body.
      btVector3 inertia = b->getLocalInertia();
      // Local inertia is given per body axis, so the torque is turned into body space, multiplied
      // axis by axis and turned back. Unrotated, torque (0, 2, 0) with inertia (1, 3, 1) becomes
      // (0, 6, 0), which Bullet's inverse inertia brings back to 2.
      btVector3 scaled =
          b->getWorldTransform().getBasis() * (b->getWorldTransform().getBasis().transpose() * t * inertia);
      if (mode == ForceMode::Acceleration)
        b->applyTorque(scaled);
      else
        b->applyTorqueImpulse(scaled);
      break;
    }
  }
  b->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  if (!Finite(force) || !Finite(worldPoint) || isKinematic_) return;
  NativeBody* nb = Ready();
  if (!nb) return;
  btRigidBody* b = nb->body.get();
  // Bullet takes the offset from the centre of mass in world axes: a body at (1, 0, 0) pushed at
  // (3, 0, 0) gives (2, 0, 0).
  btVector3 rel = ToBt(worldPoint) - b->getWorldTransform().getOrigin();
  btVector3 f = ToBt(force);
  // Only mass is cancelled here, so the resulting spin still depends on the body's inertia.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= mass_;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    b->applyForce(f, rel);
  else
    b->applyImpulse(f, rel);
  b->activate(true);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::MovePosition(const Vector3& p) {
  if (!Finite(p)) return;
  NativeBody* nb = Ready();
  // A kinematic body only records a target, so position() still returns the old place right after
  // this call. Other bodies, and those without a native part, are placed at once through the
  // transform.
  if (nb && isKinematic_) {
    nb->hasMoveTarget = true;
    nb->moveTarget = ToBt(p);
    return;
  }
  transform()->SetPosition(p);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  NativeBody* nb = Ready();
  if (nb && isKinematic_) {
    nb->hasRotationTarget = true;
    nb->rotationTarget = btQuaternion(q.x, q.y, q.z, q.w);
    return;
  }
  transform()->SetRotation(q);
}

void Rigidbody::Sleep() {
  // Tests the native part's own kinematic flag, not isKinematic_.
  if (NativeBody* nb = Ready(); nb && !nb->kinematic) {
    nb->body->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (NativeBody* nb = Ready(); nb && !nb->kinematic) nb->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  // Creates nothing, so a body outside the world reports false, as does a kinematic one.
  NativeBody* nb = native_;
  return nb && !nb->kinematic && nb->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine

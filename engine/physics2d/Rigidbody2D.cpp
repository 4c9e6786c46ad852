/*
 * Links a body component to its Box2D body and keeps the settings the world reads from it. Setters
 * store a checked value and tell the world something changed, while forces, velocities and sleep
 * go straight to the native body, which Ready fetches through the world's Ensure. Without a native
 * body, velocities wait in the pending fields and forces are dropped. Registration needs an object
 * with an engine, and destruction takes the body out of the world again. Angles are degrees at the
 * interface and radians towards Box2D.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/NativeBody2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

namespace {
b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
}  // namespace

// A copy takes the settings only and starts as a new component, so it registers when it wakes.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(),
      bodyType_(o.bodyType_),
      simulated_(o.simulated_),
      mass_(o.mass_),
      gravityScale_(o.gravityScale_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      constraints_(o.constraints_) {}

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->Unregister(this);
}

// Does nothing once a world is set, so repeated calls register the body a single time.
void Rigidbody2D::Register() {
  if (world_ || !gameObject() || !gameObject()->engine()) return;
  world_ = &gameObject()->engine()->Service<PhysicsWorld2D>();
  world_->AttachTo(gameObject()->engine());
  world_->Register(this);
}

void Rigidbody2D::Awake() { Register(); }

void Rigidbody2D::OnHierarchyActiveChanged(bool) {
  if (world_) world_->NoteChange();
}

// The raised version marks the stored settings as different from those seen earlier; NoteChange
// makes the next query sync.
void Rigidbody2D::Changed() {
  ++settingsVersion_;
  if (world_) world_->NoteChange();
}

// Clearing world_ keeps the destructor from unregistering a second time.
void Rigidbody2D::OnDestroy() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

NativeBody2D* Rigidbody2D::Ready() const { return world_ ? world_->Ensure(const_cast<Rigidbody2D*>(this)) : nullptr; }

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  if (t == bodyType_) return;
  bodyType_ = t;
  Changed();
}
// False selects Dynamic even when the body was Static.
void Rigidbody2D::SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
void Rigidbody2D::SetSimulated(bool s) {
  simulated_ = s;
  if (world_) world_->NoteChange();
}
void Rigidbody2D::SetMass(float m) {
  if (!std::isfinite(m)) return;
  // Zero and negative masses become 1e-4, so a dynamic body keeps a positive mass.
  mass_ = std::max(m, 1e-4f);
  Changed();
}
void Rigidbody2D::SetGravityScale(float g) {
  if (!std::isfinite(g)) return;
  gravityScale_ = g;
  Changed();
}
void Rigidbody2D::SetDrag(float d) {
  if (!std::isfinite(d)) return;
  drag_ = std::max(d, 0.0f);
  Changed();
}
void Rigidbody2D::SetAngularDrag(float d) {
  if (!std::isfinite(d)) return;
  angularDrag_ = std::max(d, 0.0f);
  Changed();
}
void Rigidbody2D::SetConstraints(int c) {
  constraints_ = c & FreezeAll2D;
  Changed();
}
void Rigidbody2D::SetFreezeRotation(bool f) {
  SetConstraints(f ? (constraints_ | FreezeRotation2D) : (constraints_ & ~FreezeRotation2D));
}

// Reads native_ directly instead of calling Ready, so asking for the velocity does not make the
// world prepare a body.
Vector2 Rigidbody2D::velocity() const { return native_ ? FromB2(native_->body->GetLinearVelocity()) : pendingVelocity; }

void Rigidbody2D::SetVelocity(const Vector2& v) {
  if (!Finite(v)) return;
  if (NativeBody2D* nb = Ready())
    nb->body->SetLinearVelocity(ToB2(v));
  else
    pendingVelocity = v;
}

float Rigidbody2D::angularVelocity() const {
  float w = native_ ? native_->body->GetAngularVelocity() : pendingAngularVelocity;
  return w / kDeg2Rad;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  // The pending field holds radians too, so both branches store the same unit.
  float w = degreesPerSecond * kDeg2Rad;
  if (NativeBody2D* nb = Ready())
    nb->body->SetAngularVelocity(w);
  else
    pendingAngularVelocity = w;
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (!Finite(force) || bodyType_ != RigidbodyType2D::Dynamic) return;
  NativeBody2D* nb = Ready();
  if (!nb) return;
  // A force acts over the coming step, while an impulse changes the velocity at once; the true
  // argument wakes a sleeping body.
  if (mode == ForceMode2D::Force)
    nb->body->ApplyForceToCenter(ToB2(force), true);
  else
    nb->body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(const Vector2& force, ForceMode2D mode) {
  // Turns the force from the object's axes to world axes and drops Z: at 90 degrees about Z, (1,
  // 0) becomes (0, 1).
  Vector3 f = transform()->rotation() * Vector3(force.x, force.y, 0);
  AddForce(Vector2(f.x, f.y), mode);
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& worldPoint, ForceMode2D mode) {
  if (!Finite(force) || !Finite(worldPoint) || bodyType_ != RigidbodyType2D::Dynamic) return;
  NativeBody2D* nb = Ready();
  if (!nb) return;
  // Applied away from the centre of mass, the push also turns the body.
  if (mode == ForceMode2D::Force)
    nb->body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  else
    nb->body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque) || bodyType_ != RigidbodyType2D::Dynamic) return;
  NativeBody2D* nb = Ready();
  if (!nb) return;
  if (mode == ForceMode2D::Force)
    nb->body->ApplyTorque(torque, true);
  else
    nb->body->ApplyAngularImpulse(torque, true);
}

Vector2 Rigidbody2D::position() const {
  Vector3 p = transform()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  // Measures where the local X axis points in the plane, so the result lies within -180 to 180: a
  // turn of 270 degrees reads as -90.
  Vector3 x = transform()->rotation() * Vector3(1, 0, 0);
  return std::atan2(x.y, x.x) / kDeg2Rad;
}

void Rigidbody2D::MovePosition(const Vector2& p) {
  if (!Finite(p)) return;
  NativeBody2D* nb = Ready();
  // Only a kinematic body with a native body gets a target for the step; the rest have their
  // transform set here, with Z kept.
  if (nb && bodyType_ == RigidbodyType2D::Kinematic) {
    nb->hasMoveTarget = true;
    nb->moveTarget = ToB2(p);
    return;
  }
  Vector3 cur = transform()->position();
  transform()->SetPosition(Vector3(p.x, p.y, cur.z));
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  NativeBody2D* nb = Ready();
  if (nb && bodyType_ == RigidbodyType2D::Kinematic) {
    nb->hasRotationTarget = true;
    // Nearest equivalent of the target to the current angle, so the body turns the short way.
    float target = degrees * kDeg2Rad;
    float cur = nb->body->GetAngle();
    float twoPi = 2 * 3.14159265358979323846f;
    // With the body at 350 degrees and a target of 10, the difference of -340 reduces to 20, so
    // the stored target is 370 rather than a turn back.
    target = cur + std::remainder(target - cur, twoPi);
    nb->rotationTarget = target;
    return;
  }
  float r = degrees * kDeg2Rad;
  // A half-angle quaternion about Z, w first; it replaces the whole rotation, including any tilt
  // about X or Y.
  transform()->SetRotation(Quaternion(std::cos(r * 0.5f), 0, 0, std::sin(r * 0.5f)));
}

void Rigidbody2D::Sleep() {
  if (NativeBody2D* nb = Ready()) nb->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (NativeBody2D* nb = Ready()) nb->body->SetAwake(true);
}

// A body with no native counterpart counts as awake.
bool Rigidbody2D::IsSleeping() const { return native_ && !native_->body->IsAwake(); }

}  // namespace engine

/*
 * Ties a collider to the physics world and tells that world when something about it changes.
 * Waking registers it under a fresh id; OnDestroy or the destructor takes it out again. Setters
 * raise counters that a later sync can compare: a shape edit raises both the shape version and the
 * change count, a switch of state only the latter.
 */
#include "engine/physics3d/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

// A copy takes the settings only and starts as a new component, so it registers when it wakes.
Collider::Collider(const Collider& o)
    : Component(), enabled_(o.enabled_), isTrigger_(o.isTrigger_), center_(o.center_), material_(o.material_) {}

Collider::~Collider() {
  if (world_) world_->Unregister(this);
}

void Collider::Register() {
  // A collider already in a world keeps its id; one whose object has no engine stays unregistered.
  if (world_ || !gameObject() || !gameObject()->engine()) return;
  world_ = &gameObject()->engine()->Service<PhysicsWorld>();
  world_->AttachTo(gameObject()->engine());
  // Taken before Register, which would otherwise be handed a collider with id 0.
  id_ = world_->NextColliderId();
  world_->Register(this);
}

void Collider::Awake() { Register(); }

void Collider::OnDestroy() {
  if (world_) world_->Unregister(this);
  // Cleared so the destructor does not unregister a second time.
  world_ = nullptr;
}

void Collider::SetEnabled(bool value) {
  enabled_ = value;
  NoteChange();
}

void Collider::SetIsTrigger(bool value) {
  isTrigger_ = value;
  NoteChange();
}

void Collider::OnHierarchyActiveChanged(bool) { NoteChange(); }

void Collider::NoteChange() {
  ++changes_;
  if (world_) world_->NoteChange();
}

void Collider::SetCenter(const Vector3& c) {
  if (c == center_ || !std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return;
  center_ = c;
  MarkShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& m) {
  if (m == material_) return;
  material_ = m;
  MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
  ++shapeVersion_;
  NoteChange();
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

}  // namespace engine

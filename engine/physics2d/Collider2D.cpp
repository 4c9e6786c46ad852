/*
 * Ties a collider component to the 2D world: it joins on waking and leaves on destruction, and a
 * setter records its value and tells the world that something changed. The native fixtures are not
 * touched here; the world rebuilds them at its next sync, so several edits in a row cost one
 * rebuild. Shape edits also raise shapeVersion_, which the world compares with the version it
 * built from.
 */
#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

// A copy takes the settings only and starts as a new component, so it registers when it wakes.
Collider2D::Collider2D(const Collider2D& o)
    : Component(),
      enabled_(o.enabled_),
      isTrigger_(o.isTrigger_),
      offset_(o.offset_),
      friction_(o.friction_),
      bounciness_(o.bounciness_) {}

Collider2D::~Collider2D() {
  if (world_) world_->Unregister(this);
}

void Collider2D::Register() {
  if (world_ || !gameObject() || !gameObject()->engine()) return;
  world_ = &gameObject()->engine()->Service<PhysicsWorld2D>();
  world_->AttachTo(gameObject()->engine());
  // The id comes before world_->Register, which files the collider under it.
  id_ = world_->NextColliderId();
  world_->Register(this);
}

void Collider2D::Awake() { Register(); }

void Collider2D::OnDestroy() {
  if (world_) world_->Unregister(this);
  // Cleared so that the destructor does not unregister a second time.
  world_ = nullptr;
}

void Collider2D::SetEnabled(bool value) {
  enabled_ = value;
  NoteChange();
}

void Collider2D::SetIsTrigger(bool value) {
  isTrigger_ = value;
  NoteChange();
}

void Collider2D::OnHierarchyActiveChanged(bool) { NoteChange(); }

void Collider2D::MarkShapeChanged() {
  ++shapeVersion_;
  NoteChange();
}

void Collider2D::NoteChange() {
  if (world_) world_->NoteChange();
}

void Collider2D::SetOffset(const Vector2& o) {
  if (o == offset_ || !std::isfinite(o.x) || !std::isfinite(o.y)) return;
  offset_ = o;
  MarkShapeChanged();
}

void Collider2D::SetFriction(float f) {
  // An equal or rejected value leaves shapeVersion_ alone, so no rebuild follows.
  if (!std::isfinite(f) || f == friction_) return;
  friction_ = f;
  MarkShapeChanged();
}

void Collider2D::SetBounciness(float b) {
  if (!std::isfinite(b) || b == bounciness_) return;
  bounciness_ = b;
  MarkShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
  if (!world_) return false;
  world_->SyncForQuery();
  return world_->TestPoint(this, point);
}

}  // namespace engine

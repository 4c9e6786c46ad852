#pragma once
// Base of the 2D colliders, in the XY plane of the object's transform. A collider on an object
// with a Rigidbody2D (on itself or an ancestor) moves with that body; one without is static and
// follows its transform when moved. A trigger reports overlaps (OnTrigger*2D) and pushes nothing.
// Sizes are scaled by the transform's world scale.
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
struct NativeCollider2D;

class Collider2D : public Component {
 public:
  enum class Kind { Box, Circle, Polygon };

  Collider2D() = default;
  Collider2D(const Collider2D& o);
  ~Collider2D() override;

  virtual Kind kind() const = 0;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  const Vector2& offset() const { return offset_; }
  void SetOffset(const Vector2& o);
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);

  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside the collider (false while it is not in the world).
  bool OverlapPoint(const Vector2& point) const;

  void Awake() override;
  void OnDestroy() override;
  void OnHierarchyActiveChanged(bool active) override;

  // -- used by the world --
  uint64_t id() const { return id_; }
  uint64_t shapeVersion() const { return shapeVersion_; }
  NativeCollider2D* native() const { return native_; }
  void SetNative(NativeCollider2D* n) { native_ = n; }
  void DetachFromWorld() {
    world_ = nullptr;
    native_ = nullptr;
  }

 protected:
  void MarkShapeChanged();

 private:
  void Register();
  void NoteChange();

  bool enabled_ = true;
  bool isTrigger_ = false;
  Vector2 offset_{0, 0};
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  PhysicsWorld2D* world_ = nullptr;
  NativeCollider2D* native_ = nullptr;
  uint64_t id_ = 0;
  uint64_t shapeVersion_ = 1;
};

}  // namespace engine

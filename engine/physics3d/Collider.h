#pragma once
// Base of the 3D colliders. A collider on an object with a Rigidbody (on itself or an ancestor)
// moves with that body; one without a body is static and follows its transform when moved.
// A trigger reports overlaps (OnTrigger*) and pushes nothing. Sizes are scaled by the
// transform's world scale.
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/PhysicMaterial.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct NativeCollider;

class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Collider() = default;
  Collider(const Collider& o);
  ~Collider() override;

  virtual Kind kind() const = 0;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  // Offset of the shape in the object's local space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& m);

  // The body this collider moves with (on its object or the nearest ancestor), or nullptr.
  Rigidbody* attachedRigidbody() const;

  void Awake() override;
  void OnDestroy() override;
  void OnHierarchyActiveChanged(bool active) override;

  // -- used by the world --
  uint64_t id() const { return id_; }
  uint64_t shapeVersion() const { return shapeVersion_; }
  // Counts changes of its settings, shape and activity (a sync of it is due when this moved on).
  uint64_t changes() const { return changes_; }
  NativeCollider* native() const { return native_; }
  void SetNative(NativeCollider* n) { native_ = n; }
  void DetachFromWorld() {
    world_ = nullptr;
    native_ = nullptr;
  }

 protected:
  // Called by setters of the shape's sizes so the world rebuilds the shape.
  void MarkShapeChanged();

 private:
  void Register();
  void NoteChange();

  bool enabled_ = true;
  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  PhysicMaterial material_;
  PhysicsWorld* world_ = nullptr;
  NativeCollider* native_ = nullptr;
  uint64_t id_ = 0;
  uint64_t shapeVersion_ = 1;
  uint64_t changes_ = 1;
};

}  // namespace engine

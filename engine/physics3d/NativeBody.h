#pragma once
// The world's native parts of bodies and colliders. Private to the physics3d sources.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/CachedComponents.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/SyncStamp.h"

namespace engine {

class Collider;
class Rigidbody;

// What bringing a body into the world depends on besides its transform: its own changes, layers,
// the layer matrix, gravity and the step length. While this and the transform's version stay as
// they were at its last sync, it needs none.
struct BodySyncStamp {
  uint64_t changes = 0, layers = 0, matrix = 0, gravity = 0;
  float dt = 0;
  bool operator==(const BodySyncStamp&) const = default;
};

// The same for a collider: its own changes, layers, parents, the set of bodies (which decides the
// body it moves with), that body's native part and the layer matrix. Each part keeps its own
// stamp, so a soldier shown or hidden elsewhere leaves the other colliders' syncs short.
struct ColliderSyncStamp {
  uint64_t changes = 0, layers = 0, hierarchy = 0, bodies = 0, bodyNative = 0, matrix = 0;
  bool operator==(const ColliderSyncStamp&) const = default;
};

struct NativeBody {
  Rigidbody* owner = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> children;  // solid colliders in the compound, child index order
  uint64_t writtenVersion = 0;      // transform version after the last pose written by the world
  uint64_t settingsVersion = 0;
  uint64_t gravityVersion = 0;
  float dampingDt = 0;
  bool kinematic = false;
  bool inWorld = false;  // a kinematic body without solid parts stays out of the native world
  int layer = 0;
  uint64_t matrixVersion = 0;
  bool massDirty = true;
  bool hasMoveTarget = false;
  bool hasRotationTarget = false;
  bool movedByStep = false;  // dynamic, or sent to a target: the last step may have moved it
  btVector3 moveTarget{0, 0, 0};
  btQuaternion rotationTarget{0, 0, 0, 1};
  btVector3 preStepVelocity{0, 0, 0};
  CachedComponents<ICollisionHandler> handlers;  // of the body's object
  BodySyncStamp syncedAt;
};

struct NativeCollider {
  enum class Mode { None, Child, Standalone };
  Collider* owner = nullptr;
  Mode mode = Mode::None;
  NativeBody* body = nullptr;  // the body it moves with (Child, or a trigger on a body)
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // Standalone
  // Mesh data kept alive for the triangle shape.
  std::shared_ptr<const MeshCollider::Geometry> geometry;
  std::vector<btVector3> meshVertices;  // scaled
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  uint64_t builtShapeVersion = 0;
  Vector3 builtScale{0, 0, 0};
  bool builtTrigger = false;
  uint64_t poseVersion = 0;  // transform version the pose was taken at
  btTransform localToBody = btTransform::getIdentity();
  // What localToBody was worked out from: the versions between the collider and its body, the
  // parents everywhere and the body's scale.
  bool placeKnown = false;
  uint64_t placeVersion = 0, placeHierarchy = 0;
  Vector3 placeBodyScale{0, 0, 0};
  int childIndex = -1;
  int layer = 0;
  bool mesh = false;  // a MeshCollider
  // The body found for this collider, valid while no parent anywhere and no set of bodies changed
  // since.
  Rigidbody* foundBody = nullptr;
  uint64_t foundAtHierarchy = 0;
  uint64_t foundAtBodies = 0;
  CachedComponents<ICollisionHandler> handlers;  // of the collider's object
  ColliderSyncStamp syncedAt;
  uint64_t idleAt = 0;  // its changes() when found inactive or disabled (0: it was not)
};

}  // namespace engine

#pragma once
// The 3D physics world of an engine: every enabled collider and body in an active hierarchy.
// Made on first use (Engine::Service); it steps in the FixedUpdate phase: transforms that were
// moved go into the world, the world steps by the fixed delta, dynamic bodies write their pose
// back to their transforms, and contacts are reported to the objects' behaviours
// (ICollisionHandler). Queries bring moved transforms in first, so they see the scene as it is.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/QueryTriggerInteraction.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
struct NativeBody;

class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  static PhysicsWorld& Get();

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);
  // Contacts closer than this are reported (and pushed apart) before the shapes touch.
  float defaultContactOffset() const { return contactOffset_; }
  void SetDefaultContactOffset(float offset);  // clamped to at least 1e-5
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool v) { queriesHitTriggers_ = v; }

  // Layer collision matrix: pairs of layers whose colliders pass through each other.
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
               QueryTriggerInteraction query);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                     QueryTriggerInteraction query);

  // One step of `dt` seconds (the frame loop calls this each fixed step).
  void Step(float dt);
  // While paused the frame loop does not step the world (queries still see the scene as it is).
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  // Brings added, removed, changed and moved colliders and bodies into the world.
  void Sync();

  // -- used by colliders and bodies --
  // Steps this world in the engine's fixed steps (once; the engine of the first registered part).
  void AttachTo(Engine* engine);
  void Register(Collider* c);
  void Unregister(Collider* c);
  void Register(Rigidbody* b);
  void Unregister(Rigidbody* b);
  // The body's native part, made now when the body belongs in the world; nullptr otherwise.
  NativeBody* Ensure(Rigidbody* b);
  // A collider's or body's settings, or whether its object is active, changed: the next query
  // syncs.
  void NoteChange();
  uint64_t NextColliderId() { return nextColliderId_++; }

 private:
  struct Impl;
  Vector3 gravity_{0, -9.81f, 0};
  float contactOffset_ = 0.01f;
  bool queriesHitTriggers_ = true;
  bool paused_ = false;
  unsigned ignoreMatrix_[32] = {};
  uint64_t nextColliderId_ = 1;
  Engine* engine_ = nullptr;
  std::unique_ptr<Impl> impl_;  // last: it reads the settings above when made
};

}  // namespace engine

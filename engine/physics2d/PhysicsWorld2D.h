#pragma once
// The 2D physics world of an engine, in the XY plane. Made on first use (Engine::Service); it
// steps in the FixedUpdate phase after the 3D world: moved transforms go into the world, the
// world steps by the fixed delta (split into shorter steps when a body is fast enough to need
// it), dynamic bodies write their pose back, and contacts are reported (ICollisionHandler2D).
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
struct NativeBody2D;

class PhysicsWorld2D : public EngineService {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;
  static PhysicsWorld2D& Get();

  Vector2 gravity() const { return gravity_; }
  void SetGravity(const Vector2& g);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool v) { queriesHitTriggers_ = v; }
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask);
  std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction, float distance, int layerMask);
  Collider2D* OverlapPoint(const Vector2& point, int layerMask);

  void Step(float dt);
  // While paused the frame loop does not step the world (queries still see the scene as it is).
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  // Brings added, removed, changed and moved colliders and bodies into the world; the query
  // form does nothing while nothing changed since it last did.
  void Sync();
  void SyncForQuery();
  // Sub-steps used by the last Step (for tests and the benchmark).
  int lastSubSteps() const { return lastSubSteps_; }

  // -- used by colliders and bodies --
  // Steps this world in the engine's fixed steps (once; the engine of the first registered part).
  void AttachTo(Engine* engine);
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Register(Rigidbody2D* b);
  void Unregister(Rigidbody2D* b);
  NativeBody2D* Ensure(Rigidbody2D* b);
  // A collider's or body's settings, or whether its object is active, changed: the next query
  // syncs.
  void NoteChange();
  uint64_t NextColliderId() { return nextColliderId_++; }
  bool TestPoint(const Collider2D* c, const Vector2& point) const;

 private:
  struct Impl;
  Vector2 gravity_{0, -9.81f};
  bool queriesHitTriggers_ = true;
  bool paused_ = false;
  unsigned ignoreMatrix_[32] = {};
  uint64_t nextColliderId_ = 1;
  int lastSubSteps_ = 0;
  Engine* engine_ = nullptr;
  std::unique_ptr<Impl> impl_;  // last: it reads the settings above when made
};

}  // namespace engine

#pragma once
// Stamps by which the physics worlds tell that a sync would change nothing: `SyncStamp` for the 2D
// world's parts (the 3D world keeps one stamp per part, in NativeBody.h), `QueryStamp` for both.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// What bringing a collider or body into its world depends on besides its own transform (the
// world's edits, layers, parents, bodies, layer matrix and step length): while this and the
// transform's version stay as they were at its last sync, it needs none.
struct SyncStamp {
  uint64_t edits = 0, layers = 0, hierarchy = 0, bodyEpoch = 0, matrix = 0;
  float dt = 0;
  bool operator==(const SyncStamp&) const = default;
};

// What a query's sync saw: while no transform, no layer and no part of the world (its `edits`)
// changed since, a query need not sync again.
struct QueryStamp {
  uint64_t transforms = 0, layers = 0, edits = 0;
  static QueryStamp Now(uint64_t edits) { return {Transform::LatestVersion(), GameObject::LayerChanges(), edits}; }
  bool operator==(const QueryStamp&) const = default;
};

}  // namespace engine

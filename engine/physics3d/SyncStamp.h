#pragma once
// What bringing a collider or body into its physics world depends on besides its own transform
// (the world's edits, layers, parents, bodies, layer matrix and step length): while this and the
// transform's version stay as they were at its last sync, it needs none. Both worlds use it.
#include <cstdint>

namespace engine {

struct SyncStamp {
  uint64_t edits = 0, layers = 0, hierarchy = 0, bodyEpoch = 0, matrix = 0;
  float dt = 0;
  bool operator==(const SyncStamp&) const = default;
};

}  // namespace engine

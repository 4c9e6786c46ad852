#pragma once
// A counter of changes to the shape of the scene: objects made, components attached, parents
// or sibling order changed, objects or components freed. Walks over the hierarchy that run
// every frame (the UI's canvases and layout, the renderers) keep what they found (KindIndex) and
// look again only when it has moved; activation and enabled flags are read on each walk, so they
// do not count. Objects change on the engine's thread only.
#include <cstdint>

namespace engine {

class HierarchyVersion {
 public:
  static uint64_t value() { return value_; }
  static void Bump() { ++value_; }

 private:
  static inline uint64_t value_ = 1;
};

}  // namespace engine

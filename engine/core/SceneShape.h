#pragma once
// The version of the shape of the scene, moved by every change of it: objects made, components
// attached, parents or sibling order changed, objects or components freed. Walks over the
// hierarchy that run every frame (the UI's canvases and layout, the renderers) keep what they found (KindIndex) and
// look again only when it has moved; activation and enabled flags are read on each walk, so they
// do not count. Objects change on the engine's thread only.
#include <cstdint>

namespace engine {

class SceneShape {
 public:
  static uint64_t version() { return version_; }
  static void Changed() { ++version_; }

 private:
  static inline uint64_t version_ = 1;
};

}  // namespace engine

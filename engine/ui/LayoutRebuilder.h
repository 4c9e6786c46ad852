#pragma once
// The layout pass over a UI subtree: layout groups compute their sizes from their children
// (deepest first), then size fitters and groups place top-down; horizontally, then vertically.
#include <vector>

#include "engine/core/ComponentKind.h"
#include "engine/core/KindIndex.h"

namespace engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  // The components the pass works with, as kinds for a KindIndex of the subtree.
  static constexpr uint32_t kKinds = kKindLayoutGroup | kKindContentSizeFitter;
  static void RebuildTree(GameObject* root);
  // The pass over a subtree already indexed for kKinds (the canvas manager keeps one per canvas).
  static void Rebuild(const KindIndex& subtree);
  // Lays out the subtree of `rect` at once (the canvas manager otherwise does it each frame).
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine

#pragma once
// The layout pass over a UI subtree: layout groups compute their sizes from their children
// (deepest first), then size fitters and groups place top-down; horizontally, then vertically.
namespace engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  static void RebuildTree(GameObject* root);
  // Lays out the subtree of `rect` at once (the canvas manager otherwise does it each frame).
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine

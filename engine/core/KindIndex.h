#pragma once
// The objects of a subtree (or of the whole scene) that hold components of some kinds, with the
// objects between them and the top, in hierarchy order; each node knows where its subtree ends.
// A per-frame walk goes over it instead of the whole hierarchy: it skips what holds none of the
// kinds and jumps over an inactive object's subtree. Build it again when SceneShape::version() moves.
#include <cstdint>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class KindIndex {
 public:
  struct Node {
    GameObject* object;
    uint32_t end;  // the index past this object's subtree
  };

  // The subtree of `top` (kept even when it holds none of the kinds).
  void Build(GameObject* top, uint32_t kinds);
  // Every root's subtree of `engine`, roots in their order.
  void BuildScene(const Engine& engine, uint32_t kinds);
  const std::vector<Node>& nodes() const { return nodes_; }

 private:
  void Add(GameObject* object, uint32_t kinds, bool keep);
  std::vector<Node> nodes_;
};

}  // namespace engine

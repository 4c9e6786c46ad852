/*
 * Flattens object trees into one array, parents before children, dropping branches without the
 * wanted kinds as the recursion returns.
 */
#include "engine/core/KindIndex.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void KindIndex::Build(GameObject* top, uint32_t kinds) {
  nodes_.clear();
  if (top) Add(top, kinds, true);
}

void KindIndex::BuildScene(const Engine& engine, uint32_t kinds) {
  nodes_.clear();
  for (GameObject* root : engine.roots()) Add(root, kinds, false);
}

void KindIndex::Add(GameObject* object, uint32_t kinds, bool keep) {
  const size_t at = nodes_.size();
  nodes_.push_back({object, 0});
  for (Transform* child : object->transform()->children()) Add(child->gameObject(), kinds, false);
  // Nothing left after this node means no descendant was kept. Dropping it frees its index for the
  // next sibling, so end values stay gapless.
  if (!keep && nodes_.size() == at + 1 && !(object->componentKinds() & kinds)) {
    nodes_.pop_back();
    return;
  }
  nodes_[at].end = static_cast<uint32_t>(nodes_.size());
}

}  // namespace engine

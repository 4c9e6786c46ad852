/*
 * Flattens a UI subtree into a pre-order list of the objects that carry enabled layout groups or
 * size fitters, then runs the layout over that list one axis at a time. Walking the list backwards
 * measures, walking it forwards sizes and places. The list is gathered once per pass, so a
 * component enabled midway waits for the next one.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct Node {
  std::vector<LayoutGroup*> groups;
  std::vector<ContentSizeFitter*> fitters;
};

// The enabled groups and fitters of the active objects, in hierarchy order.
void Collect(const std::vector<KindIndex::Node>& index, std::vector<Node>& out) {
  // The loop header has no increment: an inactive object jumps to its `end`, which skips
  // everything below it too.
  for (uint32_t i = 0; i < index.size();) {
    GameObject* go = index[i].object;
    if (!go->activeSelf()) {
      i = index[i].end;
      continue;
    }
    ++i;
    if (!(go->componentKinds() & LayoutRebuilder::kKinds)) continue;
    Node n;
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
      if (g->enabled()) n.groups.push_back(g);
    for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
      if (f->enabled()) n.fitters.push_back(f);
    if (!n.groups.empty() || !n.fitters.empty()) out.push_back(std::move(n));
  }
}
}  // namespace

void LayoutRebuilder::RebuildTree(GameObject* root) {
  if (!root || !root->activeInHierarchy()) return;
  KindIndex subtree;
  subtree.Build(root, kKinds);
  Rebuild(subtree);
}

void LayoutRebuilder::Rebuild(const KindIndex& subtree) {
  // Only the root is checked through its ancestors; Collect tests activeSelf below it.
  if (subtree.nodes().empty() || !subtree.nodes()[0].object->activeInHierarchy()) return;
  std::vector<Node> nodes;  // pre-order
  Collect(subtree.nodes(), nodes);
  if (nodes.empty()) return;
  for (int axis = 0; axis < 2; ++axis) {
    // Reverse pre-order reaches nested groups before the groups that contain them.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
      for (LayoutGroup* g : it->groups)
        axis == 0 ? g->CalculateLayoutInputHorizontal() : g->CalculateLayoutInputVertical();
    for (Node& n : nodes) {
      // Fitters go first, so that the groups of the same object place children in the fitted size.
      for (ContentSizeFitter* f : n.fitters) axis == 0 ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
      for (LayoutGroup* g : n.groups) axis == 0 ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    }
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect) RebuildTree(rect->gameObject());
}

}  // namespace engine

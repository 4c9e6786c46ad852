#include "engine/ui/LayoutRebuilder.h"

#include <vector>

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

void Collect(GameObject* go, std::vector<Node>& out) {
  if (!go->activeSelf()) return;
  Node n;
  for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
    if (g->enabled()) n.groups.push_back(g);
  for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
    if (f->enabled()) n.fitters.push_back(f);
  if (!n.groups.empty() || !n.fitters.empty()) out.push_back(n);
  for (Transform* c : go->transform()->children()) Collect(c->gameObject(), out);
}
}  // namespace

void LayoutRebuilder::RebuildTree(GameObject* root) {
  if (!root || !root->activeInHierarchy()) return;
  std::vector<Node> nodes;  // pre-order
  Collect(root, nodes);
  if (nodes.empty()) return;
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
      for (LayoutGroup* g : it->groups) axis == 0 ? g->CalculateLayoutInputHorizontal() : g->CalculateLayoutInputVertical();
    for (Node& n : nodes) {
      for (ContentSizeFitter* f : n.fitters) axis == 0 ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
      for (LayoutGroup* g : n.groups) axis == 0 ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    }
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect) RebuildTree(rect->gameObject());
}

}  // namespace engine

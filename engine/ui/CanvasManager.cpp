#include "engine/ui/CanvasManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiCameraBridge.h"

namespace engine {

CanvasManager::CanvasManager() {
  engine_ = Engine::Current();
  if (engine_) system_ = engine_->AddSystem(FramePhase::LateUpdate, 1000, [this] { UpdateCanvases(); });
}

CanvasManager::~CanvasManager() = default;

CanvasManager& CanvasManager::Get() { return Engine::Get().Service<CanvasManager>(); }
CanvasManager* CanvasManager::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindService<CanvasManager>() : nullptr;
}

void CanvasManager::Register(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void CanvasManager::Unregister(Canvas* c) { canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end()); }

void CanvasManager::UpdateCanvases() {
  for (Canvas* c : std::vector<Canvas*>(canvases_))
    if (c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateRootPlacement();
  for (Canvas* c : std::vector<Canvas*>(canvases_))
    if (c->isActiveAndEnabled() && c->isRootCanvas()) LayoutRebuilder::RebuildTree(c->gameObject());
}

namespace {

int ModeRank(RenderMode m) {
  switch (m) {
    case RenderMode::WorldSpace: return 0;
    case RenderMode::ScreenSpaceCamera: return 1;
    default: return 2;
  }
}

// Sibling indices from the scene root down to the object: hierarchy order by comparison.
std::vector<int> HierarchyKey(const GameObject* go) {
  std::vector<int> key;
  const Transform* t = go->transform();
  while (t->parent()) {
    key.push_back(t->GetSiblingIndex());
    t = t->parent();
  }
  int rootIndex = 0;
  if (Engine* e = go->engine()) {
    const auto& roots = e->roots();
    auto it = std::find(roots.begin(), roots.end(), t->gameObject());
    rootIndex = it == roots.end() ? static_cast<int>(roots.size()) : static_cast<int>(it - roots.begin());
  }
  key.push_back(rootIndex);
  std::reverse(key.begin(), key.end());
  return key;
}

struct WalkState {
  Canvas* canvas = nullptr;
  bool raycastable = false;
  bool blocks = true;
  float alpha = 1;
  bool clipped = false;
  Vector2 clipMin{0, 0}, clipMax{0, 0};
};

bool HasRaycaster(const Canvas* c) {
  for (GraphicRaycaster* r : c->gameObject()->GetComponents<GraphicRaycaster>())
    if (r->enabled()) return true;
  return false;
}

}  // namespace

std::vector<CanvasManager::Entry> CanvasManager::CollectGraphics() const {
  struct Batch {
    Canvas* canvas;
    int rank;
    int order;
    std::vector<int> key;
  };
  std::vector<Batch> batches;
  for (Canvas* c : canvases_) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled() || !c->IsSortingRoot()) continue;
    Canvas* root = c->rootCanvas();
    batches.push_back({c, ModeRank(root->renderMode()), c->sortingOrder(), HierarchyKey(c->gameObject())});
  }
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.order != b.order) return a.order < b.order;
    return a.key < b.key;
  });

  std::vector<Entry> out;
  for (const Batch& batch : batches) {
    Canvas* root = batch.canvas->rootCanvas();
    bool world = root->renderMode() == RenderMode::WorldSpace;
    const Camera* cam = world ? root->worldCamera() : nullptr;
    WalkState start;
    start.canvas = batch.canvas;
    start.raycastable = HasRaycaster(batch.canvas);
    const GameObject* top = batch.canvas->gameObject();
    Transform* parent = top->transform()->parent();
    start.alpha = parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1;
    start.blocks = parent ? CanvasGroup::AllowsRaycasts(parent->gameObject()) : true;

    std::vector<Graphic*> graphics;
    auto visit = [&](auto& self, GameObject* go, WalkState st) -> void {
      if (!go->activeSelf()) return;
      // One pass over the components: canvases first decide whether this subtree is ours.
      graphics.clear();
      RectTransform* mask = nullptr;
      ScrollRect* scroll = nullptr;
      for (auto& comp : go->components()) {
        Component* cp = comp.get();
        if (cp->IsDestroyed()) continue;
        if (auto* c = dynamic_cast<Canvas*>(cp)) {
          if (!c->enabled() || go == top) continue;
          if (c->IsSortingRoot()) return;  // drawn in its own place
          st.canvas = c;
          st.raycastable = HasRaycaster(c);
        } else if (auto* g = dynamic_cast<CanvasGroup*>(cp)) {
          if (!g->enabled()) continue;
          if (g->ignoreParentGroups()) {
            st.alpha = g->alpha();
            st.blocks = g->blocksRaycasts();
          } else {
            st.alpha *= g->alpha();
            st.blocks = st.blocks && g->blocksRaycasts();
          }
        } else if (auto* m = dynamic_cast<RectMask2D*>(cp)) {
          if (m->enabled()) mask = RectTransform::Of(go);
        } else if (auto* sr = dynamic_cast<ScrollRect*>(cp)) {
          scroll = sr;
        } else if (auto* gr = dynamic_cast<Graphic*>(cp)) {
          if (gr->enabled()) graphics.push_back(gr);
        }
      }
      // A mask beside a scroll view clips to the view's window, which need not be its parent.
      if (mask && scroll && scroll->viewRect()) mask = scroll->viewRect();
      if (RectTransform* rt = mask) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        Vector2 mn(1e30f, 1e30f), mx(-1e30f, -1e30f);
        for (auto& p : c) {
          Vector2 sp = world ? Vector2(UiCameraBridge::WorldToScreenPoint(cam, p)) : Vector2(p.x, p.y);
          mn = glm::min(mn, sp);
          mx = glm::max(mx, sp);
        }
        if (st.clipped) {
          mn = glm::max(mn, st.clipMin);
          mx = glm::min(mx, st.clipMax);
        }
        st.clipped = true;
        st.clipMin = mn;
        st.clipMax = mx;
      }
      for (Graphic* g : graphics) {
        Entry e;
        e.graphic = g;
        e.canvas = st.canvas;
        e.sortingCanvas = batch.canvas;
        e.sortingOrder = batch.order;
        e.raycastable = st.raycastable;
        e.groupBlocks = st.blocks;
        e.alpha = st.alpha;
        e.clipped = st.clipped;
        e.clipMin = st.clipMin;
        e.clipMax = st.clipMax;
        e.worldSpace = world;
        e.camera = cam;
        out.push_back(e);
      }
      for (Transform* ch : go->transform()->children()) self(self, ch->gameObject(), st);
    };
    visit(visit, const_cast<GameObject*>(top), start);
  }
  return out;
}

void CanvasManager::Emit(DrawList& list) {
  UpdateCanvases();
  int64_t order = 0;
  for (const Entry& e : CollectGraphics()) {
    if (e.worldSpace && !UiCameraBridge::installed()) continue;
    if (e.clipped && (e.clipMin.x >= e.clipMax.x || e.clipMin.y >= e.clipMax.y)) continue;
    UiDrawState st;
    st.alpha = e.alpha;
    st.clipped = e.clipped;
    st.clipMin = e.clipMin;
    st.clipMax = e.clipMax;
    st.layer = kUiLayer;
    st.order = order++;
    st.camera = e.camera;
    st.worldSpace = e.worldSpace;
    e.graphic->EmitDraw(list, st);
  }
}

void EmitUi(DrawList& list) {
  if (!Engine::Current()) return;
  CanvasManager::Get().Emit(list);
}

}  // namespace engine

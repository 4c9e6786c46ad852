/*
 * Turns the registered canvases into one ordered list of graphics. UpdateCanvases places the roots
 * and then runs their layout; CollectGraphics sorts the canvases that have their own place in the
 * order and walks each one's subtree, passing canvas, alpha, blocking and clip state downwards;
 * Emit does both and hands each visible graphic its draw state. The walks rely on per-canvas
 * caches that are dropped together when the scene's shape version changes.
 */
#include "engine/ui/CanvasManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneShape.h"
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
  // Without a current engine no frame system is added, and the canvases update only through direct
  // calls such as Emit.
  if (engine_) system_ = engine_->AddSystem(FramePhase::LateUpdate, 1000, [this] { UpdateCanvases(); });
}

CanvasManager::~CanvasManager() = default;

CanvasManager& CanvasManager::Get() { return Engine::Get().Service<CanvasManager>(); }
CanvasManager* CanvasManager::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindService<CanvasManager>() : nullptr;
}

// Registering twice keeps one entry, and Unregister accepts a canvas that is not in the list.
void CanvasManager::Register(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void CanvasManager::Unregister(Canvas* c) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}

CanvasManager::CanvasCache& CanvasManager::CacheOf(Canvas* c) {
  // One version covers all entries, so a change anywhere in the scene's shape empties the whole
  // map. References returned earlier die with it; merely adding entries leaves them valid, as
  // unordered_map does not move its elements.
  if (cacheVersion_ != SceneShape::version()) {
    caches_.clear();
    cacheVersion_ = SceneShape::version();
  }
  return caches_[c];
}

void CanvasManager::UpdateCanvases() {
  // The roots are copied out first, so a canvas registered or removed during the later loops does
  // not disturb an iteration over canvases_.
  roots_.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
  for (Canvas* c : roots_) c->UpdateRootPlacement();
  for (Canvas* c : roots_) {
    // Checked again because placing or laying out an earlier root may have changed this one's
    // state.
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    CanvasCache& cache = CacheOf(c);
    if (!cache.layoutBuilt) {
      cache.layout.Build(c->gameObject(), LayoutRebuilder::kKinds);
      cache.layoutBuilt = true;
    }
    LayoutRebuilder::Rebuild(cache.layout);
  }
}

namespace {

// The ranks run opposite to the enum values: WorldSpace, the highest value, must sort first to be
// drawn at the back.
int ModeRank(RenderMode m) {
  switch (m) {
    case RenderMode::WorldSpace:
      return 0;
    case RenderMode::ScreenSpaceCamera:
      return 1;
    default:
      return 2;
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

// What an object hands to its subtree. It is copied for each object, so changes made for one child
// do not reach its siblings.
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

constexpr uint32_t kWalkKinds = kKindCanvas | kKindCanvasGroup | kKindRectMask2D | kKindScrollRect | kKindGraphic;

}  // namespace

std::vector<CanvasManager::Entry> CanvasManager::CollectGraphics() {
  struct Batch {
    Canvas* canvas;
    int rank;
    int order;
    const std::vector<int>* key;
  };
  std::vector<Batch> batches;
  for (Canvas* c : canvases_) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled() || !c->IsSortingRoot()) continue;
    // The root's render mode decides the rank; a nested canvas's own mode plays no part.
    Canvas* root = c->rootCanvas();
    CanvasCache& cache = CacheOf(c);
    if (!cache.keyBuilt) {
      cache.key = HierarchyKey(c->gameObject());
      cache.keyBuilt = true;
    }
    // The key is held by pointer into the cache, so the scene's shape must not change between here
    // and the end of the sort.
    batches.push_back({c, ModeRank(root->renderMode()), c->sortingOrder(), &cache.key});
  }
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.order != b.order) return a.order < b.order;
    return *a.key < *b.key;
  });

  std::vector<Entry> out;
  std::vector<Graphic*> graphics;
  struct Frame {
    uint32_t end;
    WalkState state;
  };
  std::vector<Frame> stack;
  for (const Batch& batch : batches) {
    Canvas* root = batch.canvas->rootCanvas();
    bool world = root->renderMode() == RenderMode::WorldSpace;
    const Camera* cam = world ? root->worldCamera() : nullptr;
    WalkState start;
    start.canvas = batch.canvas;
    start.raycastable = HasRaycaster(batch.canvas);
    const GameObject* top = batch.canvas->gameObject();
    Transform* parent = top->transform()->parent();
    // Groups above the canvas are gathered here, starting from the parent; those on the canvas's
    // own object are met by the walk and would otherwise count twice. Clipping is not gathered, so
    // a canvas with its own place in the order escapes the masks above it.
    start.alpha = parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1;
    start.blocks = parent ? CanvasGroup::AllowsRaycasts(parent->gameObject()) : true;

    CanvasCache& cache = CacheOf(batch.canvas);
    if (!cache.graphicsBuilt) {
      cache.graphics.Build(const_cast<GameObject*>(top), kWalkKinds);
      cache.graphicsBuilt = true;
    }
    // Hierarchy order; each object's state passes to its subtree.
    const std::vector<KindIndex::Node>& nodes = cache.graphics.nodes();
    stack.clear();
    // Each node's end is the index just past its subtree. With A(end 4), B(end 3), C(end 3) and D
    // at index 3, reaching D pops C and B, and D starts from A's state.
    for (uint32_t i = 0; i < nodes.size();) {
      while (!stack.empty() && i >= stack.back().end) stack.pop_back();
      GameObject* go = nodes[i].object;
      const uint32_t end = nodes[i].end;
      if (!go->activeSelf()) {
        i = end;
        continue;
      }
      WalkState st = stack.empty() ? start : stack.back().state;
      // One pass over the components: canvases first decide whether this subtree is ours.
      graphics.clear();
      RectTransform* mask = nullptr;
      ScrollRect* scroll = nullptr;
      bool own = true;
      if (go->componentKinds() & kWalkKinds)
        for (auto& comp : go->components()) {
          Component* cp = comp.get();
          const uint32_t kinds = cp->kinds();
          if (!(kinds & kWalkKinds) || cp->IsDestroyed()) continue;
          if (kinds & kKindCanvas) {
            auto* c = static_cast<Canvas*>(cp);
            // The starting canvas is skipped because its state is already in `start`; without this
            // its IsSortingRoot check would drop the whole walk.
            if (!c->enabled() || go == top) continue;
            if (c->IsSortingRoot()) {  // drawn in its own place
              own = false;
              break;
            }
            st.canvas = c;
            st.raycastable = HasRaycaster(c);
          } else if (kinds & kKindCanvasGroup) {
            auto* g = static_cast<CanvasGroup*>(cp);
            if (!g->enabled()) continue;
            if (g->ignoreParentGroups()) {
              // Replaces what came from above instead of combining with it.
              st.alpha = g->alpha();
              st.blocks = g->blocksRaycasts();
            } else {
              st.alpha *= g->alpha();
              st.blocks = st.blocks && g->blocksRaycasts();
            }
          } else if (kinds & kKindRectMask2D) {
            if (static_cast<RectMask2D*>(cp)->enabled()) mask = RectTransform::Of(go);
          } else if (kinds & kKindScrollRect) {
            scroll = static_cast<ScrollRect*>(cp);
          } else {
            auto* gr = static_cast<Graphic*>(cp);
            // Held back until every component is seen, so a group or mask listed after the graphic
            // on the same object still applies to it.
            if (gr->enabled()) graphics.push_back(gr);
          }
        }
      if (!own) {
        i = end;
        continue;
      }
      // A mask beside a scroll view clips to the view's window, which need not be its parent.
      if (mask && scroll && scroll->viewRect()) mask = scroll->viewRect();
      if (RectTransform* rt = mask) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        Vector2 mn(1e30f, 1e30f), mx(-1e30f, -1e30f);
        for (auto& p : c) {
          // In screen-space canvases world coordinates already are pixels; world-space corners
          // must go through the camera first.
          Vector2 sp = world ? Vector2(UiCameraBridge::WorldToScreenPoint(cam, p)) : Vector2(p.x, p.y);
          mn = glm::min(mn, sp);
          mx = glm::max(mx, sp);
        }
        // Nested masks intersect: x ranges 0 to 100 and 60 to 200 leave 60 to 100. Disjoint masks
        // leave min above max, which Emit treats as nothing to draw.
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
      stack.push_back({end, st});
      ++i;
    }
  }
  return out;
}

void CanvasManager::Emit(DrawList& list) {
  // Placed and laid out again here, so changes made since the late update are in what gets drawn.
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
    // Counts only the graphics that pass the checks above, so the order numbers have no gaps.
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

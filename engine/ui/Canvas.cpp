/*
 * Finds a canvas's place in the canvas tree and fits root screen-space canvases to the screen.
 * Whether a canvas is a root is worked out on each query by walking up the parents, so reparenting
 * or disabling an ancestor canvas takes effect without any notification. Sorting order, scale
 * factor and event camera all build on that walk. Waking registers the canvas once with the
 * CanvasManager, whose frame pass then repeats the placement; destruction takes it out again.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas::Canvas() = default;
Canvas::Canvas(const Canvas& o)
    : Behaviour(o),
      renderMode_(o.renderMode_),
      sortingOrder_(o.sortingOrder_),
      overrideSorting_(o.overrideSorting_),
      worldCamera_(o.worldCamera_),
      planeDistance_(o.planeDistance_),
      scaleFactor_(o.scaleFactor_),
      referencePixelsPerUnit_(o.referencePixelsPerUnit_),
      shaderChannels_(o.shaderChannels_) {}
// Covers a canvas destroyed while still registered. Find is used instead of Get so that teardown
// does not create a manager.
Canvas::~Canvas() {
  if (registered_)
    if (auto* m = CanvasManager::Find()) m->Unregister(this);
}

// Switching to WorldSpace leaves the rectangle where it last was, since the placement call returns
// early for that mode.
void Canvas::SetRenderMode(RenderMode m) {
  renderMode_ = m;
  UpdateRootPlacement();
}

// Recurses through the nearest enabled canvas above until one is a sorting root. With a root of
// order 5 and a plain nested canvas of order 9, the nested one reports 5.
int Canvas::sortingOrder() const {
  if (IsSortingRoot()) return sortingOrder_;
  const GameObject* go = gameObject();
  Transform* p = go ? go->transform()->parent() : nullptr;
  Canvas* parentCanvas = p ? Of(p->gameObject()) : nullptr;
  return parentCanvas ? parentCanvas->sortingOrder() : sortingOrder_;
}

bool Canvas::isRootCanvas() const {
  const GameObject* go = gameObject();
  if (!go) return true;
  for (Transform* t = go->transform()->parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) return false;
  return true;
}

// Each enabled canvas found on the way up replaces the previous one, so the outermost wins and
// nested ones in between are passed over.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  const GameObject* go = gameObject();
  if (!go) return this;
  for (Transform* t = go->transform()->parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  if (isRootCanvas()) return scaleFactor_;
  return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor_;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = isRootCanvas() ? this : const_cast<Canvas*>(this)->rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->worldCamera_;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::UpdateRootPlacement() {
  if (!gameObject() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Vector2Int s = Input::Get().screenSize();
  Vector2 screen(static_cast<float>(s.x), static_cast<float>(s.y));
  CanvasScaler* scaler = GetComponent<CanvasScaler>();
  // An enabled scaler overwrites the stored factor on every call, so a value from SetScaleFactor
  // lasts only without one.
  if (scaler && scaler->enabled()) scaleFactor_ = scaler->ComputeScaleFactor(screen);
  float f = scaleFactor_ > 0 ? scaleFactor_ : 1;
  // With the anchors at the corner and the pivot in the middle, the anchored position is the
  // canvas centre in pixels. A 1080 x 1920 screen at factor 1.5 gives size 720 x 1280, scale 1.5
  // and position (540, 960). Each setter runs only on a difference, so a canvas already in place
  // is not written to.
  if (rt->anchorMin() != Vector2(0, 0) || rt->anchorMax() != Vector2(0, 0)) rt->SetAnchors({0, 0}, {0, 0});
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  if (rt->localRotation() != Quaternion(1, 0, 0, 0)) rt->SetLocalRotation(Quaternion(1, 0, 0, 0));
  if (rt->localScale() != Vector3(f, f, f)) rt->SetLocalScale({f, f, f});
  Vector2 size = screen / f;
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
  Vector2 centre = screen * 0.5f;
  if (rt->anchoredPosition() != centre || rt->localPosition().z != 0)
    rt->SetAnchoredPosition3D({centre.x, centre.y, 0});
}

void Canvas::EnsureRegistered() {
  if (registered_) return;
  // A missing RectTransform is only logged; the canvas still registers, and UpdateRootPlacement
  // returns early for it.
  if (!rectTransform()) Log::Error("Canvas on '" + name() + "' needs a RectTransform");
  CanvasManager::Get().Register(this);
  registered_ = true;
  EventSystem::Get();  // pointer input reaches the UI from now on
}

void Canvas::Awake() {
  EnsureRegistered();
  UpdateRootPlacement();
}

void Canvas::OnEnable() {
  EnsureRegistered();  // also for copies, whichever of the two runs first
  UpdateRootPlacement();
}

void Canvas::OnDestroy() {
  if (registered_) {
    if (auto* m = CanvasManager::Find()) m->Unregister(this);
    // Cleared so that the destructor does not unregister a second time.
    registered_ = false;
  }
}

Canvas* Canvas::Of(const GameObject* object) {
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

}  // namespace engine

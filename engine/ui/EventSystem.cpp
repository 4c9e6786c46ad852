/*
 * Turns the frame's pointer events into calls on the handlers of UI objects. Process drops
 * references to dead objects, then feeds the events in order to ProcessEvent, which keeps one
 * record per pointer id and passes it to Press, Move or Release. Each of these raycasts at the
 * event's position, stores the hit in the record, updates enter and exit, and calls handlers.
 * Press chooses the press and drag targets, and Move and Release act on those stored choices, so a
 * pointer's events have to arrive in order.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasManager.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/PressGate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

EventSystem::EventSystem() {
  if (Engine* e = Engine::Current()) system_ = e->AddSystem(FramePhase::EarlyUpdate, 100, [this] { Process(); });
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Get() { return Engine::Get().Service<EventSystem>(); }
EventSystem* EventSystem::current() {
  Engine* e = Engine::Current();
  return e ? e->FindService<EventSystem>() : nullptr;
}

namespace {

// Whether the filters on the graphic's object and its parents, up to its sorting canvas, let a
// hit at the point land.
bool FiltersAllow(const CanvasManager::Entry& e, const Vector2& sp) {
  // Without a sorting canvas the walk runs to the root. The canvas object's own filters still
  // count, because the loop stops only after asking them.
  const GameObject* stop = e.sortingCanvas ? e.sortingCanvas->gameObject() : nullptr;
  for (Transform* t = e.graphic->transform(); t; t = t->parent()) {
    for (auto& c : t->gameObject()->components()) {
      if (c->IsDestroyed()) continue;
      auto* f = dynamic_cast<ICanvasRaycastFilter*>(c.get());
      if (!f) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
      if (!f->IsRaycastLocationValid(sp, e.camera)) return false;
    }
    if (t->gameObject() == stop) break;
  }
  return true;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& sp) const {
  std::vector<RaycastResult> hits;
  CanvasManager* cm = CanvasManager::Find();
  if (!cm) return hits;
  std::vector<CanvasManager::Entry> entries = cm->CollectGraphics();
  // The last entry is drawn on top, so walking backwards puts the topmost hit first, which
  // RaycastTop relies on. The index is kept as depth: of five entries the top one has depth 4.
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
    const CanvasManager::Entry& e = entries[i];
    Graphic* g = e.graphic;
    if (!e.raycastable || !e.groupBlocks || !g->raycastTarget()) continue;
    RectTransform* rt = g->rectTransform();
    if (!rt) continue;
    if (e.clipped && (sp.x < e.clipMin.x || sp.x > e.clipMax.x || sp.y < e.clipMin.y || sp.y > e.clipMax.y)) continue;
    if (!e.worldSpace) {
      // Seen from behind: the rectangle's face points away from the screen.
      Vector3 n = rt->rotation() * Vector3(0, 0, 1);
      if (n.z < 0) continue;
    }
    Vector2 local;
    // The point is taken into the rectangle's own space, so rotated or scaled graphics are hit by
    // their real shape. A failed conversion counts as a miss.
    if (!RectTransformUtility::ScreenPointToLocalPoint(rt, sp, e.camera, e.worldSpace, local) ||
        !rt->rect().Contains(local))
      continue;
    if (!FiltersAllow(e, sp)) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.screenPosition = sp;
    r.worldPosition = rt->TransformPoint({local.x, local.y, 0});
    r.sortingOrder = e.sortingOrder;
    r.depth = i;
    r.eventCamera = e.camera;
    hits.push_back(r);
  }
  return hits;
}

RaycastResult EventSystem::RaycastTop(const Vector2& sp) const {
  auto hits = RaycastAll(sp);
  return hits.empty() ? RaycastResult{} : hits.front();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

// Answers from the raycast of the pointer's last event, not a new one, so it does not notice UI
// that moves under a still pointer.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = GetPointerData(pointerId);
  return d && d->pointerCurrentRaycast.gameObject;
}

void EventSystem::ForgetDeadObjects() {
  bool any = false;
  for (auto& [id, r] : pointers_) {
    const PointerEventData& d = r.data;
    if (d.pointerEnter || d.pointerPress || d.rawPointerPress || d.lastPress || d.pointerDrag ||
        d.pointerCurrentRaycast.gameObject || d.pointerPressRaycast.gameObject)
      any = true;
  }
  // Saves the walk over the whole scene when no pointer holds a reference.
  if (!any) return;
  // Objects destroyed since the last frame are gone from the scene; drop references to them.
  std::unordered_set<const GameObject*> alive;
  if (Engine* e = Engine::Current()) {
    std::vector<const Transform*> stack;
    for (GameObject* root : e->roots()) stack.push_back(root->transform());
    while (!stack.empty()) {
      const Transform* t = stack.back();
      stack.pop_back();
      alive.insert(t->gameObject());
      for (Transform* c : t->children()) stack.push_back(c);
    }
  }
  auto fix = [&](GameObject*& p) {
    // The look-up in alive must come first: a pointer to a freed object is not found there, so
    // IsDestroyed is never called through it.
    if (p && (!alive.count(p) || p->IsDestroyed())) p = nullptr;
  };
  for (auto& [id, r] : pointers_) {
    PointerEventData& d = r.data;
    fix(d.pointerEnter);
    fix(d.pointerPress);
    fix(d.rawPointerPress);
    fix(d.lastPress);
    fix(d.pointerDrag);
    fix(d.pointerCurrentRaycast.gameObject);
    fix(d.pointerPressRaycast.gameObject);
  }
}

void EventSystem::Process() {
  // Runs even while the system is disabled, so that stored pointers don't dangle once it is
  // enabled again.
  ForgetDeadObjects();
  if (!enabled_) return;
  std::vector<PointerEvent> events = Input::Get().events();
  for (const PointerEvent& e : events) ProcessEvent(e);
}

void EventSystem::ProcessEvent(const PointerEvent& e) {
  PointerRecord& r = pointers_[e.pointerId];
  r.data.pointerId = e.pointerId;
  switch (e.phase) {
    case PointerPhase::Down:
      if (r.pressed) Release(r, r.data.position, false);  // a second down without an up
      Press(r, e.position);
      break;
    case PointerPhase::Move:
      Move(r, e.position);
      break;
    case PointerPhase::Up:
      if (r.pressed) Release(r, e.position, true);
      break;
    case PointerPhase::Cancel:
      if (r.pressed) Release(r, e.position, false);
      break;
  }
}

void EventSystem::UpdateEnter(PointerEventData& d, GameObject* newEnter) {
  // Example: going from A/B/C to A/D, the shared object is A, so C and B get exit, D gets enter
  // and A hears nothing. If either end is null nothing is shared, and the whole chain up to the
  // root is told.
  if (d.pointerEnter == newEnter) return;
  // The nearest object both chains share keeps the pointer inside.
  GameObject* common = nullptr;
  if (d.pointerEnter && newEnter)
    for (Transform* t = newEnter->transform(); t && !common; t = t->parent())
      if (d.pointerEnter->transform()->IsChildOf(t)) common = t->gameObject();
  if (d.pointerEnter) {
    for (Transform* t = d.pointerEnter->transform(); t; t = t->parent()) {
      if (common && t->gameObject() == common) break;
      Execute<IPointerExitHandler>(t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
  }
  d.pointerEnter = newEnter;
  if (newEnter) {
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
      if (common && t->gameObject() == common) break;
      Execute<IPointerEnterHandler>(t->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
  }
}

void EventSystem::Press(PointerRecord& r, const Vector2& pos) {
  PointerEventData& d = r.data;
  d.Reset();
  d.delta = pos - d.position;
  // A new touch has no earlier position on the screen. Without this, a finger landing at x 300
  // after one lifted at x 100 would report a movement of 200.
  if (!r.pressed && d.pointerId != 0) d.delta = {0, 0};
  d.position = pos;
  d.pressPosition = pos;
  d.eligibleForClick = true;
  d.useDragThreshold = true;
  d.dragging = false;
  r.pressed = true;
  RaycastResult hit = RaycastTop(pos);
  d.pointerCurrentRaycast = hit;
  d.pointerPressRaycast = hit;
  GameObject* go = hit.gameObject;
  UpdateEnter(d, go);
  double now = Time::unscaledTimeAsDouble();
  d.pressFrame = Time::frameCount();
  // A refused press leaves r.pressed true, so its up event still passes through Release, which
  // then stores a null lastPress. The next press therefore starts again at a click count of 1.
  if (!PressGate::Accepts(go, d.pressFrame, now)) {
    // A form that holds its presses takes this one and does nothing with it.
    d.clickTime = now;
    d.clickCount = 0;
    d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
    d.eligibleForClick = false;
    return;
  }

  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // An object that handles only clicks must still become the pressed one, or Release would have
  // nothing to compare its click handler with.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(go);
  // The time runs from press to press. Presses on one object at 1.0, 1.2 and 1.45 seconds count 1,
  // 2 and 3, and one at 1.8 starts again at 1.
  if (pressed && pressed == d.lastPress && now - d.clickTime < 0.3)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = go;
  d.pointerDrag = GetEventHandler<IDragHandler>(go);
  // Comes after useDragThreshold was set to true, so the handler can switch it off for this press.
  if (d.pointerDrag)
    Execute<IInitializePotentialDragHandler>(
        d.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerRecord& r, const Vector2& pos) {
  PointerEventData& d = r.data;
  d.delta = pos - d.position;
  d.position = pos;
  RaycastResult hit = RaycastTop(pos);
  d.pointerCurrentRaycast = hit;
  UpdateEnter(d, hit.gameObject);
  if (!r.pressed || !d.pointerDrag) return;
  if (!d.dragging) {
    // Measured from the press position, not from the last move, so slow drags add up. With a
    // threshold of 10, an offset of (6, 8) starts the drag and (6, 7) does not.
    float dist = glm::length(pos - d.pressPosition);
    if (!d.useDragThreshold || dist >= static_cast<float>(pixelDragThreshold)) {
      Execute<IBeginDragHandler>(d.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      d.dragging = true;
    }
  }
  // Tested again because OnBeginDrag may have cleared the drag target. Otherwise the move that
  // starts a drag also delivers its first OnDrag.
  if (!d.dragging || !d.pointerDrag) return;
  // A drag taken by another object than the pressed one ends the press without a click.
  if (d.pointerPress && d.pointerPress != d.pointerDrag) {
    Execute<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerRecord& r, const Vector2& pos, bool click) {
  PointerEventData& d = r.data;
  d.delta = pos - d.position;
  d.position = pos;
  RaycastResult hit = RaycastTop(pos);
  d.pointerCurrentRaycast = hit;
  Execute<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit.gameObject);
  // The click handler is looked up from the object under the release, so letting go elsewhere
  // gives no click. The gate is asked with the frame and time of the press, not of the release.
  if (click && d.pointerPress && d.pointerPress == clickHandler && d.eligibleForClick &&
      PressGate::Accepts(d.pointerPress, d.pressFrame, d.clickTime))
    Execute<IPointerClickHandler>(d.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.pointerDrag && d.dragging) Execute<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.eligibleForClick = false;
  // Has to be copied before pointerPress is cleared, since the next Press compares against it to
  // count repeated clicks.
  d.lastPress = d.pointerPress;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.dragging = false;
  r.pressed = false;
  // A touch leaves the screen with its release; the mouse stays where it is.
  UpdateEnter(d, d.pointerId == 0 ? hit.gameObject : nullptr);
}

}  // namespace engine

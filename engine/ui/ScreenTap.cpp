/*
 * Taps a UI object from code: scrolls it into view, checks that a tap at its centre would reach
 * it, and feeds the tap to Input. Tap scrolls before it calls Check because the tap point depends
 * on where the object ends up. Check stops at the first test that fails and leaves a readable
 * reason in the probe; without `ok` no input is fed.
 */
#include "engine/ui/ScreenTap.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PressGate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// The object a press at `go` reaches: the pointer-down handler up the hierarchy, else the click one.
GameObject* Receiver(GameObject* go) {
  if (GameObject* down = EventSystem::GetEventHandler<IPointerDownHandler>(go)) return down;
  return EventSystem::GetEventHandler<IPointerClickHandler>(go);
}

std::string Point(const Vector2& p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

}  // namespace

ScreenTap::Box ScreenTap::BoundsOf(const RectTransform* rect) {
  Vector3 c[4];
  rect->GetWorldCorners(c);
  // Starts from a real corner, since starting from zero would stretch the box to the origin.
  // Taking minimum and maximum over the corners keeps the box right for rotated or mirrored
  // rectangles.
  Box b{{c[0].x, c[0].y}, {c[0].x, c[0].y}};
  for (const Vector3& p : c) {
    b.min = glm::min(b.min, Vector2(p.x, p.y));
    b.max = glm::max(b.max, Vector2(p.x, p.y));
  }
  return b;
}

Vector2 ScreenTap::CentreOf(const RectTransform* rect) {
  Vector3 c[4];
  rect->GetWorldCorners(c);
  return {(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4};
}

void ScreenTap::ScrollIntoView(RectTransform* rect) {
  if (!rect) return;
  // The walk goes on after a scroll view is handled, so nested ones are adjusted from the
  // innermost outwards, each with bounds measured afresh.
  for (Transform* t = rect->transform()->parent(); t; t = t->parent()) {
    auto* scroll = t->gameObject()->GetComponent<ScrollRect>();
    if (!scroll || !scroll->content() || !scroll->viewRect()) continue;
    RectTransform* content = scroll->content();
    // Skips objects that sit under the scroll view but outside its content, which scrolling would
    // not move.
    if (!rect->transform()->IsChildOf(content->transform())) continue;
    const Box item = BoundsOf(rect), view = BoundsOf(scroll->viewRect());
    Vector2 shift{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
      if ((axis == 0 && !scroll->horizontal) || (axis == 1 && !scroll->vertical)) continue;
      if (item.max[axis] > view.max[axis]) shift[axis] = view.max[axis] - item.max[axis];
      // The lower edge has the last word when the item is larger than the view. For a view of 0 to
      // 100, an item at 90 to 120 shifts by -20; one at 50 to 200 first gets -100, then -50, and
      // ends at 0 to 150.
      if (item.min[axis] + shift[axis] < view.min[axis]) shift[axis] = view.min[axis] - item.min[axis];
    }
    if (shift == Vector2(0, 0)) continue;
    Transform* parent = content->transform()->parent();
    Vector3 scale = parent ? parent->lossyScale() : Vector3(1, 1, 1);
    // The shift is in world units and the anchored position in the parent's: 30 under scale 2
    // becomes 15. A zero scale gives no shift instead of a division by zero.
    Vector2 local{scale.x != 0 ? shift.x / scale.x : 0, scale.y != 0 ? shift.y / scale.y : 0};
    scroll->StopMovement();
    content->SetAnchoredPosition(content->anchoredPosition() + local);
  }
}

ScreenTap::Probe ScreenTap::Check(GameObject* target) {
  Probe probe;
  auto* rect = target ? RectTransform::Of(target) : nullptr;
  if (!rect) {
    probe.error = "no screen object to tap";
    return probe;
  }
  probe.point = CentreOf(rect);
  const std::string where = PathOf(target) + " at " + Point(probe.point);
  if (!target->activeInHierarchy()) {
    probe.error = where + " is not shown";
    return probe;
  }
  probe.hit = EventSystem::Get().RaycastTop(probe.point).gameObject;
  // A hit on something below the target, such as its label, is accepted here.
  if (!probe.hit || !probe.hit->transform()->IsChildOf(target->transform())) {
    probe.error = "a tap on " + where + " lands on " + (probe.hit ? PathOf(probe.hit) : std::string("nothing"));
    return probe;
  }
  GameObject* receiver = Receiver(target);
  // A child with a handler of its own would take the tap from the target. A target without a
  // receiver skips this test.
  if (receiver && Receiver(probe.hit) != receiver) {
    probe.error = "a tap on " + where + " is taken by " + PathOf(Receiver(probe.hit));
    return probe;
  }
  // The control is looked up on the receiver, which may be an ancestor of the target.
  if (auto* control = receiver ? receiver->GetComponent<Selectable>() : nullptr;
      control && !control->IsInteractable()) {
    probe.error = where + " does not take taps now";
    return probe;
  }
  // The tap presses in the next frame.
  if (!PressGate::Accepts(probe.hit, Time::frameCount() + 1, Time::unscaledTimeAsDouble())) {
    probe.error = where + " holds its presses for a moment after it opened";
    return probe;
  }
  probe.ok = true;
  return probe;
}

ScreenTap::Probe ScreenTap::Tap(GameObject* target) {
  if (target) ScrollIntoView(RectTransform::Of(target));
  Probe probe = Check(target);
  if (probe.ok) Input::Get().FeedTap(probe.point);
  return probe;
}

std::string ScreenTap::PathOf(const GameObject* go) {
  std::string path;
  // Climbs from the object to the root and prepends each name, giving root/child/object; null
  // gives an empty path.
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  return path;
}

}  // namespace engine

/*
 * Keeps a content rectangle scrolled inside a view rectangle, with both measured as boxes in the
 * view's local space. UpdateBounds refreshes those cached boxes, and CalculateOffset reads them,
 * so the measuring has to come first. The drag handlers place the content directly from the
 * pointer. LateUpdate then springs, glides or clamps it, samples the drag speed for the later
 * glide, and reports changes by comparing with the state of the previous late update.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRefPath.h"

namespace engine {

// The pointers stay null in the copy, so it never drives the original's content; the paths let it
// find its own counterparts on waking. Velocity, drag state and listeners also start fresh.
ScrollRect::ScrollRect(const ScrollRect& o)
    : IEventSystemHandler(o),
      Behaviour(o),
      IInitializePotentialDragHandler(o),
      IBeginDragHandler(o),
      IDragHandler(o),
      IEndDragHandler(o),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      contentPath_(o.content_ && o.gameObject() ? UiRefPath::Of(o.transform(), o.content_) : std::nullopt),
      viewportPath_(o.viewport_ && o.gameObject() ? UiRefPath::Of(o.transform(), o.viewport_) : std::nullopt) {}

// A reference set before waking wins over the stored path. Both paths are dropped after one
// attempt, even a failed one, so a later enable does not search again.
void ScrollRect::ResolveCopiedRefs() {
  if (!content_ && contentPath_) content_ = dynamic_cast<RectTransform*>(UiRefPath::Resolve(transform(), contentPath_));
  if (!viewport_ && viewportPath_)
    viewport_ = dynamic_cast<RectTransform*>(UiRefPath::Resolve(transform(), viewportPath_));
  contentPath_.reset();
  viewportPath_.reset();
}

RectTransform* ScrollRect::viewRect() const { return viewport_ ? viewport_ : RectTransform::Of(gameObject()); }

// Const because it writes only the mutable caches. Without a view the old bounds stay as they
// were.
void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  if (!content_) {
    contentBounds_ = {};
    return;
  }
  // Going through world corners brings the content's own scale and rotation into the box.
  Vector3 c[4];
  content_->GetWorldCorners(c);
  Vector2 mn(1e30f, 1e30f), mx(-1e30f, -1e30f);
  for (auto& p : c) {
    Vector3 l = view->InverseTransformPoint(p);
    mn = glm::min(mn, Vector2(l.x, l.y));
    mx = glm::max(mx, Vector2(l.x, l.y));
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = mx - mn, centre = (mn + mx) * 0.5f;
  // With a view of 0..100 and content of 0..60 at pivot 0, the excess is 40, the centre moves from
  // 30 to 50 and the box becomes 0..100, so the edge at the pivot stays put.
  Vector2 excess = viewBounds_.size() - size;
  for (int a = 0; a < 2; ++a)
    if (excess[a] > 0) {
      centre[a] -= excess[a] * (content_->pivot()[a] - 0.5f);
      size[a] = viewBounds_.size()[a];
    }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns what must be added after moving by delta so that no gap opens at an edge. With view
// 0..100 and content 0..300, a delta of 20 gives -20, and a delta of -220 leaves the far edge at
// 80 and gives 20. UpdateBounds makes content at least view-sized, so both edges cannot gap at
// once.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset(0, 0);
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    float lo = mn[a] + delta[a], hi = mx[a] + delta[a];
    if (lo > viewBounds_.min[a] + 0.001f)
      offset[a] = viewBounds_.min[a] - lo;
    else if (hi < viewBounds_.max[a] - 0.001f)
      offset[a] = viewBounds_.max[a] - hi;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  if (!content_) return;
  Vector2 cur = content_->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) {
    content_->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  UpdateBounds();
  float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
  // Nothing is hidden here, so dividing by the difference would fail; the answer is just which
  // side the content has been pushed to.
  if (contentSize <= viewSize + 0.001f) return viewBounds_.min[axis] > contentBounds_.min[axis] + 0.001f ? 1.0f : 0.0f;
  // View 0..100 over content -50..250 gives 50 / 200 = 0.25.
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

// Inverse of NormalizedOnAxis: a value of 0.25 with 200 hidden puts the content's low edge 50
// below the view's. The value is not clamped, and the horizontal and vertical switches are not
// consulted. Listeners hear of the move in the next LateUpdate.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content_) return;
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  float targetMin = viewBounds_.min[axis] - value * hidden;
  Vector3 lp = content_->localPosition();
  float nl = lp[axis] + targetMin - contentBounds_.min[axis];
  if (std::fabs(lp[axis] - nl) > 0.01f) {
    lp[axis] = nl;
    content_->SetLocalPosition(lp);
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // A second pointer cannot take over a running drag.
  if (!isActiveAndEnabled() || dragging_) return;
  RectTransform* view = viewRect();
  if (!view) return;
  UpdateBounds();
  // From the press, so the content keeps under the finger through the drag threshold.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(view, e.pressPosition, e.pressEventCamera(),
                                                           pointerStartLocal_);
  contentStartPosition_ = content_ ? content_->anchoredPosition() : Vector2(0, 0);
  dragging_ = true;
  dragPointer_ = e.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.pointerId != dragPointer_ || !isActiveAndEnabled() || !content_) return;
  RectTransform* view = viewRect();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view, e.position, e.pressEventCamera(), local)) return;
  UpdateBounds();
  // Measured from the start of the drag, not added up per event, so edge corrections do not
  // accumulate.
  Vector2 pos = contentStartPosition_ + (local - pointerStartLocal_);
  // The cached bounds describe the present position, so the delta is taken from there and not from
  // the drag's start.
  Vector2 offset = CalculateOffset(pos - content_->anchoredPosition());
  pos += offset;
  if (movementType == MovementType::Elastic) {
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) {
        float view = viewBounds_.size()[a];
        if (view > 0) {
          float over = offset[a];
          // The offset has already put the content at its edge; this gives part of the overshoot
          // back. Pulling 100 too far in a view of 100 shows about 35.5, and the result never
          // reaches a full view size.
          pos[a] -= (1 - 1 / ((std::fabs(over) * 0.55f / view) + 1)) * view * Mathf::Sign(over);
        }
      }
  }
  SetContentAnchoredPosition(pos);
}

// Velocity is kept, which is what LateUpdate glides on after release.
void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.pointerId != dragPointer_) return;
  dragging_ = false;
  dragPointer_ = -1;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  dragPointer_ = -1;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({0, 0});
  if (!dragging_ && dt > 0 && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
    Vector2 pos = content_->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        // The spring replaces inertia on this axis while it is out of range, and carries its speed
        // on into the next frame.
        pos[a] = Mathf::SmoothDamp(pos[a], pos[a] + offset[a], speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[a] = speed;
      } else if (inertia) {
        // An exponential in dt makes the slowdown independent of frame rate: at a rate of 0.135, a
        // speed of 1000 is 135 after one second. Below 1 it snaps to zero so that the motion ends.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
        pos[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content_->anchoredPosition());
    SetContentAnchoredPosition(pos);
  }
  // Must run before prevPosition_ is updated below. Blending by dt * 10 smooths uneven frames: at
  // 0.02 s a new sample weighs 20%.
  if (dragging_ && inertia && dt > 0) {
    Vector2 nv = (content_->anchoredPosition() - prevPosition_) / dt;
    velocity_ = velocity_ + (nv - velocity_) * std::min(1.0f, dt * 10);
  }
  Vector2 pos = content_->anchoredPosition();
  auto same = [](const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; };
  if (!hasPrev_ || pos != prevPosition_ || !same(viewBounds_, prevViewBounds_) ||
      !same(contentBounds_, prevContentBounds_)) {
    // The first pass only records a baseline. As pos was read before this call, a listener that
    // moves the content causes another report next frame.
    if (hasPrev_) onValueChanged_.Invoke(normalizedPosition());
    prevPosition_ = pos;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
  }
}

}  // namespace engine

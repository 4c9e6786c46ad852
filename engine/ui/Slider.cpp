/*
 * Holds a value in a range and mirrors it in the anchors of a fill and a handle. Changes of value
 * or limits pass through Set, which clamps, redraws and then notifies. A pointer position is
 * converted to a fraction of the track's length and enters by the same route.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRefPath.h"

namespace engine {

Slider::Slider(const Slider& o)
    : IEventSystemHandler(o),
      Selectable(o),
      IDragHandler(o),
      IInitializePotentialDragHandler(o),
      minValue_(o.minValue_),
      maxValue_(o.maxValue_),
      wholeNumbers_(o.wholeNumbers_),
      value_(o.value_),
      direction_(o.direction_),
      fillPath_(o.fillRect_ && o.gameObject() ? UiRefPath::Of(o.transform(), o.fillRect_) : std::nullopt),
      handlePath_(o.handleRect_ && o.gameObject() ? UiRefPath::Of(o.transform(), o.handleRect_) : std::nullopt) {}

// The visuals come last because they need the resolved rectangles.
void Slider::ResolveCopiedRefs() {
  Selectable::ResolveCopiedRefs();
  if (!fillRect_ && fillPath_) fillRect_ = dynamic_cast<RectTransform*>(UiRefPath::Resolve(transform(), fillPath_));
  if (!handleRect_ && handlePath_)
    handleRect_ = dynamic_cast<RectTransform*>(UiRefPath::Resolve(transform(), handlePath_));
  fillPath_.reset();
  handlePath_.reset();
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  // The limits may be given in reverse order, which std::clamp does not accept. NaN is replaced
  // first because it would pass through the clamp.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = static_cast<float>(Mathf::RoundHalfEven(v));
  return v;
}

float Slider::value() const { return wholeNumbers_ ? static_cast<float>(Mathf::RoundHalfEven(value_)) : value_; }

void Slider::Set(float v, bool notify) {
  float nv = ClampValue(v);
  if (value_ == nv) {
    // An unchanged value can still need new anchors: raising the maximum from 1 to 2 at value 0.5
    // moves the handle from 0.5 to 0.25.
    UpdateVisuals();
    return;
  }
  value_ = nv;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  // Applies the new limit to the current value, notifying if that moves it.
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}
void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

// Only the anchors along the slider's axis change. At 0.3 from right to left, the fill spans
// 0.7..1 and the handle sits at 0.7.
void Slider::UpdateVisuals() {
  int a = axis();
  float n = normalizedValue();
  if (fillRect_) {
    Vector2 mn = fillRect_->anchorMin(), mx = fillRect_->anchorMax();
    mn[a] = 0;
    mx[a] = 1;
    if (reverse())
      mn[a] = 1 - n;
    else
      mx[a] = n;
    fillRect_->SetAnchors(mn, mx);
  }
  if (handleRect_) {
    Vector2 mn = handleRect_->anchorMin(), mx = handleRect_->anchorMax();
    float p = reverse() ? 1 - n : n;
    mn[a] = p;
    mx[a] = p;
    handleRect_->SetAnchors(mn, mx);
  }
}

void Slider::UpdateDrag(PointerEventData& e) {
  // The area the value spans: the handle's parent, else the fill's parent.
  RectTransform* area = nullptr;
  if (handleRect_) area = dynamic_cast<RectTransform*>(handleRect_->parent());
  if (!area && fillRect_) area = dynamic_cast<RectTransform*>(fillRect_->parent());
  if (!area) return;
  Rect r = area->rect();
  int a = axis();
  float size = a == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
  local -= offset_;
  // On a track 200 wide starting at -100, a local position of -50 gives 0.25, or 0.75 when
  // reversed. Pointers past the ends stop at the limits.
  float n = std::clamp((local[a] - r.min()[a]) / size, 0.0f, 1.0f);
  SetNormalizedValue(reverse() ? 1 - n : n);
}

// The base runs first, so the press is counted even when the slider then ignores it. Pressing the
// handle only remembers the grab point, so the value does not jump; pressing elsewhere moves the
// value there at once.
void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsActive() || !IsInteractable()) return;
  offset_ = {0, 0};
  if (handleRect_ &&
      RectTransformUtility::RectangleContainsScreenPoint(handleRect_, e.position, e.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect_, e.position, e.pressEventCamera(), local))
      offset_ = local;
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsActive() || !IsInteractable()) return;
  UpdateDrag(e);
}

// Without the threshold, the handle follows from the first movement.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine

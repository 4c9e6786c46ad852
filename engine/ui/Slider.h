#pragma once
// A slider: a value between minValue and maxValue (whole numbers when asked), shown by a fill
// rectangle and a handle along its direction, set by pressing and dragging on it.
#include <optional>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  COMPONENT_CLONEABLE(Slider)
  Slider() = default;
  Slider(const Slider& o);

  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float value() const;
  // Clamped to [minValue, maxValue] (and rounded for whole numbers); notifies on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const { return fillRect_; }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_; }
  void SetHandleRect(RectTransform* r);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;

 private:
  void ResolveCopiedRefs() override;
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateDrag(PointerEventData& e);
  int axis() const { return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1; }
  bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  RectTransform* fillRect_ = nullptr;
  RectTransform* handleRect_ = nullptr;
  std::optional<std::string> fillPath_, handlePath_;  // of a copy, resolved on waking
  Vector2 offset_{0, 0};                              // where the handle was grabbed
  UiEvent<float> onValueChanged_;
};

}  // namespace engine

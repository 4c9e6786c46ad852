#pragma once
// A scroll view: dragging moves the content inside the viewport (horizontally and/or
// vertically), elastic or clamped at the ends, with inertia after release. onValueChanged reports
// the normalised position (0 at the left / bottom, 1 at the right / top) in the late update of
// every frame in which the content moved, whoever moved it.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  COMPONENT_KIND(ScrollRect, Behaviour, kKindScrollRect)
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  ScrollRect() = default;
  ScrollRect(const ScrollRect& o);
  COMPONENT_CLONEABLE(ScrollRect)

  RectTransform* content() const { return content_; }
  void SetContent(RectTransform* c) { content_ = c; }
  // The visible window; its own rectangle when none is set.
  RectTransform* viewport() const { return viewport_; }
  void SetViewport(RectTransform* v) { viewport_ = v; }
  RectTransform* viewRect() const;

  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(const Vector2& v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(const Vector2& v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  void SetNormalizedPosition(float value, int axis);

  UiEvent<Vector2>& onValueChanged() { return onValueChanged_; }
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void Awake() override { ResolveCopiedRefs(); }
  void OnEnable() override { ResolveCopiedRefs(); }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min{0, 0}, max{0, 0};
    Vector2 size() const { return max - min; }
  };
  void ResolveCopiedRefs();
  void UpdateBounds() const;
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  float NormalizedOnAxis(int axis) const;

  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  std::optional<std::string> contentPath_, viewportPath_;  // of a copy, resolved on waking
  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  int dragPointer_ = -1;
  Vector2 pointerStartLocal_{0, 0};
  Vector2 contentStartPosition_{0, 0};
  mutable Bounds viewBounds_, contentBounds_;
  Vector2 prevPosition_{0, 0};
  Bounds prevViewBounds_, prevContentBounds_;
  bool hasPrev_ = false;
  UiEvent<Vector2> onValueChanged_;
};

}  // namespace engine

#pragma once
// A row of cards spread sideways from a focus card: the focus sits on top, full size and opaque,
// and the others shrink, fade and sit further back the further they are from it. Dragging moves
// the focus continuously and a release settles on a whole card; a tap on a side card brings it to
// the focus; the view can step the focus by itself every 5 seconds. One card can be flown out to a
// place and scale and back. Each card may own a detail object cloned from a second template.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Vorn::UI {

class VornCardView : public engine::Behaviour,
                     public engine::IDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerClickHandler {
 public:
  COMPONENT_CLONEABLE(VornCardView)

  struct Card {
    engine::GameObject* root = nullptr;
    engine::GameObject* page = nullptr;
  };
  using TopChangeEvent = engine::UiEvent<engine::GameObject*, int>;

  engine::GameObject* templateObject = nullptr;  // the card template (`template` is a C++ keyword)
  engine::GameObject* pageTemplate = nullptr;
  engine::Vector2 offset{100, 0};
  float mMoveSpeed = 0.01f;
  bool IfLoop = false;
  bool m_IsScale = false;
  float m_ReduceScale = 0.2f;
  bool m_ChangeAlpha = true;
  bool m_ChangeColor = true;
  bool m_AutoChangeTop = false;
  bool m_UseCurve = false;
  engine::AnimationCurve ScaleCurve, PosCurve;
  bool mDisableDrag = false;
  TopChangeEvent onTopChanged;
  bool draging = false;
  float current = 0;
  engine::RectTransform* top = nullptr;
  std::vector<Card> cards;
  bool autoChangeDirRight = true;
  float lastAutoChangeTime = 0;
  std::vector<engine::GameObject*> cache;
  engine::Vector2 mStartVector2{0, 0};

  engine::GameObject* Spawn(const std::string& name);
  void Remove(const std::string& name);
  void Clear();
  void ClearToCache();
  engine::Transform* SetCardName(int index, const std::string& name);
  engine::Transform* GetCardByName(const std::string& name) const;
  engine::GameObject* GetTop() const;
  void BringUp(const std::string& card);
  void Refresh(bool isAuto, bool isInvoke);
  void AutoRefresh() { Refresh(false, true); }
  void HandRefresh() { Refresh(false, true); }
  void SetAlpha();
  void Move(engine::Vector2 moveOffset, float scale, float duration);
  void MoveBack(float duration);
  void ResetAutoChangeTime();

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Tweens `current` to `target` in 0.2 s, calling `step` after every step and `done` at the end.
  void TweenCurrent(float target, std::function<void()> step, std::function<void()> done = nullptr);
  void SetChildrenActiveExceptLast(bool active);

  engine::TweenPtr focusTween_;
  bool warnedName_ = false;
};

}  // namespace Vorn::UI

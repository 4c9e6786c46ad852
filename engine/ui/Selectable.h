#pragma once
// Base of the interactive controls: an interactable switch (combined with the canvas groups
// above), a target graphic that shows the state by a colour tint, and the pressed / hovered state.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
  };

  Selectable() = default;
  Selectable(const Selectable& o);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable and allowed by every canvas group above.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }

  Transition transition() const { return transition_; }
  void SetTransition(Transition t);
  ColorBlock colors;
  Graphic* targetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    UpdateTint();
  }

  bool isPointerDown() const { return pointerDownCount_ > 0; }
  bool isPointerInside() const { return pointerInside_ > 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void UpdateTint();
  // A copy resolves its references when it first wakes or is enabled (whichever runs).
  virtual void ResolveCopiedRefs();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Graphic* targetGraphic_ = nullptr;
  std::optional<std::string> targetPath_;  // of a copy, resolved on waking
  int pointerDownCount_ = 0;               // several pointers may hold one control
  int pointerInside_ = 0;
};

}  // namespace engine

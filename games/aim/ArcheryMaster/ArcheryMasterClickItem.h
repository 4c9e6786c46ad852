#pragma once
// A seat's touch area on the HUD: pointer down, drag and up become the manager's aiming calls for
// its player. While the HUD shows it, it is the seat's pad for the script verbs (pressed at the
// seat's archer, reaching 6.3 world units of the seat's view). Its hint shows until the seat
// first presses in a match.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class ArcheryMasterClickItem : public engine::Behaviour,
                               public engine::IPointerDownHandler,
                               public engine::IInitializePotentialDragHandler,
                               public engine::IDragHandler,
                               public engine::IPointerUpHandler {
 public:
  // World units a full drag reaches from the archer.
  static constexpr float padReach = 6.3f;

  // The seat's pad (SeatPads) while the HUD shows this area.
  void BindPad();
  void UnbindPad();
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Shows the hint again (a new match).
  void ResetHint();

  int playerIndex = 1;
  engine::GameObject* hint = nullptr;
};

}  // namespace Vorn::Main

#pragma once
// What the touch and the joystick controller forms share: opening with the match's controller
// data. OnOpen shows the package button when the game has content packages, lays the controls
// out for the mode, places the pause button, resets every control and listens for the four
// events both forms follow (a player out, a re-layout, a button effect, a pause-button move) until
// the form closes.
#include <any>

#include "match/GameControllerViewData.h"
#include "match/MatchUiForm.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class ControllerUIEffectEventArgs;
class GamePlayerDeathEventArgs;
class SetControllerViewEventArgs;
class SetControllerViewPauseBtnEventArgs;

class ControllerView : public MatchUiForm {
 public:
  engine::RectTransform* _packageBtn = nullptr;

  void OnOpen(const std::any& userData) override;

  // Anchors, rotation and position; the pivot stays as the template has it.
  virtual void SetPauseButtonPosition(const ControllerPositionData& data) = 0;

  virtual void OnGamePlayerDeathEvent(const GamePlayerDeathEventArgs& e) = 0;
  virtual void OnSetControllerViewEvent(const SetControllerViewEventArgs& e) = 0;
  virtual void OnControllerUIEffectEvent(const ControllerUIEffectEventArgs& e) = 0;
  virtual void OnSetControllerViewPauseBtnEvent(const SetControllerViewPauseBtnEventArgs& e) = 0;

 protected:
  virtual void ApplyLayout(const GameControllerViewData& data) = 0;
  virtual void ResetAll() = 0;
};

}  // namespace Vorn::Main

#pragma once
// The joystick controller form (form 200002): one floating stick per player in that player's part
// of the screen, a pause button and a package button. Presses and releases of a stick go to the
// current game manager at once; every frame each visible stick's direction goes to it too. A
// player who is out loses his stick until the form is laid out again. The form builds the default
// slots, sticks and buttons itself (named "Stick1".."Stick4", "PauseBtn", "PackageBtn") when its
// template does not carry them.
#include <any>
#include <vector>

#include "match/GameControllerViewData.h"
#include "match/controller/ControllerView.h"
#include "match/controller/JoyStickFillData.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class JoyStickControllerItem;

class JoyStickControllerView : public ControllerView {
 public:
  engine::RectTransform* _pauseBtn = nullptr;
  // The package button's place in the template (above the pause button, between the corner
  // seats), and its place in the facing layout, where the bottom seat's stick stands at the
  // bottom centre: to the left of that stick.
  engine::Vector2 _packageRestPosition{0, 0};
  static inline const engine::Vector2 facingPackagePosition{-200, 65.5f};
  std::vector<JoyStickControllerItem*> _btnJoyStickItem;
  std::vector<JoyStickFillData> twoPlayerJoyStickFillData;
  std::vector<JoyStickFillData> fourJoyStickFillData;
  // The areas a template leaves empty: halves facing each other, and the four quadrants in the
  // order of the seats (bottom right, top left, bottom left, top right).
  static const std::vector<JoyStickFillData> DefaultTwoFill;
  static const std::vector<JoyStickFillData> DefaultFourFill;

  void OnInit(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void SetRoundController(PlayerCountType countType);
  void SetVerticalCenterController(PlayerCountType countType);
  void SetPauseButtonPosition(const ControllerPositionData& data) override;

  void OnGamePlayerDeathEvent(const GamePlayerDeathEventArgs& e) override;
  void OnSetControllerViewEvent(const SetControllerViewEventArgs& e) override;
  void OnControllerUIEffectEvent(const ControllerUIEffectEventArgs& e) override;
  void OnSetControllerViewPauseBtnEvent(const SetControllerViewPauseBtnEventArgs& e) override;

  void OnJoystickPointDown(int playerIndex);
  void OnJoystickPointUp(int playerIndex);

 private:
  void BuildDefaultTemplate();
  void ApplyLayout(const GameControllerViewData& data) override;
  void ResetAll() override;
};

}  // namespace Vorn::Main

#pragma once
// The touch controller form (form 200001): one tap button per player in that player's corner or
// edge, a pause button and a package button. Shows a fire effect on a button when the game asks
// and hides the button of a player who is out. Builds its default buttons ("Touch1".."Touch4",
// "PauseBtn", "PackageBtn") when its template does not carry them.
#include <any>
#include <vector>

#include "match/GameControllerViewData.h"
#include "match/controller/ControllerView.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class TouchControllerItem;

class TouchControllerView : public ControllerView {
 public:
  engine::RectTransform* _pauseBtn = nullptr;
  std::vector<TouchControllerItem*> _btnTouchItem;

  void OnInit(const std::any& userData) override;

  void SetRoundController(PlayerCountType countType);
  void SetVerticalCenterController(PlayerCountType countType);
  // Anchors, rotation and position; the pivot stays as the template has it.
  void SetPauseButtonPosition(const ControllerPositionData& data) override;

  void OnGamePlayerDeathEvent(const GamePlayerDeathEventArgs& e) override;
  void OnSetControllerViewEvent(const SetControllerViewEventArgs& e) override;
  void OnControllerUIEffectEvent(const ControllerUIEffectEventArgs& e) override;
  void OnSetControllerViewPauseBtnEvent(const SetControllerViewPauseBtnEventArgs& e) override;

 private:
  void BuildDefaultTemplate();
  void ApplyLayout(const GameControllerViewData& data) override;
  void Place(int shown, const std::vector<ControllerPositionData>& places);
  void ResetAll() override;
};

}  // namespace Vorn::Main

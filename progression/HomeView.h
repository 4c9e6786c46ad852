#pragma once
// The main menu (form 1001): quick play, the game list of each player count, settings, shop and
// achievements, the running characters, the bottom banner and the update check.
#include <vector>

#include "shell/UiForm.h"

namespace engine {
class Animator;
class GameEventArgs;
}  // namespace engine

namespace Vorn::Main {

class HomeView : public UiForm {
 public:
  static constexpr const char* BannerPlaceId = "ba_001";

  std::vector<engine::Animator*> _runControllers;  // template children "Runners/*"
  int _curAniIndex = 0;
  float _heroMoveTime = 0.3f;
  float _masterMoveTime = 0.6f;
  engine::GameObject* _objAchaevementRedDot = nullptr;  // template child "AchievementButton/RedDot"

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void PlayRunAni();
  void OnCloudRemote(void* sender, const engine::GameEventArgs& e);
  void OnPlayBtnClick(int index);
  void OnSettingBtnClick();
  void OnShopBtnClick();
  void OnAchievementButtonClick();

 private:
};

}  // namespace Vorn::Main

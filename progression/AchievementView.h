#pragma once
// The achievement form (1013): the achievement, daily-task and statistics tabs, their red dots and
// the time left until the daily tasks are drawn anew.
#include <string>
#include <vector>

#include "shell/UiForm.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace Vorn::Main {

class DailyTaskGetRewardEventArgs;
class AchievementGetRewardEventArgs;
class AchievementContainer;
class DailyContainer;
class StatisticContainer;

class AchievementView : public UiForm {
 public:
  engine::Text* txtDailyTime = nullptr;
  DailyContainer* _dailyContainer = nullptr;
  AchievementContainer* _achievementContainer = nullptr;
  StatisticContainer* _statisticContainer = nullptr;
  engine::GameObject* _objAchievementRed = nullptr;
  engine::GameObject* _objDailyRed = nullptr;
  // Tab 0 daily tasks (the default), 1 achievements, 2 statistics.
  std::vector<engine::Toggle*> tabToggles;
  double _dailyTaskRefreshTime = 0;
  double _tempTime = 0;

  // The countdown text of a number of seconds ("1:2:5"; "00:00:00" once passed).
  static std::string FormatCountdown(double seconds);

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnCloseButtonClick();
  // Switches the panels to the tab that is on.
  void ShowTab(int index);

 private:
  void OnAchievementGetReward(const AchievementGetRewardEventArgs& e);
  void OnDailyTaskGetReward(const DailyTaskGetRewardEventArgs& e);
  void SetRedDots();
};

}  // namespace Vorn::Main

#pragma once
// The statistics panel: grade, finished matches, running time, claimed daily rewards and
// achievement stages, the favourite game, and tips on its cells.
#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorn::Main {

class DailyTaskGetRewardEventArgs;
class AchievementGetRewardEventArgs;

class StatisticContainer : public engine::Behaviour {
 public:
  engine::Image* _imgGradeIcon = nullptr;
  engine::Text *_txtGrade = nullptr, *_txtName = nullptr, *_txtGameTime = nullptr, *_txtGameCount = nullptr,
               *_txtDailyTaskCount = nullptr, *_txtAchievementCount1 = nullptr, *_txtAchievementCount2 = nullptr,
               *_txtFavoriteGame = nullptr, *_txtTip = nullptr;
  engine::Image* _imgGameIcon = nullptr;
  engine::RectTransform* _rectTip = nullptr;
  int _playerGameTime = 0;
  float _tempTime = 0;

  // "{d}d{h}h{m}m{s}s" without leading zeros (4000 s: 0d1h6m40s).
  static std::string FormatTime(int seconds);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnShow();
  void OnClose();
  void OnStaticItemClick(int index);
  void HideTip();

 private:
  void ShowTime();
  void RedrawAchievementCounts();
  void RedrawDailyCount();
  void OnAchievementReward(const AchievementGetRewardEventArgs& e);
  void OnDailyReward(const DailyTaskGetRewardEventArgs& e);
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main

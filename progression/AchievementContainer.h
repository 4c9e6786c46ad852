#pragma once
// The achievement tab: the column of game icons and the rows of the selected game.
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Vorn::Main {

class AchievementGetRewardEventArgs;
class AchievementUpdateEventArgs;
class AchievementGameIconItem;
class AchievementItem;

class AchievementContainer : public engine::Behaviour {
 public:
  engine::Transform* _contentGameIcon = nullptr;
  engine::Transform* _contentAchievementItem = nullptr;
  std::vector<AchievementItem*> _achievementItems;
  std::vector<AchievementGameIconItem*> _achievementGameIconItems;
  AchievementGameIconItem* selectedIcon = nullptr;

  void OnInit();
  // Selects the game (a negative id: the first icon), rebuilds the rows and subscribes.
  void OnShow(int gameID);
  void OnClose();
  void SelectGameItem(AchievementGameIconItem* icon);
  void RefreshAchievementItem();
  void RefreshRedDots();
  void OnClaimAllButtonClick();

 private:
  void OnAchievementUpdate(const AchievementUpdateEventArgs& e);
  void OnAchievementGetReward(const AchievementGetRewardEventArgs& e);
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main

#pragma once
// The achievement tab: the column of game icons and the rows of the selected game.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameEventArgs;
class Transform;
}  // namespace engine

namespace Vorn::Main {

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
  void OnAchievementUpdate(void* sender, const engine::GameEventArgs& e);
  void OnAchievementGetReward(void* sender, const engine::GameEventArgs& e);
  bool subscribed_ = false;
};

}  // namespace Vorn::Main

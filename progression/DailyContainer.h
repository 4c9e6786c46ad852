#pragma once
// The daily-task tab: one row per task of the day.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameEventArgs;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class DailyTaskItem;

class DailyContainer : public engine::Behaviour {
 public:
  engine::Transform* _transContent = nullptr;
  std::vector<DailyTaskItem*> _dailyTaskItems;

  void OnInit();
  void OnShow();
  void OnClose();
  void Rebuild();
  void OnClaimAllButtonClick();

 private:
  void OnDailyTaskUpdate(void* sender, const engine::GameEventArgs& e);
  void OnDailyTaskChanged(void* sender, const engine::GameEventArgs& e);
  void OnDailyTaskRefresh(void* sender, const engine::GameEventArgs& e);
  void OnCurrencyChanged(void* sender, const engine::GameEventArgs& e);
  bool subscribed_ = false;
};

}  // namespace Vorn::Main

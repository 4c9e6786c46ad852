/*
 * Declares the tab that owns the list of task rows and redraws it from events received between
 * OnShow and OnClose.
 */
#pragma once
// The daily-task tab: one row per task of the day.
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Vorn::Main {

class CurrencyChangedEventArgs;
class DailyTaskRefreshEventArgs;
class DailyTaskGetRewardEventArgs;
class DailyTaskUpdateEventArgs;
class DailyTaskItem;

class DailyContainer : public engine::Behaviour {
 public:
  // Parent of the rows; if left null, OnInit looks for the child "Items".
  engine::Transform* _transContent = nullptr;
  // Grows on demand and never shrinks. The index is the place on screen after sorting, not the
  // task's slot.
  std::vector<DailyTaskItem*> _dailyTaskItems;

  void OnInit();
  void OnShow();
  void OnClose();
  void Rebuild();
  void OnClaimAllButtonClick();

 private:
  void OnDailyTaskUpdate(const DailyTaskUpdateEventArgs& e);
  void OnDailyTaskChanged(const DailyTaskGetRewardEventArgs& e);
  void OnDailyTaskRefresh(const DailyTaskRefreshEventArgs& e);
  void OnCurrencyChanged(const CurrencyChangedEventArgs& e);
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main

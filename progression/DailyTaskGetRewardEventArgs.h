#pragma once
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

// After every claim attempt on one of today's tasks, paid or not.
class DailyTaskGetRewardEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<DailyTaskGetRewardEventArgs>(); }
  int Id() const override { return EventId(); }

  int dailyTaskID = 0;
  int gameID = 0;

  static DailyTaskGetRewardEventArgs* Create(int dailyTaskID, int gameID) {
    auto* e = engine::ReferencePool::Acquire<DailyTaskGetRewardEventArgs>();
    e->dailyTaskID = dailyTaskID;
    e->gameID = gameID;
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main

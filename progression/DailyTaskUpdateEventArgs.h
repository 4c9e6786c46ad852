#pragma once
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

// Progress of one daily task (nothing fires it; the daily-task tab listens).
class DailyTaskUpdateEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<DailyTaskUpdateEventArgs>(); }
  int Id() const override { return EventId(); }

  int dailyTaskID = 0;
  int AddCount = 0;
  int TotalCount = 0;

  static DailyTaskUpdateEventArgs* Create(int dailyTaskID, int addCount, int totalCount) {
    auto* e = engine::ReferencePool::Acquire<DailyTaskUpdateEventArgs>();
    e->dailyTaskID = dailyTaskID;
    e->AddCount = addCount;
    e->TotalCount = totalCount;
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main

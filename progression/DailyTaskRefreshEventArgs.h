#pragma once
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

// The day's tasks changed: a replacement, or a new draw at midnight.
class DailyTaskRefreshEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<DailyTaskRefreshEventArgs>(); }
  int Id() const override { return EventId(); }

  static DailyTaskRefreshEventArgs* Create() { return engine::ReferencePool::Acquire<DailyTaskRefreshEventArgs>(); }
  void Clear() override {}
};

}  // namespace Vorn::Main

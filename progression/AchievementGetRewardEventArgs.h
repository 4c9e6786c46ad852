#pragma once
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

// A claim of one achievement (its id and game), or of everything (-1, -1).
class AchievementGetRewardEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<AchievementGetRewardEventArgs>(); }
  int Id() const override { return EventId(); }

  int achievementID = 0;
  int gameID = 0;

  static AchievementGetRewardEventArgs* Create(int achievementID, int gameID) {
    auto* e = engine::ReferencePool::Acquire<AchievementGetRewardEventArgs>();
    e->achievementID = achievementID;
    e->gameID = gameID;
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main

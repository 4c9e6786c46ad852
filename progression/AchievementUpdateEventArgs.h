/*
 * Carries a progress step for an achievement, with the difficulty, model and limit it is to be
 * filtered by, in an event object taken from the reference pool. Clear leaves old values in place,
 * so a newly added field must also be set in the five-argument Create.
 */
#pragma once
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

// Progress for one achievement from another component, filtered as a match's progress is.
class AchievementUpdateEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<AchievementUpdateEventArgs>(); }
  int Id() const override { return EventId(); }

  int AchievementID = 0;
  int AddCount = 0;
  int LimitValue = 0;
  int GameDifficulty = 0;
  int GameModel = 0;

  static AchievementUpdateEventArgs* Create(int achievementID, int addCount, int gameDifficulty, int gameModel,
                                            int limit) {
    auto* e = engine::ReferencePool::Acquire<AchievementUpdateEventArgs>();
    e->AchievementID = achievementID;
    e->AddCount = addCount;
    e->GameDifficulty = gameDifficulty;
    e->GameModel = gameModel;
    e->LimitValue = limit;
    return e;
  }
  // Passes -1 as both difficulty and model, for progress tied to neither.
  static AchievementUpdateEventArgs* Create(int achievementID, int addCount, int limit) {
    return Create(achievementID, addCount, -1, -1, limit);
  }
  // Every Create sets every field.
  void Clear() override {}
};

}  // namespace Vorn::Main

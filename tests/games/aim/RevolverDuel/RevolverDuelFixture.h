#pragma once
// A headless RevolverDuel match: the framework components the match flow reaches, the game's
// templates and tuning from the data folder, a recording progression layer, and helpers to enter
// a match, advance game time and tap seats through the running manager.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/app/BaseComponent.h"
#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/core/Engine.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"
#include "match/GamingComponent.h"
#include "match/IMatchProgression.h"
#include "match/MatchContext.h"

namespace Vorn::Main {

struct RecordingProgression : IMatchProgression {
  std::vector<UpdateList> achievementUpdates, dailyTaskUpdates;
  std::map<int, int> achievementLimits;
  void UpdateAchievementData(const UpdateList& u, int, int) override { achievementUpdates.push_back(u); }
  void UpdateDailyTaskData(const UpdateList& u, int, int) override { dailyTaskUpdates.push_back(u); }
  int GetAchievementLimit(int id) override {
    auto it = achievementLimits.find(id);
    return it == achievementLimits.end() ? INT_MAX : it->second;
  }
};

class RevolverDuelFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Enters RevolverDuel with `computers` computer seats of difficulty `ai` and runs the countdown,
  // so the match is running on return.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0);
  // Advances frames until `seconds` of game time have passed since the match start.
  void StepToMatchTime(double seconds);
  double MatchTime() const;
  RevolverDuelManager* manager() const { return RevolverDuelManager::Instance(); }
  RevolverDuelPlayerEntity* Player(int seat) const { return manager()->GetPlayer(seat); }
  void Tap(int seat) { MatchContext::Gaming->curGameManager->OnPlayerTouchDown(seat); }
  // Events delivered so far, as "seat,value" (bullet counts) and end teams.
  std::vector<std::pair<int, int>> countEvents;
  std::vector<int> endTeams;
  std::vector<int> sounds;

  engine::Engine eng{engine::Engine::Options{7, 1.0 / 60.0}};
  engine::EventComponent* events = nullptr;
  engine::EntityComponent* entities = nullptr;
  engine::UIComponent* ui = nullptr;
  engine::SettingComponent* settings = nullptr;
  GamingComponent* gaming = nullptr;
  RecordingProgression progression;

 private:
  void OnCount(void* sender, const engine::GameEventArgs& e);
  void OnEnd(void* sender, const engine::GameEventArgs& e);
};

}  // namespace Vorn::Main

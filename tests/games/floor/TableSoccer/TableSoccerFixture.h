#pragma once
// TableSoccer on the game fixture: the game's templates and tuning from the data folder, score and
// end events as they are delivered, the game's pieces by seat and the seats' real sticks.
#include <utility>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Transform.h"
#include "games/floor/TableSoccer/TableSoccerAI.h"
#include "games/floor/TableSoccer/TableSoccerBallEntity.h"
#include "games/floor/TableSoccer/TableSoccerManager.h"
#include "games/floor/TableSoccer/TableSoccerPlayerEntity.h"
#include "games/floor/TableSoccer/TableSoccerTemplates.h"
#include "games/floor/TableSoccer/TableSoccerTuning.h"
#include "match/controller/ControllerScriptVerbs.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class TableSoccerFixture : public GameFixture {
 protected:
  TableSoccerFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    RegisterGame();
    OnEvent<ScoreChangeEventArgs>(
        [this](const ScoreChangeEventArgs& e) { scoreEvents.emplace_back(e.playerIndex, e.score); });
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs&) { endTimes.push_back(MatchTime()); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    TableSoccerTemplates::Unregister();
  }
  // The packaged tuning; a test may register its own before it starts a match.
  virtual void RegisterGame() { TableSoccerTemplates::Register(); }

  // Enters TableSoccer and runs the countdown, so play is running on return and the pieces have
  // heard of it.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::TableSoccer, mode, ai, computers));
    eng.Step();  // the start event reaches the paddles and balls
  }
  TableSoccerManager* manager() const { return TableSoccerManager::Instance(); }
  TableSoccerPlayerEntity* Paddle(int seat) const { return manager()->GetPlayer(seat); }
  TableSoccerBallEntity* Ball(int seat) const { return manager()->GetBall(seat); }
  float RailX(int seat) const { return Paddle(seat)->transform()->localPosition().x; }
  void SetRailX(int seat, float x) { Paddle(seat)->transform()->SetLocalPosition({x, 0, 0}); }
  // Every ball stopped where it is, so a test moves only the ones it needs.
  void HoldBalls() {
    for (const auto& [seat, ball] : manager()->balls()) ball->isGaming = false;
  }

  // A human seat's on-screen stick, held at (x, y) of its radius, or let go.
  bool Hold(int seat, float x, float y) { return ControllerScriptVerbs::Stick(seat, x, y); }
  bool Let(int seat) { return ControllerScriptVerbs::Release(seat); }

  std::vector<std::pair<int, int>> scoreEvents;
  std::vector<double> endTimes;
};

}  // namespace Vorn::Main

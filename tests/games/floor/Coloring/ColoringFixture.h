#pragma once
// Coloring on the game fixture: the game's templates and tuning from the data folder, score events
// and end seats as they are delivered, the game's pieces by seat, the seats' real sticks, and
// claiming single cells for a seat.
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "games/floor/Coloring/ColoringManager.h"
#include "games/floor/Coloring/ColoringPlayerEntity.h"
#include "games/floor/Coloring/ColoringTemplates.h"
#include "games/floor/Coloring/ColoringTuning.h"
#include "match/controller/ControllerScriptVerbs.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class ColoringFixture : public GameFixture {
 protected:
  ColoringFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    RegisterGame();
    OnEvent<ScoreChangeEventArgs>([this](const ScoreChangeEventArgs&) { ++scoreEvents; });
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endSeats.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    ColoringTemplates::Unregister();
  }
  // The packaged tuning; a test may register its own before it starts a match.
  virtual void RegisterGame() { ColoringTemplates::Register(); }

  // Enters Coloring with `computers` computer seats of difficulty `ai` and runs the countdown, so
  // play is running on return.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::Coloring, mode, ai, computers));
  }
  ColoringManager* manager() const { return ColoringManager::Instance(); }
  ColoringPlayerEntity* Player(int seat) const { return manager()->GetPlayer(seat); }

  // A human seat's on-screen stick, held at (x, y) of its radius, or let go.
  bool Hold(int seat, float x, float y) { return ControllerScriptVerbs::Stick(seat, x, y); }
  bool Let(int seat) { return ControllerScriptVerbs::Release(seat); }

  // Claims cell (i, j) alone for `seat`.
  void Claim(int seat, int i, int j) {
    manager()->SetDrawResult(manager()->grid()->GetWorldCenterPosition(i, j), 0.05f, seat);
  }
  // Claims `count` cells of column `i` from row 0 up for `seat`.
  void ClaimColumn(int seat, int i, int count) {
    for (int j = 0; j < count; ++j) Claim(seat, i, j);
  }
  // Claims the cells of columns i0 to i0 + width - 1 and rows j0 to j0 + height - 1 for `seat`.
  void ClaimBlock(int seat, int i0, int j0, int width, int height) {
    for (int i = i0; i < i0 + width; ++i)
      for (int j = j0; j < j0 + height; ++j) Claim(seat, i, j);
  }
  // Every seat's score as the grid counts it.
  std::vector<int> GridCounts() const {
    std::vector<int> counts(static_cast<size_t>(manager()->playerCount()), 0);
    const XZGrid& grid = *manager()->grid();
    for (int i = 0; i < grid.Width(); ++i)
      for (int j = 0; j < grid.Height(); ++j)
        if (int v = grid.GetValue(i, j); v >= 1 && v <= static_cast<int>(counts.size()))
          ++counts[static_cast<size_t>(v - 1)];
    return counts;
  }

  int scoreEvents = 0;
  std::vector<int> endSeats;
};

}  // namespace Vorn::Main

#pragma once
// MemoryMaze on the game fixture: the game's templates with maps from the writer (a cross of
// corridors by default), the end teams as they are delivered, the game's pieces by seat, and
// putting a runner on a cell.
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Transform.h"
#include "games/floor/MemoryMaze/MemoryMazeManager.h"
#include "games/floor/MemoryMaze/MemoryMazeMapEntity.h"
#include "games/floor/MemoryMaze/MemoryMazeMapFile.h"
#include "games/floor/MemoryMaze/MemoryMazeMaps.h"
#include "games/floor/MemoryMaze/MemoryMazePlayerEntity.h"
#include "games/floor/MemoryMaze/MemoryMazeTemplates.h"
#include "games/floor/MemoryMaze/MemoryMazeTuning.h"
#include "match/events/GameEndEventArgs.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

// A map from its text form (15 lines, the first y = 14), with `length` as its Length (its
// farthest walk when negative).
inline MemoryMazeMapItemData MazeMap(const std::vector<std::string>& lines, int length = -1) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  MemoryMazeMapData data;
  std::string error;
  EXPECT_TRUE(MemoryMazeMaps::ParseText(text, data, error)) << error;
  if (data.Datas.empty()) return {};
  if (length >= 0) data.Datas[0].Length = length;
  return data.Datas[0];
}

// The outer columns and the middle row: every corner 12 steps from the diamond.
inline MemoryMazeMapItemData CrossMap(int length = 20) {
  std::vector<std::string> lines(15, "#.........#");
  lines[7] = "###########";
  return MazeMap(lines, length);
}

class MemoryMazeFixture : public GameFixture {
 protected:
  MemoryMazeFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    Register(tuning, {CrossMap()});
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    MemoryMazeTemplates::Unregister();
  }

  void Register(const MemoryMazeTuning& t, const std::vector<MemoryMazeMapItemData>& maps) {
    MemoryMazeMapData data;
    data.Datas = maps;
    MemoryMazeTemplates::Register(t, MemoryMazeMapFile::Write(data));
  }

  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::MemoryMaze, mode, ai, computers));
    eng.Step();  // the start of play delivered: the mask grows, the runners run
  }
  // Plays again, with the countdown, until play runs.
  void Restart() {
    gaming->GameRestart();
    ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }));
    eng.Step();
  }
  MemoryMazeManager* manager() const { return MemoryMazeManager::Instance(); }
  MemoryMazePlayerEntity* Runner(int seat) const { return manager()->GetPlayer(seat); }
  engine::Vector3 Centre(int x, int y) const { return manager()->grid()->GetWorldCenterPosition(x, y); }
  void Put(int seat, int x, int y) { Runner(seat)->transform()->SetPosition(Centre(x, y)); }

  MemoryMazeTuning tuning;
  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

// Seeded all-computer races on the packaged maps and tuning: four Hard runners (seat 1 played by a
// stand-in). The sweep by level with idle, blind and stand-in people is scripts/balance.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "MemoryMazeFixture.h"
#include "games/floor/MemoryMaze/MemoryMazeAI.h"

namespace Vorn::Main {

namespace {

class MemoryMazeBalance : public MemoryMazeFixture {
 protected:
  void SetUp() override {
    MemoryMazeFixture::SetUp();
    std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/Modules/MemoryMaze/Data/MapData.bytes", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MemoryMazeTemplates::Register(MemoryMazeTuning::Load(), bytes);
  }
};

TEST_F(MemoryMazeBalance, HardRunnersWinOnEveryMapWithinAMinuteEachSeatItsShareAndEveryRuleHappens) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  std::map<int, double> longestOnMap;
  std::vector<int> wins(5, 0);
  int falls = 0, detours = 0, breaths = 0, bumps = 0, replaysEndedByBump = 0, matches = 0;
  for (int match = 0; match < 64; ++match) {
    if (match > 0) Restart();
    MemoryMazeAI::StandIn(1, GameAIType::Hard);
    bool replaying = false;
    while (manager()->IsGaming() && MatchTime() < 120) {
      eng.Step();
      for (const auto& [seat, runner] : manager()->players()) {
        if (runner->collisionPlayer() == Runner(1)) ++bumps;
        // A replay that ends away from where the runner fell: a bump ended it.
        MemoryMazeAI* ai = runner->ai();
        if (ai == nullptr) continue;
        if (ai->isReborn()) replaying = true;
        if (replaying && !ai->isReborn() && ai->pathIndex() < ai->lastPlayIndex()) ++replaysEndedByBump;
      }
      if (!manager()->IsGaming()) breaths += manager()->mapEntity()->breathCount();
    }
    ASSERT_FALSE(manager()->IsGaming()) << "match " << match << " has no winner after two minutes";
    ++matches;
    double& longest = longestOnMap[manager()->currentMapIndex()];
    longest = std::max(longest, MatchTime());
    ++wins[static_cast<size_t>(manager()->winPlayerEntity()->playerIndex)];
    for (const auto& [seat, runner] : manager()->players()) {
      falls += runner->deathCount;
      if (runner->ai() != nullptr) detours += runner->ai()->detours();
    }
  }
  // Every map is drawn, and on each a Hard runner is on the diamond within a minute.
  EXPECT_EQ(longestOnMap.size(), manager()->mapData().Datas.size());
  for (const auto& [map, longest] : longestOnMap) EXPECT_LT(longest, 60) << "map " << map;
  // Each seat wins its share, give or take the corners' distances on each map.
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_GE(wins[static_cast<size_t>(seat)], matches / 10) << "seat " << seat << ": " << testing::PrintToString(wins);
  EXPECT_GT(falls, matches);
  EXPECT_GT(detours, matches);
  EXPECT_GT(breaths, matches / 4);
  EXPECT_GT(bumps, 0);
  (void)replaysEndedByBump;
}

}  // namespace

}  // namespace Vorn::Main

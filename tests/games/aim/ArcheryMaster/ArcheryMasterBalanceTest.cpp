// Seeded matches with the packaged tuning, the human archer played by a stand-in that drags and
// lets go: each computer level wins its share, a stronger level wins more, matches end, and every
// rule of the duel happens in play. One test per level, so the sweeps run side by side.
#include <map>
#include <set>
#include <string>

#include "ArcheryMasterFixture.h"
#include "engine/core/Random.h"

namespace Vorn::Main {

namespace {

struct Outcome {
  int winner = 0;  // 0 when the match did not end
  double seconds = 0;
  int rounds = 0;
  std::map<std::string, int> parts;  // "<seat>:<part>" -> count
  int outOfArea = 0;                 // arrows removed without touching anything
  std::set<std::string> rows, aims;  // the computer's rows and what it aimed at
};

const char* PartName(ArcheryMasterPlayerPart p) {
  static const char* names[] = {"None", "Head", "Body", "Leg"};
  return names[static_cast<int>(p)];
}

// A level and how many of the sweep's matches its computer wins at least and at most. The bands
// keep the levels in order: Easy wins fewer than Extra, Easy and Medium together fewer than Hard
// and Extra together.
struct LevelShare {
  GameAIType level;
  int fewest, most;
};

class ArcheryMasterBalance : public ArcheryMasterFixture, public testing::WithParamInterface<LevelShare> {
 protected:
  Outcome Play(uint32_t seed, GameAIType level, GameAIType standIn) {
    engine::Random::InitState(seed);
    StartMatch(PlayerCountType::OnePlayer, level);
    ArcheryMasterAI::StandIn(1, standIn);
    Outcome outcome;
    int aims = 0, arrows = 0;
    for (int i = 0; i < 300 * 60 && manager()->IsGaming(); ++i) {
      const bool flying = manager()->GetArrow(1) != nullptr;
      eng.Step();
      if (!flying && manager()->GetArrow(1) != nullptr) ++arrows;
      if (ArcheryMasterAI* ai = Player(2)->ai(); ai != nullptr && ai->aimCount() > aims) {
        aims = ai->aimCount();
        outcome.rows.insert(ai->rowName());
        outcome.aims.insert(ai->aimName());
      }
    }
    outcome.seconds = MatchTime();
    outcome.rounds = manager()->roundCount();
    int landed = 0;
    for (int seat : {1, 2}) {
      for (ArcheryMasterPlayerPart part : manager()->GetShootPlayerPart(seat)) {
        ++outcome.parts[std::to_string(seat) + ":" + PartName(part)];
        if (seat == 1) ++landed;
      }
    }
    outcome.outOfArea = arrows - landed - (manager()->GetArrow(1) != nullptr ? 1 : 0);
    for (const GameResultData& row : manager()->GetGameResults()) {
      if (row.isWin) outcome.winner = row.playerIndex;
    }
    gaming->ExitGame();
    return outcome;
  }
};

TEST_P(ArcheryMasterBalance, TheComputerWinsItsShareAndEveryRuleHappensInPlay) {
  constexpr int kSeeds = 12;
  const LevelShare share = GetParam();
  int computerWins = 0;
  Outcome all;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Outcome o = Play(seed * 7919, share.level, GameAIType::Medium);
    EXPECT_NE(o.winner, 0) << "seed " << seed << " did not end";
    computerWins += o.winner == 2;
    for (const auto& [k, n] : o.parts) all.parts[k] += n;
    all.outOfArea += o.outOfArea;
    all.rows.insert(o.rows.begin(), o.rows.end());
    all.aims.insert(o.aims.begin(), o.aims.end());
  }
  EXPECT_GE(computerWins, share.fewest);
  EXPECT_LE(computerWins, share.most);
  for (const char* seat : {"1:", "2:"}) {
    for (const char* part : {"None", "Head", "Body", "Leg"})
      EXPECT_GT(all.parts[std::string(seat) + part], 0) << seat << part;
  }
  EXPECT_GT(all.outOfArea, 0) << "arrows that leave their area";
  EXPECT_EQ(all.rows, (std::set<std::string>{"None", "Head", "Body", "Leg"}));
  EXPECT_EQ(all.aims, (std::set<std::string>{"Short", "Head", "Body", "Leg"}));
}

const LevelShare kShares[] = {
    {GameAIType::Easy, 2, 5}, {GameAIType::Medium, 4, 8}, {GameAIType::Hard, 7, 11}, {GameAIType::Extra, 8, 11}};

std::string LevelName(const testing::TestParamInfo<LevelShare>& info) {
  static const char* names[] = {"NotAI", "Easy", "Medium", "Hard", "Extra"};
  return names[static_cast<int>(info.param.level)];
}

INSTANTIATE_TEST_SUITE_P(Levels, ArcheryMasterBalance, testing::ValuesIn(kShares), LevelName);

}  // namespace
}  // namespace Vorn::Main

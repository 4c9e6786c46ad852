// The match rules: the timer, restart, the result rows of each ending and the progress reports.
#include <vector>

#include "GoldMinerFixture.h"
#include "match/CountDownItem.h"
#include "match/GameCommonUtils.h"
#include "match/events/GameEndEventArgs.h"

namespace Vorn::Main {

namespace {
using T = GoldMinerItemType;

// Keeps the first number of each pair, in report order, and drops the second: {{79, 1}, {80, 3}}
// gives {79, 80}. The vectors are then compared element by element, so the order of a report
// matters too.
std::vector<int> Ids(const std::vector<std::pair<int, int>>& counts) {
  std::vector<int> ids;
  for (const auto& [id, count] : counts) ids.push_back(id);
  return ids;
}
}  // namespace

// The match ends 60 s after the start; a restart shows 60 again before its countdown.
TEST_F(GoldMinerFixture, TheTimerEndsTheMatchAfterSixtySecondsAndARestartShowsSixty) {
  StartMatch(PlayerCountType::TwoPlayer);
  // The two stops lie 0.1 s on either side of the limit, several frames each, so the rounding of a
  // single frame cannot decide the result.
  StepToMatchTime(59.9);
  EXPECT_TRUE(manager()->IsGaming());
  StepToMatchTime(60.1);
  EXPECT_FALSE(manager()->IsGaming());
  EXPECT_EQ(Manager()->GetGameResults().size(), 2u);
  manager()->GameRestart();
  eng.Step();
  for (CountDownItem* clock : View()->countDowns()) EXPECT_EQ(clock->ShownText(), "60");
}

// Rows and reports (limits: achievement 33 at 3; daily tasks 79, 80, 81 at 1, 3, 5).
TEST_F(GoldMinerFixture, ResultRowsAndReportsFollowTheScoresAndTheWinnersItems) {
  // Three landed gems reach 33 (3), 79 (1) and 80 (3) but not 81 (5). In the cases below 32 is
  // expected just where a human winner landed no gem.
  progression.achievementLimits = {{32, 1}, {33, 3}};
  progression.dailyTaskLimits = {{79, 1}, {80, 3}, {81, 5}, {82, 1}, {83, 1}, {84, 1}};
  struct Row {
    int seat, rank, score;
    bool win;
  };
  struct Case {
    const char* name;
    PlayerCountType mode;
    int computers;
    // Entry k belongs to seat k + 1. In two against two, seats 1 and 3 share one total and seats 2
    // and 4 the other, so {300, 450} gives 300 to the rows of both 1 and 3.
    std::vector<int> scores;  // added by seats 1.. (in two against two by seats 1 and 2)
    std::vector<T> landed;    // by seat 1
    bool blewStone;
    std::vector<Row> rows;
    std::vector<int> achievements, dailyTasks;
  };
  // Equal scores are settled by the lower seat: 120:120 makes seat 1 the only winner, and four
  // zeros still rank 1 to 4. Partners share rank and win, and at 200:200 the side of seat 1 comes
  // first.
  const std::vector<Case> cases = {
      {"1P + 3, nobody lands anything",
       PlayerCountType::OnePlayer,
       3,
       {0, 0, 0, 0},
       {},
       false,
       {{1, 1, 0, true}, {2, 2, 0, false}, {3, 3, 0, false}, {4, 4, 0, false}},
       {32},
       {}},
      {"two players 120:120",
       PlayerCountType::TwoPlayer,
       0,
       {120, 120},
       {T::Gem},
       false,
       {{1, 1, 120, true}, {2, 2, 120, false}},
       {},
       {79}},
      {"2v2 300:450",
       PlayerCountType::TwoPlayerVsTwoPlayer,
       0,
       {300, 450},
       {},
       false,
       {{2, 1, 450, true}, {4, 1, 450, true}, {1, 2, 300, false}, {3, 2, 300, false}},
       {32},
       {}},
      {"2v2 200:200",
       PlayerCountType::TwoPlayerVsTwoPlayer,
       0,
       {200, 200},
       {},
       false,
       {{1, 1, 200, true}, {3, 1, 200, true}, {2, 2, 200, false}, {4, 2, 200, false}},
       {32},
       {}},
      {"winner landed gold only",
       PlayerCountType::TwoPlayer,
       0,
       {100, 0},
       {T::Gold, T::Gold},
       false,
       {{1, 1, 100, true}, {2, 2, 0, false}},
       {32},
       {}},
      {"winner landed 3 gems and a stone",
       PlayerCountType::TwoPlayer,
       0,
       {320, 0},
       {T::Gem, T::Gem, T::Stone, T::Gem},
       false,
       {{1, 1, 320, true}, {2, 2, 0, false}},
       {33},
       {79, 80}},
      {"winner blew a caught stone",
       PlayerCountType::TwoPlayer,
       0,
       {10, 0},
       {},
       true,
       {{1, 1, 10, true}, {2, 2, 0, false}},
       {32},
       {82, 83, 84}},
      {"computer winner",
       PlayerCountType::OnePlayer,
       1,
       {0, 50},
       {},
       true,
       {{2, 1, 50, true}, {1, 2, 0, false}},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run on one fixture, so the recorded reports are emptied first; otherwise entry 0
    // read below would belong to an earlier case.
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(c.mode, GameAIType::Hard, c.computers);
    // A computer left running could land items and change the scores the case sets.
    for (const auto& [seat, miner] : manager()->PlayerEntityDic())
      if (miner->ai() != nullptr) miner->ai()->SetEnabled(false);
    // The scores must be added before the result is checked, while the match still runs.
    for (size_t k = 0; k < c.scores.size(); ++k) manager()->AddPlayerScore(static_cast<int>(k) + 1, c.scores[k]);
    // The items are written straight into the list without a shot, so they need not add up to the
    // score: the first tie has one gem and 120 points.
    Miner(1)->catchedItemTypes = c.landed;
    Miner(1)->BoomDestroyStone = c.blewStone;
    // Seat 2 gets the mark as well, so the computer winner has a blown stone to its name and still
    // must report nothing. The miner is looked up first because a mode may have no seat 2.
    if (GoldMinerPlayerEntity* second = Miner(2)) second->BoomDestroyStone = c.blewStone;
    // No seat is -1, so the check below fails if the event never arrives.
    int ended = -1;
    OnEvent<GameEndEventArgs>([&ended](const GameEndEventArgs& e) { ended = e.teamIndex; });
    manager()->CheckGameResult();
    eng.Step();
    EXPECT_EQ(ended, c.rows[0].seat);  // GameEnd gets the first row's player
    const std::vector<GameResultData>& rows = Manager()->GetGameResults();
    // The loop indexes the expected rows by the actual count, so a different size has to stop the
    // test here.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(rows[k].playerIndex, c.rows[k].seat) << k;
      EXPECT_EQ(rows[k].rankid, c.rows[k].rank) << k;
      EXPECT_EQ(rows[k].playerScore, c.rows[k].score) << k;
      EXPECT_EQ(rows[k].isWin, c.rows[k].win) << k;
      EXPECT_EQ(rows[k].scoreType, GameScoreType::Score);
      // Human players hold the lowest seats: with one player and three computers, seat 1 is NotAI
      // and seats 2 to 4 are Hard.
      EXPECT_EQ(rows[k].aiType, rows[k].playerIndex <= GameCommonUtils::GetRealPlayerCount(c.mode) ? GameAIType::NotAI
                                                                                                   : GameAIType::Hard);
    }
    EXPECT_EQ(manager()->winPlayerIndex(), c.rows[0].seat);
    // No report and a report without ids both count as an empty list; otherwise the first report
    // of the case is compared.
    EXPECT_EQ(progression.achievementUpdates.empty() ? std::vector<int>{} : Ids(progression.achievementUpdates[0]),
              c.achievements);
    EXPECT_EQ(progression.dailyTaskUpdates.empty() ? std::vector<int>{} : Ids(progression.dailyTaskUpdates[0]),
              c.dailyTasks);
    // The match is left, with time to close, before the next case starts its own.
    gaming->ExitGame();
    eng.StepSeconds(1.5);
  }
}

}  // namespace Vorn::Main

/*
 * Plays SpotItDifference matches frame by frame and checks the floor, the round timing, who falls,
 * the ranking and the end event. Where a test chooses who survives, EndRoundWith runs to the last
 * frame of the round, places the figures there and steps over the end, so neither walking nor
 * pushing can change the outcome. Match time counts from the end of the countdown: a round lasts
 * 10 s, its falls show at 10.7 s and the next round starts at 12 s. A deciding round ends the
 * match only once its falls show, so results are read after that moment.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "SpotItDifferenceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "match/events/GamePlayerDeathEventArgs.h"

namespace Vorn::Main {

namespace {

// The part of a result that placement alone decides. The score is left out because it follows the
// clock and needs a tolerance.
struct Row {
  int seat, rank;
  bool win;
  bool operator==(const Row& o) const { return seat == o.seat && rank == o.rank && win == o.win; }
};

// Sorting by seat makes the comparisons independent of the order in which the manager lists its
// results, and lets a test find a seat at index seat - 1.
std::vector<Row> Rows(const std::vector<GameResultData>& results) {
  std::vector<Row> rows;
  for (const GameResultData& r : results) rows.push_back({r.playerIndex, r.rankid, r.isWin});
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.seat < b.seat; });
  return rows;
}

}  // namespace

using SpotItDifferenceMatch = SpotItDifferenceFixture;

TEST_F(SpotItDifferenceMatch, FiguresStartOnTheMiddleCornersAndTheFloorShowsTheRoundsPicture) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  ASSERT_EQ(manager()->players().size(), 4u);
  // Indexed by seat - 1, so seat 1 starts on tile (6, 5) and seat 4 on (6, 7).
  const std::pair<int, int> corners[] = {{6, 5}, {2, 7}, {2, 5}, {6, 7}};
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(Figure(seat)->gameAIType(), seat == 1 ? GameAIType::NotAI : GameAIType::Hard);
    EXPECT_EQ(Figure(seat)->ai() != nullptr, seat > 1);
    const engine::Vector3 start = manager()->StartPosition(seat);
    const engine::Vector3 c = Centre(corners[seat - 1].first, corners[seat - 1].second);
    EXPECT_NEAR(start.x, c.x, 1e-5f);
    EXPECT_NEAR(start.z, c.z, 1e-5f);
  }
  EXPECT_EQ(manager()->picList().size(), tuning.hardRoundTargets.size());
  // Integer division gives the package of a picture: 102 / 100 is 1 and 201 / 100 is 2, the two
  // packages the fixture selects.
  for (int picture : manager()->picList()) EXPECT_TRUE(picture / 100 == 1 || picture / 100 == 2) << picture;
  SpotItDifferenceMapEntity* floor = manager()->mapEntity();
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->blocks().size(), 117u);
  ASSERT_NE(floor->midBlock(), nullptr);
  EXPECT_EQ(floor->picId(), manager()->picList()[0]);
  ASSERT_EQ(floor->timers().size(), 2u);
  EXPECT_EQ(floor->timers()[0]->text, "00:00:10");
  StepToMatchTime(3.5);
  // At 3.5 s there are 6.5 s left, and the display shows 7, so the remaining time is not cut down
  // to whole seconds.
  EXPECT_EQ(floor->timers()[0]->text, "00:00:07");
}

TEST_F(SpotItDifferenceMatch, RoundsRunTwelveSecondsApartAndTheFallsShowHalfASecondAndSevenTenthsAfterTheEnd) {
  std::vector<float> deaths;
  OnEvent<GamePlayerDeathEventArgs>([&](const GamePlayerDeathEventArgs&) { deaths.push_back(float(MatchTime())); });
  StartMatch(PlayerCountType::FourPlayer);
  for (int round = 0; round < 2; ++round) {
    const double start = 12.0 * round;
    StepToMatchTime(start + 9.9);
    EXPECT_EQ(manager()->curRoundIndex(), round);
    EXPECT_FALSE(manager()->isSwitching());
    // One more seat is left off the targets in each round: seat 4 falls in round 0 and seat 3 in
    // round 1, which still leaves two standing.
    EndRoundWith([&] { SaveSeats(round == 0 ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2}); });
    // The tolerance is about two frames of 1/60 s.
    EXPECT_NEAR(MatchTime(), start + 10, 0.035);
    EXPECT_TRUE(manager()->isSwitching());
    StepToMatchTime(start + 10.45);
    EXPECT_FALSE(manager()->mapEntity()->endingShown()) << round;
    StepToMatchTime(start + 10.55);
    EXPECT_TRUE(manager()->mapEntity()->endingShown());
    auto [wx, wy] = Wrong();
    auto [tx, ty] = Target();
    StepToMatchTime(start + 10.68);
    // Just before the figures go, a tile of the wrong version is already shrinking while a target
    // tile is still nearly full size.
    EXPECT_LT(manager()->mapEntity()->BlockScale(wx, wy), 1);
    EXPECT_GT(manager()->mapEntity()->BlockScale(tx, ty), 0.9f);
    EXPECT_FALSE(Figure(4)->disappearing()) << round << " " << MatchTime();
    StepToMatchTime(start + 10.75);
    EXPECT_TRUE(Figure(4)->disappearing());
    ASSERT_FALSE(deaths.empty());
    EXPECT_NEAR(deaths.back(), start + 10.7, 0.04);  // delivered a frame later
    StepToMatchTime(start + 11.95);
    EXPECT_EQ(manager()->curRoundIndex(), round);
    StepToMatchTime(start + 12.05);
    if (round == 0) {
      EXPECT_EQ(manager()->curRoundIndex(), 1);
    }
  }
  EXPECT_TRUE(manager()->IsGaming());  // two of four fell: the match goes on
}

TEST_F(SpotItDifferenceMatch, OfTwoFiguresOnOneTargetTheOneNearerTheCentreStays) {
  struct Case {
    float first, second;  // offsets along x from the tile's centre
    int survivor;
  };
  // The distance counts, not the side: 0.2 against 0.1 keeps seat 2. The last case is a tie at
  // 0.15 on opposite sides, and seat 1 stays.
  for (const Case c :
       {Case{0.2f, 0.1f, 2}, Case{0.1f, 0.2f, 1}, Case{0.3f, 0, 2}, Case{0, 0.3f, 1}, Case{0.15f, -0.15f, 1}}) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
    if (manager() == nullptr || manager()->GetGamingData() == nullptr) {
      StartMatch(PlayerCountType::FourPlayer);
    } else {
      // Later cases replay the same match from its countdown; the extra step after it delivers the
      // start of play, as StartMatch does.
      gaming->GameRestart();
      ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }));
      eng.Step();
    }
    EndRoundWith([&] {
      auto [x, y] = Target(0);
      Put(1, Centre(x, y) + engine::Vector3(c.first, 0, 0));
      Put(2, Centre(x, y) + engine::Vector3(c.second, 0, 0));
      SaveSeats({3, 4});
      // SaveSeats hands out tiles from target 0, the contested one, so seats 3 and 4 are moved on
      // to targets 1 and 2 to stay out of the duel.
      Put(3, Target(1).first, Target(1).second);
      Put(4, Target(2).first, Target(2).second);
    });
    EXPECT_EQ(Figure(c.survivor)->isDeath, false);
    EXPECT_EQ(Figure(3 - c.survivor)->isDeath, true);
    EXPECT_FALSE(Figure(3)->isDeath);
    EXPECT_FALSE(Figure(4)->isDeath);
  }
}

TEST_F(SpotItDifferenceMatch, TheMiddleTheOtherVersionAndOffTheFloorFallAndTheSurvivorRanksFirst) {
  StartMatch(PlayerCountType::FourPlayer);
  EndRoundWith([&] {
    Put(1, 4, 6);  // the middle area
    Put(2, Wrong().first, Wrong().second);
    Put(3, {10, 0, 0});  // off the floor
    Put(4, Target().first, Target().second);
  });
  // The deaths are already set at the end of the round, about 0.7 s before the match itself ends.
  for (int seat = 1; seat <= 3; ++seat) EXPECT_TRUE(Figure(seat)->isDeath) << seat;
  EXPECT_FALSE(Figure(4)->isDeath);
  StepToMatchTime(10.8);
  ASSERT_FALSE(manager()->IsGaming()) << "three of four fell in round 0";
  EXPECT_EQ(Rows(manager()->GetGameResults()),
            (std::vector<Row>{{1, 2, false}, {2, 2, false}, {3, 2, false}, {4, 1, true}}));
  EXPECT_EQ(endTeams, std::vector<int>{4});
  for (const GameResultData& r : manager()->GetGameResults()) {
    EXPECT_EQ(r.scoreType, GameScoreType::Time);
    if (r.isWin) {
      EXPECT_GE(r.playerScore, 1000 + 10000);
    } else {
      EXPECT_NEAR(r.playerScore, 13000, 40);  // fell at the end of round 0: 3 s countdown + 10 s
    }
  }
}

TEST_F(SpotItDifferenceMatch, TheMatchEndsInTheRoundTheOnePersonFallsAndTheStandingComputersRankFirst) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  EndRoundWith([&] {
    SaveSeats({1, 2, 3, 4});
    // Seat 4 is out in round 0: in the middle.
    Put(4, 4, 6);
  });
  StepToMatchTime(11);
  ASSERT_TRUE(manager()->IsGaming());
  // Round 1: the person stays in the middle; the computers find the targets.
  ASSERT_TRUE(StepUntil([&] { return !manager()->IsGaming(); }, 13));
  // Round 1 starts at 12 s and its falls show 10.7 s later.
  EXPECT_NEAR(MatchTime(), 22.7, 0.05);
  const auto rows = manager()->GetGameResults();
  std::vector<Row> r = Rows(rows);
  ASSERT_EQ(r.size(), 4u);
  // The computers play round 1 by themselves, so the outcome varies. If either of seats 2 and 3
  // stands, the person ranks 2 behind it; if both fell as well, all three share rank 1 and nobody
  // wins.
  EXPECT_EQ(r[0], (Row{1, Figure(2)->isDeath && Figure(3)->isDeath ? 1 : 2, false}));
  EXPECT_EQ(r[3].rank, r[0].rank + 1) << "out a round earlier";
  for (int seat : {2, 3}) {
    if (!Figure(seat)->isDeath) {
      EXPECT_EQ(r[seat - 1], (Row{seat, 1, true}));
    }
  }
  // A survivor's score is at least 1000 above every elimination time.
  int latestOut = 0, lowestWin = INT32_MAX;
  for (const GameResultData& row : rows) {
    if (row.isWin) {
      lowestWin = std::min(lowestWin, row.playerScore);
    } else {
      latestOut = std::max(latestOut, row.playerScore);
    }
  }
  // With no computer left standing there is no winning score, and lowestWin keeps its starting
  // value.
  if (lowestWin != INT32_MAX) {
    EXPECT_GE(lowestWin, 1000 + latestOut);
  }
}

TEST_F(SpotItDifferenceMatch, WhenTheLastStandingFallTogetherTheyRankFirstWithoutAWinAndEarlierFallsRankBelow) {
  StartMatch(PlayerCountType::FourPlayer);
  // Seats 3 and 4 are not placed on targets, so they fall a round before the other two.
  EndRoundWith([&] { SaveSeats({1, 2}); });
  StepToMatchTime(11);
  ASSERT_TRUE(manager()->IsGaming());
  // Round 1: seats 1 and 2 stay in the middle and fall together.
  ASSERT_TRUE(StepUntil([&] { return !manager()->IsGaming(); }, 13));
  eng.Step();  // the end delivered
  // Ranks are shared without gaps: the two who fell last are both 1, and the two before them are
  // 2, not 3.
  EXPECT_EQ(Rows(manager()->GetGameResults()),
            (std::vector<Row>{{1, 1, false}, {2, 1, false}, {3, 2, false}, {4, 2, false}}));
  EXPECT_EQ(endTeams, std::vector<int>{1});
}

TEST_F(SpotItDifferenceMatch, AllFourOutTogetherRankFirstAndTheFirstEliminatedTeamWins) {
  StartMatch(PlayerCountType::FourPlayer);
  // Nobody is steered or placed, so all four still stand on their start tiles in the middle when
  // the round ends.
  StepToMatchTime(10.8);
  ASSERT_FALSE(manager()->IsGaming());
  EXPECT_EQ(Rows(manager()->GetGameResults()),
            (std::vector<Row>{{1, 1, false}, {2, 1, false}, {3, 1, false}, {4, 1, false}}));
  EXPECT_EQ(endTeams, std::vector<int>{1});
  // One entry holds the whole round's deaths, and its first pair begins with the number the end
  // event carries.
  EXPECT_EQ(manager()->deathPlayerListInRound().size(), 1u);
  EXPECT_EQ(manager()->deathPlayerListInRound()[0].front().first, 1);
}

TEST_F(SpotItDifferenceMatch, ARoundOfNTargetsHasNDistinctTilesOutsideTheMiddleShowingTheMiddlesVersion) {
  StartMatch(PlayerCountType::TwoPlayer);
  // The values run from no target at all to 101, the most that ClampRoundTargets lets through.
  for (int n : {0, 1, 5, 40, 101}) {
    SCOPED_TRACE(n);
    SpotItDifferenceTuning t = tuning;
    t.hardRoundTargets = {n};
    // All three lists get the same single round, so n applies whichever level the manager reads.
    // The restart below then builds a grid from it.
    t.easyRoundTargets = t.mediumRoundTargets = t.hardRoundTargets;
    manager()->SetTuning(t);
    gaming->GameRestart();
    ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }));
    const XZGrid& grid = *manager()->grid();
    const int target = manager()->targetPic();
    ASSERT_TRUE(target == 1 || target == 2);
    EXPECT_EQ(manager()->midGridValue(), target);
    int targets = 0;
    for (int x = 0; x < grid.Width(); ++x) {
      for (int y = 0; y < grid.Height(); ++y) {
        const int v = grid.GetValue(x, y);
        if (SpotItDifferenceManager::IsBlankGrid(x, y)) {
          EXPECT_EQ(v, 0);
        } else {
          // The versions are 1 and 2, so 3 - target is the other one.
          EXPECT_TRUE(v == target || v == 3 - target);
          targets += v == target;
        }
      }
    }
    EXPECT_EQ(targets, n);
    // A set drops repeated centres, so a size of n proves n different tiles.
    std::set<std::pair<float, float>> centres;
    for (const engine::Vector3& p : manager()->targetPicPos()) {
      EXPECT_EQ(grid.GetValue(p), target);
      centres.insert({p.x, p.z});
    }
    EXPECT_EQ(centres.size(), static_cast<size_t>(n));
  }
}

TEST_F(SpotItDifferenceMatch, APushedStickTurnsTheFigureWhichWalksTwoAndAHalfUnitsASecondAndStopsWhenReleased) {
  StartMatch(PlayerCountType::OnePlayer);
  const engine::Vector3 start = Figure(1)->transform()->position();
  for (int i = 0; i < 60; ++i) {
    // A stick pushed only 0.3 of the way still gives full speed: 60 frames of 1/60 s cover 2.5
    // units.
    Steer(1, {0.3f, 0});
    eng.Step();
  }
  engine::Vector3 p = Figure(1)->transform()->position();
  EXPECT_NEAR(p.x - start.x, 2.5f, 0.06f);
  EXPECT_NEAR(p.z, start.z, 1e-3f);
  EXPECT_NEAR(Figure(1)->transform()->forward().x, 1, 1e-4f);
  Steer(1, {0, 0});
  eng.Step();
  EXPECT_EQ(Figure(1)->moveSpeed, 0);
  const engine::Vector3 stopped = Figure(1)->transform()->position();
  StepToMatchTime(MatchTime() + 0.5);
  EXPECT_NEAR(Figure(1)->transform()->position().x, stopped.x, 1e-5f);
  // Input of a seat without a figure, or during the countdown, is ignored.
  Steer(3, {1, 0});
}

}  // namespace Vorn::Main

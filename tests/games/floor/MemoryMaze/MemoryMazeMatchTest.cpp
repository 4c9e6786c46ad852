/*
 * Plays whole matches through the fixture and checks falls, rebirth, winning, ranking, the floor
 * mask, bumps, achievements, daily tasks and the computer runners. Most tests place runners
 * straight onto cells with Put and step a frame, because the manager judges positions during the
 * step; putting a runner on the diamond cell (5, 7) is the usual way to end a match. Unless a test
 * registers other maps, play is on the cross map, whose Length of 20 is the base of the expected
 * scores. Tests that play several rounds go through Restart and stop the computer runners again
 * where these could disturb the case.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "MemoryMazeFixture.h"
#include "engine/app/ProcedureFsm.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "games/floor/MemoryMaze/MemoryMazeAI.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"

namespace Vorn::Main {

namespace {

// The part of a match result the tests compare, with equality over all four fields.
struct Row {
  int seat, rank, score;
  bool win;
  bool operator==(const Row& o) const { return seat == o.seat && rank == o.rank && score == o.score && win == o.win; }
};

std::vector<Row> Rows(const std::vector<GameResultData>& results) {
  std::vector<Row> rows;
  for (const GameResultData& r : results) rows.push_back({r.playerIndex, r.rankid, r.playerScore, r.isWin});
  // Results are put in seat order, so with all four seats present seat n is at index n - 1,
  // whatever order the ranking gave.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.seat < b.seat; });
  return rows;
}

// The ids counted by the last match's hand-over, in id order.
std::vector<int> Ids(const std::vector<IMatchProgression::UpdateList>& updates) {
  // Only the newest list is read. A match that hands over nothing would leave the list of an
  // earlier one on top, which is why some callers compare the size before and after.
  std::vector<int> ids;
  if (!updates.empty())
    for (const auto& [id, count] : updates.back()) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

TEST_F(MemoryMazeFixture, RunnersStartInTheirCornersOnTheDrawnMapAndTheFloorShowsItsTiles) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  ASSERT_EQ(manager()->players().size(), 4u);
  for (int seat = 1; seat <= 4; ++seat) {
    const MemoryMazeCell c = MemoryMazeMaps::StartCells[static_cast<size_t>(seat - 1)];
    EXPECT_EQ(Runner(seat)->playerIndex, seat);
    EXPECT_EQ(Runner(seat)->aitype, seat == 1 ? GameAIType::NotAI : GameAIType::Hard);
    EXPECT_EQ(Runner(seat)->ai() != nullptr, seat > 1);
    int x = 0, y = 0;
    // The start position goes back through the grid to a cell, which checks the world placement
    // and the cell table together.
    manager()->grid()->GetIndex(manager()->StartPosition(seat), x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  MemoryMazeMapEntity* floor = manager()->mapEntity();
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->floorTiles().size(), 165u);
  // Column 0 is a corridor of the cross, while (3, 3) lies in the hole between the corridors.
  EXPECT_TRUE(floor->TileShown(0, 3));
  EXPECT_FALSE(floor->TileShown(3, 3));
  const engine::Vector3 diamond = floor->diamond()->position();
  EXPECT_NEAR(diamond.x, Centre(5, 7).x, 1e-4f);
  EXPECT_NEAR(diamond.z, Centre(5, 7).z, 1e-4f);
  EXPECT_EQ(manager()->currentMapData().Length, 20);
}

TEST_F(MemoryMazeFixture, AFileWithOneMapPlaysItInEveryMatch) {
  StartMatch(PlayerCountType::TwoPlayer, GameAIType::Easy, 2);
  for (int match = 0; match < 4; ++match) {
    if (match > 0) {
      Restart();
    }
    EXPECT_EQ(manager()->currentMapIndex(), 0);
    EXPECT_EQ(manager()->grid()->GetValue(5, 7), 1);
    EXPECT_EQ(manager()->grid()->GetValue(4, 6), 0);
    // Winning at once ends the round, so the next pass can restart from a finished match.
    Put(1, 5, 7);
    eng.Step();
    EXPECT_FALSE(manager()->IsGaming());
  }
}

TEST_F(MemoryMazeFixture, ARunnerOffTheTilesFallsAndIsBackInItsCornerOneSecondLaterBlinking) {
  StartMatch(PlayerCountType::FourPlayer);
  // Leaving the grid's rectangle is a fall, as a hole is.
  const XZGrid& grid = *manager()->grid();
  // The grid has 11 columns, so this is the outer side of column 10. The edge itself still belongs
  // to the grid, and the step of 1e-3 beyond it is what makes the runner fall.
  const engine::Vector3 edge{grid.OriginPosition().x + grid.CellSize() * 11, 0, Centre(10, 0).z};
  EXPECT_TRUE(grid.Contains(edge));
  Runner(1)->transform()->SetPosition(edge + engine::Vector3(1e-3f, 0, 0));
  eng.Step();
  EXPECT_TRUE(Runner(1)->isDeath);
  EXPECT_EQ(Runner(1)->deathCount, 1);
  // Steering a fallen runner does nothing.
  const engine::Quaternion turned = Runner(1)->transform()->rotation();
  Steer(1, {0, 1});
  EXPECT_EQ(Runner(1)->transform()->rotation(), turned);
  const float fell = engine::Time::time();
  ASSERT_TRUE(StepUntil([this] { return !Runner(1)->isDeath; }, 2));
  // The tolerance leaves room for one frame of 1/60 s, since the rebirth can only be seen at a
  // frame's end.
  EXPECT_NEAR(engine::Time::time() - fell, 1.0f, 0.02f);
  EXPECT_NEAR(Runner(1)->transform()->position().x, Centre(10, 0).x, 1e-4f);
  EXPECT_EQ(Runner(1)->transform()->localScale().x, 1);
  bool hidden = false;
  // Blinking is sampled before each of the 60 steps: the figure must be hidden at least once in
  // that second and be visible again after it.
  for (int frame = 0; frame < 60; ++frame, eng.Step()) hidden = hidden || !Runner(1)->figureShown();
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(Runner(1)->figureShown());
  // A hole inside the grid, and a second fall: two falls, and a new match counts from 0.
  Put(1, 9, 0);
  eng.Step();
  EXPECT_EQ(Runner(1)->deathCount, 2);
  // Seat 2 wins to finish the match. The count of seat 1 is then read straight after GameRestart,
  // with no step between, so the reset must happen in that call.
  Put(2, 5, 7);
  eng.Step();
  gaming->GameRestart();
  EXPECT_EQ(Runner(1)->deathCount, 0);
}

TEST_F(MemoryMazeFixture, TwoRunnersInTheDiamondCellInOneFrameTheLowerSeatWinsAndTheMatchEndsOnce) {
  StartMatch(PlayerCountType::FourPlayer);
  // Seat 3 is placed first on purpose: the win must go by seat number, not by who was put there
  // earlier.
  Put(3, 5, 7);
  Put(2, 5, 7);
  eng.Step();
  // Both runners stay in the diamond cell for these frames, so an end raised again while they
  // stand there would add a second entry to endTeams.
  for (int frame = 0; frame < 30; ++frame) eng.Step();
  ASSERT_EQ(endTeams.size(), 1u);
  EXPECT_EQ(manager()->winPlayerEntity(), Runner(2));
  EXPECT_EQ(Rows(Manager()->GetGameResults())[1], (Row{2, 1, 20, true}));
  for (int seat = 1; seat <= 4; ++seat) EXPECT_TRUE(Runner(seat)->isStop());
}

TEST_F(MemoryMazeFixture, LosersRankByTheStepsTheyGotNearerWithEqualStepsSharingARankAndTheFallenLast) {
  StartMatch(PlayerCountType::FourPlayer);
  Runner(1)->Die();
  Put(3, 1, 7);
  Put(4, 9, 7);
  Put(2, 5, 7);
  eng.Step();
  eng.Step();
  ASSERT_EQ(endTeams.size(), 1u);
  EXPECT_EQ(endTeams[0], Runner(2)->teamIndex);
  // A loser scores Length less the steps still to go: seats 3 and 4 stand 4 steps from the
  // diamond, so 20 - 4 = 16. They share rank 2, and the fallen seat 1 follows with rank 3, not 4.
  // The winner gets the full 20.
  EXPECT_EQ(Rows(Manager()->GetGameResults()),
            (std::vector<Row>{{1, 3, 0, false}, {2, 1, 20, true}, {3, 2, 16, false}, {4, 2, 16, false}}));
}

TEST_F(MemoryMazeFixture, ALoserStillStandingOnAHoleInTheFrameOfTheWinScoresAsAFallenOne) {
  StartMatch(PlayerCountType::FourPlayer);
  Put(1, 5, 7);
  Put(2, 2, 2);  // a hole: seat 1's win ends the scan before seat 2 falls
  eng.Step();
  ASSERT_FALSE(manager()->IsGaming());
  EXPECT_FALSE(Runner(2)->isDeath);
  // Seats 3 and 4 have not left their corners, 12 steps away, so they score 20 - 12 = 8. Seat 2
  // gets 0 for the hole under it although it is not marked as fallen.
  EXPECT_EQ(Rows(Manager()->GetGameResults()),
            (std::vector<Row>{{1, 1, 20, true}, {2, 3, 0, false}, {3, 2, 8, false}, {4, 2, 8, false}}));
}

// The mask's breaths with the waits of a tuning, and its scales between.
class MemoryMazeMaskTest : public MemoryMazeFixture {
 protected:
  // Returns the match times at which the first three breaths begin. The tuning is registered
  // before the match starts, so that the match is built from these waits. Fewer than three times
  // come back if 40 seconds pass first, and Near then fails on the size.
  std::vector<double> Breaths(const std::vector<float>& intervals) {
    MemoryMazeTuning t;
    t.maskTimeIntervals = intervals;
    Register(t, {CrossMap()});
    StartMatch(PlayerCountType::FourPlayer);
    MemoryMazeMapEntity* floor = manager()->mapEntity();
    EXPECT_EQ(floor->maskState(), MemoryMazeMapEntity::MaskState::Growing);
    // Growing takes 3 seconds; the extra 0.05 steps safely past the change to waiting.
    StepToMatchTime(3.05);
    EXPECT_EQ(floor->maskState(), MemoryMazeMapEntity::MaskState::Waiting);
    EXPECT_FLOAT_EQ(floor->maskScale(), MemoryMazeMapEntity::MaskMaxScale);
    std::vector<double> begun;
    int count = floor->breathCount();
    float smallest = 10;
    while (begun.size() < 3 && MatchTime() < 40) {
      eng.Step();
      smallest = std::min(smallest, floor->maskScale());
      // A raised count is the only sign used for the start of a breath, so each start is noted at
      // the end of its frame.
      if (floor->breathCount() != count) {
        count = floor->breathCount();
        begun.push_back(MatchTime());
      }
    }
    // The scale is sampled once a frame and may miss its exact lowest point, hence the tolerance.
    EXPECT_NEAR(smallest, MemoryMazeMapEntity::MaskMinScale, 0.01f);
    return begun;
  }
  static void Near(const std::vector<double>& begun, const std::vector<double>& expected) {
    // The sizes must agree before the loop, which indexes both lists by the same k. The 0.05 below
    // is three frames.
    ASSERT_EQ(begun.size(), expected.size());
    for (size_t k = 0; k < begun.size(); ++k) EXPECT_NEAR(begun[k], expected[k], 0.05) << k;
  }
};

TEST_F(MemoryMazeMaskTest, WithWaitsOf5And8TheBreathsBeginAt8SecondsAndThen8SecondsAfterEachEnd) {
  // The mask grows for 3 seconds and waits 5, so the first breath is at 8. A breath lasts 3
  // seconds and the next wait is 8: 8 + 3 + 8 = 19. The last wait is then used again: 19 + 3 + 8 =
  // 30.
  Near(Breaths({5, 8}), {8, 19, 30});
}

TEST_F(MemoryMazeMaskTest, WithOneWaitOf4TheFirstBreathBeginsAt7SecondsAndEachLater4SecondsAfterTheLast) {
  // A single wait serves all breaths: 3 + 4 = 7, then 7 + 3 + 4 = 14, then 21.
  Near(Breaths({4}), {7, 14, 21});
}

TEST_F(MemoryMazeFixture, AHumanWinBeforeTheFirstBreathEarnsItsAchievement) {
  MemoryMazeTuning t;
  t.maskTimeIntervals = {5, 8};
  Register(t, {CrossMap()});
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  // The computers are stopped so that none of them can reach the diamond before the chosen time.
  for (int seat = 2; seat <= 4; ++seat) Runner(seat)->ai()->isGaming = false;
  struct Case {
    double time;
    bool earned;
  };
  bool first = true;
  // With a first wait of 5 the first breath begins at 8 seconds, so 7.9 lies just before it and
  // 8.0 is already too late.
  for (const Case& c : {Case{7.9, true}, Case{8.0, false}}) {
    if (!first) {
      Restart();
      for (int seat = 2; seat <= 4; ++seat) Runner(seat)->ai()->isGaming = false;
    }
    first = false;
    // Stops one frame short, because the step after Put is the one that decides the win.
    StepToMatchTime(c.time - 1.0 / 60);
    const size_t before = progression.achievementUpdates.size();
    Put(1, 5, 7);
    eng.Step();
    ASSERT_FALSE(manager()->IsGaming());
    std::vector<int> ids;
    if (progression.achievementUpdates.size() > before) ids = Ids(progression.achievementUpdates);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 43), c.earned ? 1 : 0) << c.time;
  }
}

TEST_F(MemoryMazeFixture, ABumpCreditsTheHumanWithAFallLessThanOneSecondAfterIt) {
  struct Case {
    double after;
    bool credited;
  };
  bool first = true;
  StartMatch(PlayerCountType::FourPlayer);
  // The two waits lie on either side of the one second limit. The fall itself is noticed a frame
  // after the wait, which still leaves the first case under a second.
  for (const Case& c : {Case{0.9, true}, Case{1.0, false}}) {
    if (!first) {
      Restart();
    }
    first = false;
    // Seat 1 bumps first and last with seat 2 between, so a rule that kept the first bumper, or
    // credited all of them, would not pass both checks below.
    Runner(3)->Bumped(Runner(1));
    Runner(3)->Bumped(Runner(2));  // the last human bumper is the one credited
    Runner(3)->Bumped(Runner(1));
    const float bumped = engine::Time::time();
    // The small allowance keeps rounding in the float clock from costing an extra frame.
    ASSERT_TRUE(StepUntil([&] { return engine::Time::time() - bumped >= c.after - 1e-4; }));
    Put(3, 3, 3);
    eng.Step();
    ASSERT_TRUE(Runner(3)->isDeath);
    EXPECT_EQ(Runner(1)->collisionPlayerDeath, c.credited) << c.after;
    EXPECT_FALSE(Runner(2)->collisionPlayerDeath);
    const size_t before = progression.achievementUpdates.size();
    // Seat 1 has to win as well, since the achievements are handed over at the end of the match.
    // The flag alone is checked before that.
    Put(1, 5, 7);
    eng.Step();
    std::vector<int> ids;
    if (progression.achievementUpdates.size() > before) ids = Ids(progression.achievementUpdates);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 42), c.credited ? 1 : 0) << c.after;
  }
}

TEST_F(MemoryMazeFixture, AHumanRunnerWalkingIntoAnotherPushesItAndIsRememberedAsItsBumper) {
  StartMatch(PlayerCountType::FourPlayer);
  // Both stand on the middle row with one free cell between them, so seat 1 has floor under it all
  // the way.
  Put(1, 1, 7);
  Put(3, 3, 7);
  const float startX = Runner(3)->transform()->position().x;
  bool pushed = StepUntil(
      [&] {
        // Steering sits inside the condition so that it is given again on each check, as a held
        // stick would be.
        Steer(1, {1, 0});
        return Runner(3)->transform()->position().x > startX + 0.1f;
      },
      3);
  EXPECT_TRUE(pushed);
  EXPECT_EQ(Runner(3)->collisionPlayer(), Runner(1));
  EXPECT_EQ(Runner(1)->collisionPlayer(), Runner(3));  // a touch is felt by both
}

TEST_F(MemoryMazeFixture, AHumanWinnerCountsTheNoFallTasksAndTheFallTasksByItsFalls) {
  // The limits are the falls each task asks for, chosen so that 106 is met with none, 107 with two
  // and 108 in neither case.
  progression.dailyTaskLimits[106] = 0;
  progression.dailyTaskLimits[107] = 2;
  progression.dailyTaskLimits[108] = 5;
  StartMatch(PlayerCountType::TwoPlayer, GameAIType::Easy, 1);
  struct Case {
    int falls;
    std::vector<int> tasks;
  };
  bool first = true;
  // Without a fall the three no-fall tasks 103 to 105 count, and 106 with its limit of 0. With two
  // falls those three drop out, 106 still counts and 107 joins it.
  for (const Case& c : {Case{0, {103, 104, 105, 106}}, Case{2, {106, 107}}}) {
    if (!first) {
      Restart();
    }
    first = false;
    Runner(3)->ai()->isGaming = false;
    for (int fall = 0; fall < c.falls; ++fall) {
      Runner(1)->Die();
      // Each fall is waited out before the next, so that Die meets a standing runner and the count
      // rises by one each time.
      ASSERT_TRUE(StepUntil([this] { return !Runner(1)->isDeath; }, 2));
    }
    EXPECT_EQ(Runner(1)->deathCount, c.falls);
    Put(1, 5, 7);
    eng.Step();
    EXPECT_EQ(Ids(progression.dailyTaskUpdates), c.tasks) << c.falls;
  }
  // A computer winner counts nothing.
  Restart();
  const size_t before = progression.dailyTaskUpdates.size();
  Put(3, 5, 7);
  eng.Step();
  ASSERT_FALSE(manager()->IsGaming());
  if (progression.dailyTaskUpdates.size() > before) {
    // Other tasks may still be counted, so only the ids 103 to 108 are ruled out.
    for (int id : Ids(progression.dailyTaskUpdates)) EXPECT_TRUE(id < 103 || id > 108) << id;
  }
}

TEST_F(MemoryMazeFixture, AComputerRunnerKeepsToItsPathByItsChanceAndDetoursOtherwise) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  struct Case {
    float p;
    bool detours, early;
  };
  bool first = true;
  // The two ends of the chance make the outcome certain: at 1 the runner takes early steps and no
  // detour, at 0 it detours and takes no early step.
  for (const Case& c : {Case{1, false, true}, Case{0, true, false}}) {
    if (!first) {
      Restart();
    }
    first = false;
    MemoryMazeAI* ai = Runner(2)->ai();
    for (int seat = 3; seat <= 4; ++seat) Runner(seat)->ai()->isGaming = false;
    ai->SetDeterminedProbability(c.p);
    // Counts are compared with their values at this point, so steps taken before the chance was
    // set do not matter.
    const int detours = ai->detours(), early = ai->earlySteps();
    // The result is ignored because both endings are fine: the runner may win within 4 seconds or
    // still be on its way. In the second case seat 1 finishes the match below.
    StepUntil([&] { return !manager()->IsGaming(); }, 4);
    EXPECT_EQ(ai->detours() > detours, c.detours) << c.p;
    EXPECT_EQ(ai->earlySteps() > early, c.early) << c.p;
    if (manager()->IsGaming()) {
      Put(1, 5, 7);
      eng.Step();
    }
  }
}

TEST_F(MemoryMazeFixture, AFallenComputerRunnerReplaysItsPathWithoutDetoursUntilPastItsFallOrBumped) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  for (int seat = 3; seat <= 4; ++seat) Runner(seat)->ai()->isGaming = false;
  MemoryMazeAI* ai = Runner(2)->ai();
  ai->SetDeterminedProbability(1);
  // The walk from corner (0, 14) is 12 steps, and the list holds the start cell too, which makes
  // 13 points. The first target is therefore the next cell, (0, 13).
  ASSERT_EQ(ai->pathList().size(), 13u);
  EXPECT_NEAR(ai->targetPosition().z, Centre(0, 13).z, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return ai->pathIndex() == 6; }));
  Runner(2)->Die();
  // The fall stores how far the runner had come and sends the path back to its start; after the
  // rebirth it heads for point 1.
  EXPECT_EQ(ai->lastPlayIndex(), 6);
  EXPECT_EQ(ai->pathIndex(), 0);
  ASSERT_TRUE(StepUntil([this] { return !Runner(2)->isDeath; }, 2));
  EXPECT_TRUE(ai->isReborn());
  EXPECT_EQ(ai->pathIndex(), 1);
  const int switches = ai->detours() + ai->earlySteps();
  // Point 3 is before the stored 6, so the replay is still on and neither kind of switch may have
  // been added.
  ASSERT_TRUE(StepUntil([&] { return ai->pathIndex() == 3; }));
  EXPECT_EQ(ai->detours() + ai->earlySteps(), switches);
  EXPECT_TRUE(ai->isReborn());
  Runner(2)->Bumped(Runner(3));
  EXPECT_FALSE(ai->isReborn());
  // One and a half seconds of play after the bump, enough for the ordinary choices to show up in
  // the counts again.
  for (int frame = 0; frame < 90; ++frame) eng.Step();
  EXPECT_GT(ai->detours() + ai->earlySteps(), switches);
}

TEST_F(MemoryMazeFixture, AComputerRunnerWithoutAWalkOfTwoPointsKeepsItsOwnCellAsItsTarget) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  MemoryMazeAI* ai = Runner(2)->ai();
  struct Case {
    int x, y;
    size_t points;
  };
  for (const Case& c : {Case{3, 3, 0}, Case{5, 7, 1}}) {  // a hole; the diamond itself
    Put(2, c.x, c.y);
    // The path is worked out again from the cell the runner was just put on. A hole gives no
    // points, and the diamond gives a path of itself alone.
    ai->ResetAI();
    EXPECT_EQ(ai->pathList().size(), c.points);
    EXPECT_EQ(ai->targetPosition(), Centre(c.x, c.y));
    // With fewer than two points there is nothing to move on to, so the index must stay at 0 and
    // not run past the list.
    ai->SwitchTargetPosition();
    EXPECT_EQ(ai->pathIndex(), 0);
  }
}

TEST_F(MemoryMazeFixture, AMapFileWithoutAPlayableMapLeavesForTheGameListBeforeAnythingShows) {
  // The first file cannot be read at all. The second is well formed, but its one map has a single
  // cell and is dropped, so both reach the same refusal by different ways.
  for (const std::vector<uint8_t>& file :
       {std::vector<uint8_t>{1, 2, 3}, MemoryMazeMapFile::Write(MemoryMazeMapData{{MemoryMazeMapItemData{20, {1}}}})}) {
    MemoryMazeTemplates::Register(tuning, file);
    toasts.clear();
    EnterMatch(GameID::MemoryMaze, PlayerCountType::OnePlayer, GameAIType::Hard, 3);
    for (int frame = 0; frame < 10; ++frame) eng.Step();
    // The manager may or may not still exist after these frames; if it does, it must have made no
    // runners and no floor.
    if (auto* maze = dynamic_cast<MemoryMazeManager*>(Manager())) {
      EXPECT_TRUE(maze->players().empty());
      EXPECT_EQ(maze->mapEntity(), nullptr);
    }
    EXPECT_FALSE(FormOpen(MenuFormId::JoyStickControllerView));
    EXPECT_FALSE(FormOpen(static_cast<int>(UIFormId::MemoryMazeView)));
    EXPECT_EQ(fsm->CurrentProcedure(), fsm->GetProcedure<TestMainProcedure>());
    // Comparing the whole list also proves that the message was shown once, as the list was
    // cleared before entering.
    EXPECT_EQ(toasts, std::vector<std::string>{services().GetText("MemoryMaze/MapError")});
  }
}

TEST(MemoryMazeTuningTest, AFileItCannotUseKeepsEveryBuiltInValue) {
  for (const char* text : {R"({"maskTimeIntervals": []})", R"({"aiDeterminedProbability": [0.7, 0.8, 1.5]})",
                           R"({"playerMoveSpeedScales": [1, 1]})", R"({"body": {"radius": 0.5}})", "[1]"}) {
    MemoryMazeTuning t;
    // A value unlike the usual ones shows that a failed parse leaves the object alone: neither the
    // file's values nor a reset to the defaults may replace it.
    t.maskTimeIntervals = {9};
    EXPECT_FALSE(t.Parse(text)) << text;
    EXPECT_EQ(t.maskTimeIntervals, std::vector<float>{9});
    EXPECT_EQ(t.playerMoveSpeedScales, MemoryMazeTuning{}.playerMoveSpeedScales);
  }
  MemoryMazeTuning t;
  // A file may give only some of the settings; those it names are taken over.
  EXPECT_TRUE(t.Parse(R"({"maskTimeIntervals": [4], "aiDeterminedTime": [2, 1, 0.5]})"));
  EXPECT_EQ(t.maskTimeIntervals, std::vector<float>{4});
  EXPECT_EQ(t.aiDeterminedTime, (std::vector<float>{2, 1, 0.5f}));
}

}  // namespace Vorn::Main

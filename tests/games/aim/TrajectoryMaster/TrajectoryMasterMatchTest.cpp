// The match: the endings and their rows, the end 2 s after the winner is known, restart and
// re-entry with fresh survival times, pads per mode, and the progression reports.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/aim/TrajectoryMaster/TrajectoryMasterView.h"
#include "match/GamingComponent.h"
#include "shell/UIFormId.h"
#include "tests/games/aim/TrajectoryMaster/TrajectoryMasterFixture.h"

namespace Vorn::Main {
namespace {

constexpr int kView = static_cast<int>(UIFormId::TrajectoryMasterView);

// One expected result line. The score is survival time in milliseconds, so a death at 5.0 s is
// 5000.
struct Row {
  int seat, rank, score;
  bool win;
};

class TrajectoryMasterMatchTest : public TrajectoryMasterFixture {
 protected:
  // The rows against `expected`, scores within a frame.
  void ExpectRows(const std::vector<Row>& expected) const {
    // Rows are compared by position, so their order in the results is checked as well as their
    // content. The size ASSERT keeps the loop from indexing past `expected`.
    const auto& rows = Manager()->GetGameResults();
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i));
      EXPECT_EQ(rows[i].playerIndex, expected[i].seat);
      EXPECT_EQ(rows[i].rankid, expected[i].rank);
      EXPECT_EQ(rows[i].isWin, expected[i].win);
      // One frame at 60 a second is 16.7 ms, and a death is only timed to the frame it falls in,
      // hence 17.
      EXPECT_NEAR(rows[i].playerScore, expected[i].score, 17);
      EXPECT_EQ(rows[i].scoreType, GameScoreType::Time);
    }
  }
  // Flattens the reported lists to the ids alone; amounts are dropped and an id reported twice
  // appears once.
  static std::set<int> Ids(const std::vector<IMatchProgression::UpdateList>& lists) {
    std::set<int> ids;
    for (const auto& list : lists)
      for (const auto& entry : list) ids.insert(entry.first);
    return ids;
  }
  // Waits for the end event rather than for the winner; the 3 s allowed cover the 2 s between the
  // two. It returns at once if endTimes still holds an entry, so a test that plays a second match
  // has to clear the list first.
  void EndMatch() {
    ASSERT_TRUE(StepUntil([this] { return !endTimes.empty(); }, 3));
  }
};

TEST_F(TrajectoryMasterMatchTest, OnePlayerAgainstThreeRanksTheFirstOutLast) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Medium, 3);
  // Without this the computers would shoot on their own and could kill a seat before its planned
  // time.
  StopComputers();
  KillAt(1, 5.0);
  KillAt(3, 12.0);
  EXPECT_FALSE(manager()->isGameOver());
  KillAt(2, 20.5);
  EXPECT_TRUE(manager()->isGameOver());
  // The game's form closes as soon as the winner is known, while the end event is still 2 s away.
  EXPECT_FALSE(FormOpen(kView));
  EXPECT_TRUE(endTimes.empty());
  EndMatch();
  ASSERT_EQ(endTimes.size(), 1u);
  EXPECT_NEAR(endTimes[0], 22.5, 0.05);
  // The survivor's score is the last death plus one second, 20500 + 1000 = 21500; the others
  // follow in reverse order of death. A computer seat wins, so the player's win flag stays false
  // and no win achievement is reported.
  ExpectRows({{4, 1, 21500, true}, {2, 2, 20500, false}, {3, 3, 12000, false}, {1, 4, 5000, false}});
  EXPECT_FALSE(manager()->isPlayerWin);
  const std::set<int> achievements = Ids(progression.achievementUpdates);
  for (int id : {21, 22, 23}) EXPECT_EQ(achievements.count(id), 0u) << id;
}

TEST_F(TrajectoryMasterMatchTest, TwoPlayersEndOnTheFirstDeath) {
  StartMatch(PlayerCountType::TwoPlayer);
  KillAt(2, 8.0);
  EXPECT_TRUE(manager()->isGameOver());
  // Deaths after the winner is known change nothing.
  Player(1)->SetHP(0);
  EndMatch();
  // Seat 1 keeps its win and its 8000 + 1000 although its hit points went to 0 after the decision.
  ExpectRows({{1, 1, 9000, true}, {2, 2, 8000, false}});
}

// Seats 1 and 3 play against 2 and 4. The first two deaths take one shooter from each side, so
// only the third, which empties the side of 1 and 3, decides the match.
TEST_F(TrajectoryMasterMatchTest, TwoAgainstTwoEndsWhenOneSideLostBoth) {
  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  KillAt(1, 4.0);
  KillAt(2, 6.0);
  EXPECT_FALSE(manager()->isGameOver());
  KillAt(3, 9.0);
  EXPECT_TRUE(manager()->isGameOver());
  EndMatch();
  // Runs well past the end at 11 s to show that the end event is sent only once.
  StepToMatchTime(14);
  ASSERT_EQ(endTimes.size(), 1u);
  EXPECT_NEAR(endTimes[0], 11.0, 0.05);
  // Shooters in the order they registered; a side's time is that of its first death.
  ExpectRows({{2, 1, 10000, true}, {4, 1, 10000, true}, {1, 2, 4000, false}, {3, 2, 4000, false}});
  EXPECT_FALSE(manager()->isPlayerWin);
}

TEST_F(TrajectoryMasterMatchTest, RestartAndReentryScoreOnlyThisMatchsTimes) {
  StartMatch(PlayerCountType::TwoPlayer);
  KillAt(2, 4.0);
  EndMatch();
  // The pause form's restart leaves and enters again; the hidden manager is reused.
  gaming->ExitGame();
  eng.Step();
  // Otherwise the first match's entry would let the next EndMatch return immediately.
  endTimes.clear();
  StartMatch(PlayerCountType::TwoPlayer);
  // The reused manager must have dropped the 4 s death of the first match, or it would show up in
  // the second one's rows.
  EXPECT_TRUE(manager()->playerLiveTime().empty());
  KillAt(2, 9.0);
  EndMatch();
  ExpectRows({{1, 1, 10000, true}, {2, 2, 9000, false}});
}

TEST_F(TrajectoryMasterMatchTest, EveryRestartShowsANewMapOfTheTen) {
  StartMatch(PlayerCountType::TwoPlayer);
  std::set<int> maps;
  for (int i = 0; i < 30; ++i) {
    const int index = manager()->mapIndex();
    ASSERT_GE(index, 1);
    ASSERT_LE(index, 10);
    ASSERT_NE(manager()->curMap(), nullptr);
    maps.insert(index);
    KillAt(2, 1.0);
    // Restarts right after the deciding death, inside the 2 s before the end event, so a pending
    // end must not leak into the new round.
    manager()->GameRestart();
    // The wait covers the countdown, and a match time above 0.1 shows that the new round is really
    // running.
    ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming() && MatchTime() > 0.1; }, 6));
    EXPECT_FALSE(manager()->isGameOver());
    // Would grow from round to round if the old shooters stayed registered.
    EXPECT_EQ(manager()->players().size(), 2u);
  }
  // The draw is random, so this asks for a good spread over 30 rounds instead of all ten maps.
  EXPECT_GE(maps.size(), 6u);
}

TEST_F(TrajectoryMasterMatchTest, PadsShowExactlyForThePeoplesSeats) {
  struct Case {
    PlayerCountType mode;
    int computers;
    std::vector<bool> pads;
    int widgets;
  };
  // Pads belong to people and widgets to everyone who plays: two people with two computers show 2
  // pads but 4 widgets, and three people alone show 3 of each.
  const Case cases[] = {
      {PlayerCountType::OnePlayer, 3, {true, false, false, false}, 4},
      {PlayerCountType::TwoPlayer, 2, {true, true, false, false}, 4},
      {PlayerCountType::ThreePlayer, 0, {true, true, true, false}, 3},
      {PlayerCountType::FourPlayer, 0, {true, true, true, true}, 4},
      {PlayerCountType::TwoPlayerVsTwoPlayer, 0, {true, true, true, true}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    StartMatch(c.mode, GameAIType::Easy, c.computers);
    auto* view = Form<TrajectoryMasterView>(kView);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->pads().size(), 4u);
    int widgets = 0;
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(view->pads()[i]->gameObject()->activeSelf(), c.pads[i]) << "pad " << i + 1;
      widgets += view->items()[i]->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(widgets, c.widgets);
    gaming->ExitGame();
    // One frame lets the exit take effect before the next mode is entered.
    eng.Step();
  }
}

TEST_F(TrajectoryMasterMatchTest, AWinWithFewDirectShotsCountsTheShotAchievements) {
  // Three shots are taken below, so id 22 with its limit of 3 is reported and id 23 with its limit
  // of 1 is not.
  progression.achievementLimits = {{22, 3}, {23, 1}};
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  StopComputers();
  for (int seat = 2; seat <= 4; ++seat) {
    // The release is what adds to shootNum; the bullet made by Fire does not. The released bullet
    // is removed so that only the one from Fire can hit, aimed by handing it the target's collider
    // directly.
    manager()->OnPlayerDragUp(1);
    DropBullets(1);
    StepToMatchTime(MatchTime() + 0.2);
    TrajectoryMasterBulletEntity* bullet = Fire(1);
    bullet->OnContact(Body(Player(seat)), {0, 0, -1});
  }
  EXPECT_EQ(manager()->shootNum, 3);
  EXPECT_TRUE(manager()->isPlayerWin);
  EndMatch();
  const std::set<int> ids = Ids(progression.achievementUpdates);
  EXPECT_EQ(ids, (std::set<int>{21, 22}));
}

TEST_F(TrajectoryMasterMatchTest, AFastClipThenAHitCountsTheClipTasksEvenInDefeat) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  StopComputers();
  // Five releases 0.3 s apart empty the clip, with 1.2 s from the first to the last, which is fast
  // enough to set inTime.
  for (int i = 0; i < 5; ++i) {
    manager()->OnPlayerDragUp(1);
    DropBullets(1);
    StepToMatchTime(MatchTime() + 0.3);
  }
  EXPECT_TRUE(manager()->inTime);
  // The hit kills seat 2, so after seats 1 and 3 die below only seat 4 is left, and the tasks are
  // reported although player one lost.
  Fire(1)->OnContact(Body(Player(2)), {0, 0, -1});
  EXPECT_TRUE(manager()->dailyTaskIsDone);
  KillAt(1, MatchTime() + 0.1);
  KillAt(3, MatchTime() + 0.1);
  EndMatch();
  EXPECT_EQ(Ids(progression.dailyTaskUpdates), (std::set<int>{55, 56, 57}));
}

TEST_F(TrajectoryMasterMatchTest, ABankedHitInTwoAgainstTwoCountsTheBounceTasksOnly) {
  progression.achievementLimits = {{23, 1}};
  // The hit below comes after two bounces, which reaches the limit of 2 for ids 58 and 59 but not
  // the 3 of id 60.
  progression.dailyTaskLimits = {{58, 2}, {59, 2}, {60, 3}};
  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  TrajectoryMasterBulletEntity* bullet = Fire(1);
  engine::Collider* box = Obstacle("TrajectoryMasterBox");
  ASSERT_NE(box, nullptr);
  bullet->OnContact(box, {1, 0, 0});
  bullet->OnContact(box, {-1, 0, 0});
  bullet->OnContact(Body(Player(2)), {0, 0, -1});
  EXPECT_EQ(manager()->reflectNum, 2);
  // Seat 2 fell to the banked bullet, so this death leaves its side empty and gives seats 1 and 3
  // the win. Even so, no achievement may be reported in this mode.
  KillAt(4, MatchTime() + 0.1);
  EndMatch();
  EXPECT_EQ(Ids(progression.dailyTaskUpdates), (std::set<int>{58, 59}));
  const std::set<int> achievements = Ids(progression.achievementUpdates);
  for (int id : {21, 22, 23}) EXPECT_EQ(achievements.count(id), 0u) << id;
}

}  // namespace
}  // namespace Vorn::Main

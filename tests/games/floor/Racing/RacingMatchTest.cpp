// The race's ends and rows, the finish countdown, a restart inside it, the best time and the
// progression counts, on the game fixture with laps driven through the finish line.
#include <gtest/gtest.h>

#include <cmath>

#include "RacingFixture.h"
#include "engine/app/SettingComponent.h"

namespace Vorn::Main {
namespace {

// Checks how a race closes and what it leaves behind. The first finish opens a ten-second window;
// the race ends when that runs out or, with several cars, as soon as the last one finishes. Tests
// finish cars by seat with FinishRun, which takes no match time, and step the clock to choose
// completion times or let the window pass. Rows, settings and progression updates are then read
// after Ended holds. Recorded updates pile up across restarts unless a test clears them.
class RacingMatch : public RacingFixture {};

TEST_F(RacingMatch, OneFinisherRanksFirstAndTheRestFollowInSeatOrderWithNoScore) {
  StartMatch(PlayerCountType::ThreePlayer);
  StepToMatchTime(2);
  FinishRun(2);
  const float time = Car(2)->CompletionTime();
  EXPECT_TRUE(manager()->isShowCountdown());
  EXPECT_TRUE(FormOpen(kCountdownId));
  // Finished at about 2 s, so the window closes at about 12: still open at 11.5, over at 12.1.
  StepToMatchTime(11.5);
  EXPECT_FALSE(Ended()) << "the others have 10 s from the first finish";
  StepToMatchTime(12.1);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(endTeams, std::vector<int>{2});
  ASSERT_NE(Row(2), nullptr);
  EXPECT_EQ(Row(2)->rankid, 1);
  EXPECT_TRUE(Row(2)->isWin);
  // The row holds milliseconds, while CompletionTime is in seconds.
  EXPECT_EQ(Row(2)->playerScore, ScoreMilliseconds(time));
  EXPECT_NEAR(time, 2, 0.1);
  EXPECT_EQ(Row(1)->rankid, 2);
  EXPECT_EQ(Row(3)->rankid, 3);
  for (int seat : {1, 3}) {
    EXPECT_EQ(Row(seat)->playerScore, 0);
    EXPECT_FALSE(Row(seat)->isWin);
  }
  for (const GameResultData& row : Manager()->GetGameResults()) EXPECT_EQ(row.scoreType, GameScoreType::Time);
}

TEST_F(RacingMatch, TheRaceEndsAtTheLastFinishAndTheCountdownCloses) {
  StartMatch(PlayerCountType::TwoPlayer);
  StepToMatchTime(1);
  FinishRun(2);
  StepToMatchTime(3);
  FinishRun(1);
  // No step is needed in between: the last finish ends the race inside its own trigger call.
  ASSERT_TRUE(Ended());
  EXPECT_FALSE(FormOpen(kCountdownId));
  EXPECT_EQ(Row(2)->rankid, 1);
  EXPECT_EQ(Row(1)->rankid, 2);
  EXPECT_GT(Row(1)->playerScore, Row(2)->playerScore);
  // The pending end is gone with it: nothing ends twice.
  StepToMatchTime(15);
  EXPECT_EQ(endTeams.size(), 1u);
}

// Here every car has finished at once, yet the race stays open for the full ten seconds, unlike a
// race of two.
TEST_F(RacingMatch, ASingleCarStillWaitsForTheCountdown) {
  StartMatch(PlayerCountType::OnePlayer);
  ASSERT_EQ(manager()->players().size(), 1u);
  FinishRun(1);
  StepToMatchTime(9.8);
  EXPECT_FALSE(Ended());
  StepToMatchTime(10.3);
  EXPECT_TRUE(Ended());
}

TEST_F(RacingMatch, ARestartInsideTheFinishWindowStartsAWholeNewRace) {
  StartMatch(PlayerCountType::TwoPlayer);
  FinishRun(1);
  StepToMatchTime(4);
  ASSERT_TRUE(FormOpen(kCountdownId));
  // Called directly and not through the fixture's Restart, so that the countdown flag can be
  // checked before any frame runs.
  manager()->GameRestart();  // the pause form's restart
  EXPECT_FALSE(manager()->isShowCountdown());
  // The base's own 3 s countdown opens again and the race starts after it.
  EXPECT_TRUE(StepUntil([this] { return Manager()->IsGaming(); }, 4));
  eng.Step();
  // The old window had about six seconds left at the restart, so an end still pending from it
  // would have struck by now.
  StepToMatchTime(12);
  EXPECT_FALSE(Ended()) << "the old race's end must not end the new one";
  EXPECT_EQ(Car(1)->Score(), 0);
  EXPECT_FALSE(Car(1)->isGameOver());
}

TEST_F(RacingMatch, AOnePlayerWinAtHardMarksTheTrackOnce) {
  UseOneTrack(2);
  for (int race = 0; race < 2; ++race) {
    if (race == 0) {
      StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
    } else {
      Restart();
    }
    // Seat 1 crosses first and seat 2 ends the race at once, with no window to wait out.
    FinishRun(1);
    FinishRun(2);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(manager()->winPlayerIndex(), 1);
    EXPECT_TRUE(settings->GetBool(RacingManager::TrackKey(RacingManager::RacingFinishMapKey, 0), false));
    // The updates are not cleared between the races, so a total of 1 after the second means that
    // winning again on a marked track added nothing.
    EXPECT_EQ(Achievement(52), 1) << "race " << race;
  }
}

TEST_F(RacingMatch, TheBestTimeIsStoredAndCountsWhenBeatenOrEqualled) {
  UseOneTrack(1);
  StartMatch(PlayerCountType::OnePlayer);
  StepToMatchTime(2);
  FinishRun(1);
  // The finish at 2 s keeps the window open until about 12.
  StepToMatchTime(13);
  ASSERT_TRUE(Ended());
  const float first = Car(1)->CompletionTime();
  EXPECT_FLOAT_EQ(settings->GetFloat(BestKey(), 0), first);
  // The pointer leads into the data held by the game-over form, so it is read before Restart
  // closes that form.
  const GameResultSystemInfo* info = ResultInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->IsShowRecord);
  EXPECT_TRUE(info->IsNewRecord);
  EXPECT_EQ(info->RecordScore, ScoreMilliseconds(first));
  EXPECT_EQ(Achievement(59), 0) << "a first best beats nothing";

  // Beating a stored best counts.
  settings->SetFloat(BestKey(), 1.0f);
  Restart();
  // A finish at 0.5 s beats the stored 1.0 s, and its window closes at about 10.5, before the step
  // to 11.
  StepToMatchTime(0.5);
  FinishRun(1);
  StepToMatchTime(11);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(Achievement(59), 1);
  EXPECT_LE(settings->GetFloat(BestKey(), 0), 1.0f);
}

// Only the computer finishes, so the best time must be neither written nor replaced, whatever is
// stored.
TEST_F(RacingMatch, WithoutAPersonsFinishTheStoredBestStandsOrThereIsNoRecordLine) {
  UseOneTrack(1);
  struct Case {
    const char* what;
    const char* stored;  // the setting's text, null when absent
    bool line;
  };
  const Case cases[] = {
      {"a stored best", "42.5", true}, {"none stored", nullptr, false}, {"an unreadable one", "fast", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // From the second case on, the race is already running when the settings change, so the stored
    // best has to be looked up after the start; otherwise 42.5 would carry over into the case with
    // none stored.
    settings->RemoveAllSettings();
    if (c.stored != nullptr)
      settings->SetString(RacingManager::TrackKey(RacingManager::RacingBestScoreKey, 0), c.stored);
    endTeams.clear();
    if (Manager() == nullptr || !Manager()->IsGaming()) {
      StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
    }
    FinishRun(2);
    // Counted from the present match time, since the finish comes at whatever time the race has
    // reached.
    StepToMatchTime(MatchTime() + 10.5);
    ASSERT_TRUE(Ended());
    const GameResultSystemInfo* info = ResultInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->IsShowRecord, c.line);
    EXPECT_FALSE(info->IsNewRecord);
    if (c.line) {
      // 42.5 s in milliseconds.
      EXPECT_EQ(info->RecordScore, 42500);
    }
    if (c.stored != nullptr) {
      // Compared as text, so even the unreadable value must survive as it was.
      EXPECT_EQ(settings->GetString(RacingManager::TrackKey(RacingManager::RacingBestScoreKey, 0)), c.stored);
    } else {
      EXPECT_FALSE(settings->HasSetting(BestKey()));
    }
    // Leaves a race running, which is why only the first case goes through StartMatch.
    Restart();
  }
}

TEST_F(RacingMatch, LapOrderDecidesTheComebackAndTheLedEveryLapCounts) {
  UseOneTrack(3);
  // Pairs of task and limit: with two contacts, the limits 1 and 2 are reached and 3 is not.
  progression.dailyTaskLimits = {{124, 1}, {125, 2}, {126, 3}};
  struct Case {
    const char* what;
    std::vector<int> order;  // who crosses first at each lap, seat 1 winning the last
    int comeback, led;
  };
  // In the second case seat 2 crosses first on lap 2 and seat 1 on lap 3, so seat 1 wins from
  // behind; having lost one lap, it misses the led-every-lap tasks.
  const Case cases[] = {{"led every lap", {1, 1, 1}, 0, 1}, {"behind through the last-but-one", {1, 2, 1}, 1, 0}};
  bool started = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    endTeams.clear();
    if (!started) {
      StartMatch(PlayerCountType::TwoPlayer);
      started = true;
    } else {
      Restart();
    }
    Car(1)->collisionPlayer = 2;  // two car contacts: tasks 124 and 125 reach their limits
    for (int first : c.order) {
      Lap(first);
      // The other seat completes the same lap, so the cars are level before the next one and the
      // last pass ends the race.
      Lap(first == 1 ? 2 : 1);
    }
    ASSERT_TRUE(Ended());
    EXPECT_EQ(manager()->winPlayerIndex(), 1);
    EXPECT_EQ(Achievement(50), c.comeback);
    for (int task : {121, 122, 123}) EXPECT_EQ(DailyTask(task), c.led) << task;
    EXPECT_EQ(DailyTask(124), 1);
    EXPECT_EQ(DailyTask(125), 1);
    EXPECT_EQ(DailyTask(126), 0);
  }
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Drives the daily task component through its whole day: drawing three tasks, counting progress,
 * paying rewards, replacing tasks and drawing again when the date changes. Start installs table
 * rows, adds the component and runs Init, which either restores the stored set or draws a new one.
 * The settings and the clock outlive the component, so Restart can stand for a new launch on the
 * same or a later day. Events are counted only after frames have been pumped, and gold is read
 * from the fixture's wallet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "progression/AchievementUpdateEventArgs.h"
#include "progression/DailyTaskGetRewardEventArgs.h"
#include "progression/DailyTaskRefreshEventArgs.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Id, Game, Mission, Name, Text, Model, Difficulty, Times, Value, Reward.
std::string Row(int id, int game, int difficulty, int times = 2, int reward = 20) {
  // Row(1, 1, 1) gives a task of game 1 and difficulty 1 that needs 2 times and pays 20. The model
  // column "1,2" lists the modes whose games count, which the progress test relies on.
  return "\t" + std::to_string(id) + "\t" + std::to_string(game) + "\t0\tN\tT\t1,2\t" + std::to_string(difficulty) +
         "\t" + std::to_string(times) + "\t1\t" + std::to_string(reward) + "\n";
}

// Games 1-4, difficulties 1-3: id = 3 (game - 1) + difficulty.
std::string Table() {
  // Twelve rows, so a draw has four games and three difficulties to choose from. Game 2 at
  // difficulty 3 gets id 3 * 1 + 3 = 6.
  std::string rows;
  for (int g = 1; g <= 4; ++g)
    for (int d = 1; d <= 3; ++d) rows += Row(3 * (g - 1) + d, g, d);
  return rows;
}

class DailyTaskTest : public ProgressionFixture {
 protected:
  // The rows must be set before Init reads them. The wallet is added on the first call only, since
  // later calls in the same test put a new component on the same progression object.
  void Start(const std::string& rows = Table()) {
    SetRows<VornDailyTaskInfo>(rows);
    if (!progression) AddWallet();
    daily = progression->AddComponent<DailyTaskComponent>();
    ProgressionEntry::DailyTask = daily;
    daily->Init();
  }
  // Plays a new launch: the component goes, the settings stay. It always starts with the default
  // table, so it suits tests that began with that table too.
  void Restart() {
    engine::GameObject::Destroy(daily);
    Pump();
    Start();
  }
  // A set drops repeats, so its size equals the task count only if no game and no difficulty
  // occurs twice. Difficulties 1, 1 and 3 would give 2 against 3.
  void ExpectRule() {
    std::set<int> games, difficulties;
    for (const auto& t : daily->CurDailyTaskDic()) {
      games.insert(t->dailyTaskInfo->Game);
      difficulties.insert(t->dailyTaskInfo->Difficulty);
    }
    EXPECT_EQ(games.size(), daily->CurDailyTaskDic().size());
    EXPECT_EQ(difficulties.size(), daily->CurDailyTaskDic().size());
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& t : daily->CurDailyTaskDic()) ids.push_back(t->dailyTaskID);
    return ids;
  }
  DailyTaskComponent* daily = nullptr;
};

TEST_F(DailyTaskTest, FirstStartDrawsThreeTasksOfDifferentGamesAndDifficulties) {
  std::vector<std::pair<int, int>> achievementProgress;
  events->Subscribe(AchievementUpdateEventArgs::EventId(), this, "a", [&](void*, const engine::GameEventArgs& e) {
    auto& a = static_cast<const AchievementUpdateEventArgs&>(e);
    achievementProgress.push_back({a.AchievementID, a.AddCount});
  });
  // Twenty seeds make it unlikely that a draw breaking the rule passes by luck. Clearing the
  // settings makes each round a first start; otherwise the second round would restore the stored
  // set.
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    setting->RemoveAllSettings();
    Start();
    ASSERT_EQ(daily->CurDailyTaskDic().size(), 3u);
    ExpectRule();
    engine::GameObject::Destroy(daily);
  }
  const auto& tasks = daily->CurDailyTaskDic();
  // The stored form is slot and task id in turn, each followed by a bar. Tasks 5, 7 and 12 would
  // be stored as 0|5|1|7|2|12|.
  std::string expected;
  for (int slot = 0; slot < 3; ++slot)
    expected += std::to_string(slot) + "|" + std::to_string(tasks[slot]->dailyTaskID) + "|";
  EXPECT_EQ(setting->GetString("DailyTaskListKey"), expected);
  // The stored number is the day of the year: 31 + 28 + 10 = 69.
  EXPECT_EQ(setting->GetInt("NextDailyTaskTime"), 69);  // 10 March
  EXPECT_EQ(setting->GetInt("DailyLoginCountKey"), 1);
  EXPECT_EQ(setting->GetInt("DailyFreeRefreshCountKey"), 3);
  Pump();
  ASSERT_GE(achievementProgress.size(), 2u);
  EXPECT_EQ(achievementProgress[0], std::make_pair(53, 1));
  EXPECT_EQ(achievementProgress[1], std::make_pair(54, 1));
}

TEST_F(DailyTaskTest, ARestartOnTheSameDayKeepsTasksProgressAndClaims) {
  Start();
  std::vector<int> ids = Ids();
  // Each task needs 2 times, so the first is finished and the second is half done. Difficulty 3 is
  // high enough for every row in the table.
  daily->UpdateData({{ids[0], 2}, {ids[1], 1}}, 3, 1);
  EXPECT_EQ(daily->CurFinishTask(), 1);
  daily->GetReward(ids[0]);
  EXPECT_EQ(Gold(), 20);
  daily->RefreshDailyTask(ids[2]);
  std::vector<int> afterReplace = Ids();

  // From 10:00 to 13:00 on the same date, so the restart must restore the set and leave the login
  // count at 1.
  clock->Advance(3 * 3600000);
  Restart();
  EXPECT_EQ(Ids(), afterReplace);
  EXPECT_EQ(setting->GetInt("DailyLoginCountKey"), 1);
  EXPECT_EQ(daily->freeRefreshCount, 2);
  DailyTaskData* first = daily->GetTask(ids[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isFinish);
  EXPECT_TRUE(first->isGetReward);
  EXPECT_EQ(daily->GetTask(ids[1])->currentCount, 1);
  daily->GetReward(ids[0]);
  EXPECT_EQ(Gold(), 20) << "a claimed task pays once";
  EXPECT_EQ(daily->GetAllFinishCount(), 1);
}

TEST_F(DailyTaskTest, ProgressFollowsModesDifficultyAndTodaysTasks) {
  Start();
  std::vector<int> ids = Ids();
  const auto* row = daily->GetTask(ids[0])->dailyTaskInfo;
  // Both calls must be ignored: the first is one difficulty below what the task asks for, the
  // second has the right difficulty but the wrong mode.
  daily->UpdateData({{ids[0], 5}}, row->Difficulty - 1, 1);
  daily->UpdateData({{ids[0], 5}}, 4, 3);  // mode 3 not listed
  EXPECT_EQ(daily->GetTask(ids[0])->currentCount, 0);
  int other = 0;
  // Finds an id that is not among today's three; with twelve rows there are nine. Such a task has
  // no limit, expressed as the largest int.
  for (int id = 1; id <= 12; ++id)
    if (!daily->GetTask(id)) other = id;
  EXPECT_EQ(daily->GetDailyTaskLimit(other), 2147483647);
  EXPECT_EQ(daily->GetDailyTaskLimit(ids[0]), 1);
  EXPECT_FALSE(daily->IsAllTaskFinish());
  // The third task gets 9 where 2 are enough, so overshooting still counts as one finished task.
  daily->UpdateData({{ids[0], 2}, {ids[1], 2}, {ids[2], 9}}, 4, 2);
  EXPECT_TRUE(daily->IsAllTaskFinish());
  EXPECT_TRUE(daily->HaveCanGetReward());
  EXPECT_EQ(daily->CurFinishTask(), 3);
  // The finished count belongs to the current game and starts again at 0, while the rewards stay
  // claimable: ClaimAll still pays 3 * 20 = 60.
  daily->OnGameStart();
  EXPECT_EQ(daily->CurFinishTask(), 0);
  daily->ClaimAll();
  EXPECT_EQ(Gold(), 60);
  EXPECT_FALSE(daily->HaveCanGetReward());
}

TEST_F(DailyTaskTest, ReplacementIsFreeThreeTimesThenCostsFiveGold) {
  Start();
  int refreshes = 0, rewards = 0;
  events->Subscribe(DailyTaskRefreshEventArgs::EventId(), this, "r",
                    [&](void*, const engine::GameEventArgs&) { ++refreshes; });
  events->Subscribe(DailyTaskGetRewardEventArgs::EventId(), this, "g",
                    [&](void*, const engine::GameEventArgs&) { ++rewards; });
  SetGold(100);
  // A replacement is appended to the list but takes over the slot number of the task it replaces,
  // so position in the list and slot drift apart.
  for (int i = 0; i < 3; ++i) {
    int replaced = Ids()[0];
    int slot = daily->CurDailyTaskDic()[0]->taskIndex;
    daily->RefreshDailyTask(replaced);
    EXPECT_EQ(daily->GetTask(replaced), nullptr);
    EXPECT_EQ(daily->CurDailyTaskDic().back()->taskIndex, slot) << "the new task takes the old slot";
    ASSERT_EQ(daily->CurDailyTaskDic().size(), 3u);
    ExpectRule();
  }
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(setting->GetInt("DailyFreeRefreshCountKey"), 0);

  SetGold(4);
  std::vector<int> before = Ids();
  daily->RefreshDailyTask(before[0]);
  EXPECT_EQ(Ids(), before) << "cannot pay: nothing happens";
  // An unknown id does nothing and costs nothing. The event count below shows it too: three free
  // replacements and one paid make 4, with none for this call or the one that could not be paid.
  daily->RefreshDailyTask(999);
  SetGold(5);
  daily->RefreshDailyTask(before[0]);
  EXPECT_EQ(Gold(), 0);
  EXPECT_NE(Ids(), before);
  ExpectRule();
  // The stored list follows the map order, slots and all.
  EXPECT_EQ(setting->GetString("DailyTaskListKey"), daily->TaskListText());
  Pump();
  EXPECT_EQ(refreshes, 4);
  EXPECT_EQ(rewards, 0);
}

TEST_F(DailyTaskTest, MidnightWhileRunningDrawsANewSet) {
  Start();
  std::vector<int> ids = Ids();
  daily->UpdateData({{ids[0], 1}}, 4, 1);
  daily->RefreshDailyTask(ids[1]);
  int refreshes = 0;
  events->Subscribe(DailyTaskRefreshEventArgs::EventId(), this, "r",
                    [&](void*, const engine::GameEventArgs&) { ++refreshes; });
  // Delivers the event of the replacement above, so that the count starts from zero before
  // midnight.
  Pump();
  refreshes = 0;

  // 14 h to local midnight; the countdown runs on game time, the day test on the clock.
  const int frames = 14 * 3600 * 60;
  // The clock stops at 23:59:59 and the frames stop 120 short, 2 s before the countdown ends at 60
  // frames a second. No new set may appear yet.
  clock->Advance(14 * 3600000 - 1000);
  eng->StepFrames(frames - 120);
  EXPECT_EQ(refreshes, 0);
  clock->Advance(1000);
  // Three seconds of frames carry the countdown past its end with the clock now at midnight. The
  // whole set is replaced with a single refresh event, and the free replacements are back at 3.
  eng->StepFrames(180);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(setting->GetInt("NextDailyTaskTime"), 70);
  EXPECT_EQ(daily->freeRefreshCount, 3);
  EXPECT_EQ(setting->GetInt("DailyLoginCountKey"), 2);
  ASSERT_EQ(daily->CurDailyTaskDic().size(), 3u);
  for (const auto& t : daily->CurDailyTaskDic()) EXPECT_EQ(t->currentCount, 0);
  EXPECT_EQ(setting->GetInt("DailyTaskDataCount0"), 0);
  std::string stored = setting->GetString("DailyTaskListKey");
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '|'), 6);
}

TEST_F(DailyTaskTest, AStartOnALaterDayDrawsAgainButTheSameDayAYearOnKeepsTheSet) {
  Start();
  std::vector<int> ids = Ids();
  clock->Advance(24LL * 3600000);
  Restart();
  EXPECT_EQ(setting->GetInt("DailyLoginCountKey"), 2);
  ids = Ids();
  // Only the day of the year is compared: 11 March is day 70 in 2026 and in 2027, so this start
  // counts as the same day.
  clock->Advance(365LL * 24 * 3600000);  // 2027 has no 29 February: same day of the year
  Restart();
  EXPECT_EQ(Ids(), ids);
  EXPECT_EQ(setting->GetInt("DailyLoginCountKey"), 2);
}

TEST_F(DailyTaskTest, ANewDayAcrossAMonthEndAYearEndAndALeapDayDrawsAgain) {
  auto local = [](int year, int month, int day, int hour) {
    engine::DateTime t;
    t.year = year, t.month = month, t.day = day, t.hour = hour;
    return engine::Clock::ToUtcMs(t, kOffsetMinutes);
  };
  const struct {
    int64_t from, to;
  } cases[] = {
      {local(2026, 1, 31, 10), local(2026, 2, 1, 10)},   // month end
      {local(2026, 12, 31, 10), local(2027, 1, 1, 9)},   // year end: day 365, then day 1
      {local(2028, 2, 28, 23), local(2028, 2, 29, 0)},   // onto a leap day
      {local(2028, 2, 29, 10), local(2028, 3, 1, 10)},   // off it
      {local(2028, 12, 31, 10), local(2029, 1, 1, 10)},  // day 366, then day 1
  };
  clock->SetUtcMs(cases[0].from);
  Start();
  // The login count is read after the first restart of each case, because that restart may or may
  // not draw, depending on where the previous case left the clock. The half hour added next stays
  // within the date even for the case that starts at 23:00.
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Clock::FromUtcMs(c.from, kOffsetMinutes).dayOfYear);
    clock->SetUtcMs(c.from);
    Restart();
    const int logins = setting->GetInt("DailyLoginCountKey");
    clock->SetUtcMs(c.from + 1800000);  // later the same day
    Restart();
    EXPECT_EQ(setting->GetInt("DailyLoginCountKey"), logins) << "the same day keeps the set";
    clock->SetUtcMs(c.to);
    Restart();
    EXPECT_EQ(setting->GetInt("DailyLoginCountKey"), logins + 1) << "the next day draws again";
  }
}

TEST_F(DailyTaskTest, ATableThatCannotKeepTheRuleStillGivesTasksWithoutHanging) {
  // Every row of one game and difficulty.
  Start(Row(1, 5, 1) + Row(2, 5, 1) + Row(3, 5, 1) + Row(4, 5, 1));
  EXPECT_EQ(daily->CurDailyTaskDic().size(), 3u);
  std::vector<int> drawn = Ids();
  std::set<int> ids(drawn.begin(), drawn.end());
  EXPECT_EQ(ids.size(), 3u) << "never the same task twice";
  // Ids 1 to 4 add up to 10, so the remainder is the one not drawn: with 1, 2 and 4 drawn it is 3.
  // The replacement has no other row to take.
  int left = 10 - drawn[0] - drawn[1] - drawn[2];
  SetGold(50);
  daily->RefreshDailyTask(drawn[0]);
  EXPECT_EQ(daily->CurDailyTaskDic().size(), 3u);
  EXPECT_EQ(daily->GetTask(drawn[0]), nullptr);
  EXPECT_NE(daily->GetTask(left), nullptr) << "the only row left";
}

TEST_F(DailyTaskTest, AnUnreadableStoredListFallsBackToAFreshDraw) {
  // Day 69 is today, so Init goes on to read the stored list instead of drawing at once. Its pairs
  // are not numbers or name a task the table lacks, and the fresh draw then overwrites the text.
  setting->SetInt("NextDailyTaskTime", 69);
  setting->SetString("DailyTaskListKey", "x|y|0|999|");
  Start();
  EXPECT_EQ(daily->CurDailyTaskDic().size(), 3u);
  ExpectRule();
  EXPECT_EQ(setting->GetString("DailyTaskListKey"), daily->TaskListText());
}

TEST_F(DailyTaskTest, AnEmptyTableLeavesNoTasksAndNoLimits) {
  // With no rows there is nothing to draw and no list is stored. All tasks count as finished
  // because none is open.
  Start("");
  EXPECT_TRUE(daily->CurDailyTaskDic().empty());
  EXPECT_TRUE(daily->IsAllTaskFinish());
  EXPECT_EQ(daily->GetDailyTaskLimit(1), 2147483647);
  EXPECT_FALSE(setting->HasSetting("DailyTaskListKey"));
}

}  // namespace
}  // namespace Vorn::Main::Testing

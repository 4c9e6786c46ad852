/*
 * Runs StatisticComponent against a small grade table, covering the finished-match count, the
 * grade taken from it and the play-time counter. Start adds a component to one shared progression
 * object and calls Init, so whatever the settings hold before Start is what the component begins
 * with. Match ends then reach it as fired events and play time through stepped frames, and the
 * tests compare its getters with the stored settings.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "match/events/GameEndEventArgs.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Id, Name, Desc, Gamenem, Icon.
const char* kGrades =
    "\t1\tGrade/1\td\t10\ti1\n"
    "\t2\tGrade/2\td\t50\ti2\n"
    "\t3\tGrade/3\td\t200\ti3\n";

class StatisticTest : public ProgressionFixture {
 protected:
  void Start() {
    SetRows<VornGradeInfo>(kGrades);
    if (!progression) progression = engine::GameObject::Create("Progression");
    statistic = progression->AddComponent<StatisticComponent>();
    statistic->Init();
  }
  void EndMatch() { events->FireNow(nullptr, GameEndEventArgs::Create(1)); }
  StatisticComponent* statistic = nullptr;
};

TEST_F(StatisticTest, GradeFollowsTheFinishedMatchCount) {
  struct Case {
    int stored, grade;
  };
  // Gamenem is an inclusive upper bound: 10 matches still give grade 1 and 11 give grade 2. A
  // count past the last bound of 200, such as 5000, stays at grade 3.
  for (Case c : {Case{0, 1}, Case{10, 1}, Case{11, 2}, Case{50, 2}, Case{51, 3}, Case{5000, 3}}) {
    setting->SetInt("PlayerGameCountKey", c.stored);
    Start();
    EXPECT_EQ(statistic->PlayerGrade(), c.grade) << c.stored;
    engine::GameObject::Destroy(statistic);
    Pump();
  }
  setting->SetInt("PlayerGameCountKey", 10);
  Start();
  EndMatch();
  EXPECT_EQ(statistic->PlayerGameCount(), 11);
  EXPECT_EQ(statistic->PlayerGrade(), 2);
  EXPECT_EQ(setting->GetInt("PlayerGameCountKey"), 11);
}

TEST_F(StatisticTest, RunningTimeCountsIn60SecondStepsOfUnpausedTime) {
  Start();
  eng->StepFrames(60 * 60);  // 60 s exactly: not yet past the step
  EXPECT_EQ(statistic->PlayerGameTime(), 0);
  eng->StepFrames(2);
  EXPECT_EQ(statistic->PlayerGameTime(), 60);
  EXPECT_EQ(setting->GetInt("PlayerGameTimeKey"), 60);

  engine::Time::SetTimeScale(0);
  eng->StepFrames(120 * 60);
  EXPECT_EQ(statistic->PlayerGameTime(), 60) << "paused time does not count";
  engine::Time::SetTimeScale(1);
  // These 59 s stay below the next step, so the stored total remains 60, while GetPlayerGameTime
  // adds the running part and returns 119.
  eng->StepFrames(59 * 60);
  EXPECT_EQ(statistic->PlayerGameTime(), 60);
  EXPECT_EQ(statistic->GetPlayerGameTime(), 60 + 59);

  // An unfinished step is not stored.
  engine::GameObject::Destroy(statistic);
  Pump();
  Start();
  EXPECT_EQ(statistic->GetPlayerGameTime(), 60);
}

}  // namespace
}  // namespace Vorn::Main::Testing

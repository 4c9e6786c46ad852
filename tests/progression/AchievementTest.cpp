/*
 * Runs the achievement component on small tables written in the tests, from progress through
 * claiming to what is saved. Start loads the rows, adds a wallet and initialises the component;
 * UpdateData then feeds in counts for a mode and difficulty, and a claim turns reached targets
 * into gold, statistics and an event. Events are read after Pump. A restart is played by
 * destroying the progression object and calling Start again with the settings kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/events/GameStartEventArgs.h"
#include "progression/AchievementGetRewardEventArgs.h"
#include "progression/AchievementUpdateEventArgs.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Id, Game, Index, -, Name, Text, Model, Difficulty, Times, Value, Reward, Type, Gain.
std::string Row(int id, int game, const std::string& model, int difficulty, const std::string& times, int reward,
                int type, int gain) {
  // The leading tab leaves the first column empty. Columns are split by tabs, so the modes and the
  // targets can be comma-separated lists within one column.
  return "\t" + std::to_string(id) + "\t" + std::to_string(game) + "\t1\t0\tN\tT\t" + model + "\t" +
         std::to_string(difficulty) + "\t" + times + "\t1\t" + std::to_string(reward) + "\t" + std::to_string(type) +
         "\t" + std::to_string(gain) + "\n";
}

class AchievementTest : public ProgressionFixture {
 protected:
  // The rows must be set before Init. Settings that Init should pick up have to be written before
  // this call as well.
  void Start(const std::string& rows) {
    SetRows<VornAchievementInfo>(rows);
    AddWallet();
    achievements = progression->AddComponent<AchievementComponent>();
    ProgressionEntry::Achievement = achievements;
    achievements->Init();
    events->Subscribe(AchievementGetRewardEventArgs::EventId(), this, "reward",
                      [this](void*, const engine::GameEventArgs& e) {
                        auto& r = static_cast<const AchievementGetRewardEventArgs&>(e);
                        rewardEvents.push_back({r.achievementID, r.gameID});
                      });
  }
  AchievementComponent* achievements = nullptr;
  std::vector<std::pair<int, int>> rewardEvents;
};

// The first three fields are the input: the target list, the growth after its end and the count
// reached. The others are the state expected after claiming everything.
struct StageCase {
  const char* times;
  int gain;
  int count;
  int paid;  // stages a claim of everything pays
  int stageAfter;
  int targetAfter;
  bool allFinish;
};

TEST_F(AchievementTest, ClaimOfEverythingWalksTheStageTable) {
  const StageCase cases[] = {
      {"5,10,20", 0, 25, 3, 3, 20, true},    // list used up, no gain: ends
      {"5,10,20", 10, 25, 3, 3, 30, false},  // gain: the next target grows
      {"5", 3, 20, 6, 6, 23, false},         // one entry with gain: 5, 8, 11, 14, 17, 20
      {"5", 0, 20, 1, 1, 5, true},           // one entry, no gain: pays once
      {"5,10,20", 0, 9, 1, 1, 10, false},    // count short of the second stage
  };
  // With a gain of 10, a count of 25 covers 5, 10 and 20, and the next target is 20 + 10 = 30.
  // Without gain the target stays at the last entry and the achievement ends.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.times) + " gain " + std::to_string(c.gain));
    // Stages and counts are saved under the same id in each case, so leftovers would make the next
    // one start part-way through.
    setting->RemoveAllSettings();
    rewardEvents.clear();
    Start(Row(1, 2, "1", 0, c.times, 10, 1, c.gain));
    achievements->UpdateData({{1, c.count}}, 1, 1);
    achievements->ClaimAll();
    AchievementData* data = achievements->GetData(1);
    // Each paid stage is worth the row's reward of 10.
    EXPECT_EQ(Gold(), 10 * c.paid);
    EXPECT_EQ(data->rewardStage, c.stageAfter);
    EXPECT_EQ(data->maxCount, c.targetAfter);
    EXPECT_EQ(data->isAllFinish, c.allFinish);
    EXPECT_FALSE(data->haveReward);
    EXPECT_EQ(setting->GetInt("AchievementDataStage1"), c.stageAfter);
    EXPECT_EQ(setting->GetInt("AchievementDataCount1"), c.count);
    // Claimed stages count in the statistics as single claims do.
    EXPECT_EQ(achievements->GetAllFinishCount(1), c.paid);
    EXPECT_EQ(setting->GetInt("AllFinishCountKey0"), c.paid);
    Pump();
    // Claiming everything sends one event with -1 for both ids, no matter how many stages it paid.
    ASSERT_EQ(rewardEvents.size(), 1u);
    EXPECT_EQ(rewardEvents[0], std::make_pair(-1, -1));
    engine::GameObject::Destroy(progression);
    Pump();
  }
}

TEST_F(AchievementTest, SingleClaimPaysOneStageAndAlwaysReportsAKnownId) {
  Start(Row(1, 2, "1", 0, "5,10", 10, 2, 0) + Row(2, 14, "1", 0, "3", 7, 1, 0));
  // 12 covers both targets, 5 and 10, yet a single claim pays only the first.
  achievements->UpdateData({{1, 12}}, 1, 1);
  achievements->GetStageReward(1);
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(achievements->GetData(1)->rewardStage, 1);
  EXPECT_TRUE(achievements->GetData(1)->haveReward) << "the count already covers the next stage";
  // The key's number is the type less one: this row is of type 2 and counts under key 1.
  EXPECT_EQ(setting->GetInt("AllFinishCountKey1"), 1);
  EXPECT_EQ(achievements->GetAllFinishCount(2), 1);

  achievements->GetStageReward(2);   // known, not claimable: event without pay
  achievements->GetStageReward(99);  // unknown: nothing
  EXPECT_EQ(Gold(), 10);
  Pump();
  EXPECT_EQ(rewardEvents, (std::vector<std::pair<int, int>>{{1, 2}, {2, 14}}));

  achievements->ClaimAll();
  achievements->ClaimAll();  // nothing left: no event
  Pump();
  // Two single claims and one claim of everything; the second ClaimAll adds none. The remaining
  // stage brings the gold to 20.
  EXPECT_EQ(rewardEvents.size(), 3u);
  EXPECT_EQ(Gold(), 20);
}

TEST_F(AchievementTest, ProgressCountsOnlyInTheRowsModesAndDifficulty) {
  // Difficulty 0 accepts any level. Row 2 lists two modes but needs difficulty 2, and row 3
  // repeats row 1 to catch progress in a mode it does not list.
  Start(Row(1, 2, "1", 0, "1", 1, 1, 0) + Row(2, 2, "1,2", 2, "1", 1, 2, 0) + Row(3, 2, "1", 0, "1", 1, 1, 0));
  achievements->UpdateData({{1, 1}}, 1, 2);  // TwoPlayer, row lists only 1
  achievements->UpdateData({{2, 1}}, 1, 1);  // Easy, row needs 2
  achievements->UpdateData({{99, 1}}, 4, 1);
  EXPECT_FALSE(achievements->HaveCanGetReward());
  EXPECT_EQ(achievements->GetHaveRewardGameID(), -1);
  // An unknown id has the largest int as its limit, so no count can pass it.
  EXPECT_EQ(achievements->GetAchievementLimit(99), 2147483647);

  achievements->UpdateData({{2, 1}, {3, 1}}, 2, 2);
  std::vector<int> finished;
  achievements->GetAchievementFinishList(finished);
  // One entry per type: row 2, of type 2, adds to the second. Row 3 would add to the first, but it
  // does not list mode 2.
  EXPECT_EQ(finished, (std::vector<int>{0, 1}));
  EXPECT_TRUE(achievements->GameHaveCanGetReward(2));

  // The next match starts from nothing.
  events->FireNow(nullptr, GameStartEventArgs::Create());
  finished.clear();
  achievements->GetAchievementFinishList(finished);
  EXPECT_EQ(finished, (std::vector<int>{0, 0}));
}

TEST_F(AchievementTest, RecordsAndClaimedCountsSurviveARestart) {
  // Written before Start, since the counts are read during initialisation. One bad value must not
  // spoil its neighbour.
  setting->SetString("AllFinishCountKey0", "oops");
  setting->SetInt("AllFinishCountKey1", 4);
  Start(Row(1, 2, "1", 0, "5,10", 10, 1, 0));
  EXPECT_EQ(achievements->GetAllFinishCount(1), 0) << "unreadable counts start at 0";
  EXPECT_EQ(achievements->GetAllFinishCount(2), 4);
  achievements->UpdateData({{1, 7}}, 1, 1);
  achievements->GetStageReward(1);
  engine::GameObject::Destroy(progression);
  Pump();
  Start(Row(1, 2, "1", 0, "5,10", 10, 1, 0));
  AchievementData* data = achievements->GetData(1);
  EXPECT_EQ(data->currentCount, 7);
  // A count of 7 had paid the stage at 5, so the target is now 10 and nothing can be claimed. Were
  // the stage lost, the same count would pay twice.
  EXPECT_EQ(data->rewardStage, 1);
  EXPECT_EQ(data->maxCount, 10);
  EXPECT_FALSE(data->haveReward);
  EXPECT_EQ(achievements->GetAllFinishCount(1), 1);
}

}  // namespace
}  // namespace Vorn::Main::Testing

// Player counters, task lists and challenges: first use, merge rules, rows added later, the
// entries of chains, their units and the popup rules.
#include <gtest/gtest.h>

#include "framework/VornSetting.h"
#include "progression/challenge/ChallengeForm.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/counters/VornPlayerDataManager.h"
#include "shell/datatable/VornPlayerDataInfo.h"
#include "shell/datatable/VornTaskSystemInfo.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Id, Desc, DataType, SaveType, ResetType.
const char* kCounters =
    "\t1\tplays\t1\t1\t0\n"
    "\t2\tbest\t2\t2\t0\n"
    "\t3\tfastest\t3\t3\t0\n"
    "\t4\twins today\t4\t1\t1\n"
    "\t5\tlast game\t1\t4\t0\n"
    "\t10\tminutes\t10\t1\t0\n";
// Id, TaskType, Desc, PlayerDataId, PoolType, TaskNameKey, TaskTarget, Reward, SystemType, ResetType, Double,
// EnergyReward, Popup.
std::string Task(int id, int type, int counter, int target, int system, int popup) {
  // The leading tab leaves the first column empty, as in kCounters. Unnamed columns are fixed:
  // Task(2, 1, 1, 30, 1, 1) gives id 2, type 1, counter 1, target 30, system 1, reset group 0 and
  // popup rule 1.
  return "\t" + std::to_string(id) + "\t" + std::to_string(type) + "\td\t" + std::to_string(counter) + "\t0\tk\t" +
         std::to_string(target) + "\tr\t" + std::to_string(system) + "\t0\tfalse\t0\t" + std::to_string(popup) + "\n";
}

// Puts the six counter rows in place before InitData, which makes its counters from them. Both
// table sources are static, so TearDown clears them for whichever test runs next.
class CountersTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    SetRows<VornPlayerDataInfo>(kCounters);
    counters = VornPlayerDataManager::Instance();
    counters->InitData();
  }
  void TearDown() override {
    DataTableRows<VornPlayerDataInfo>::SetSource(nullptr);
    DataTableRows<VornTaskSystemInfo>::SetSource(nullptr);
    ProgressionFixture::TearDown();
  }
  VornPlayerDataManager* counters = nullptr;
};

// InitData is called twice on purpose. SetUp's call finds nothing stored and makes the counters at
// zero; the second must bring back the 5 that ExternalSaveData wrote, not start again.
TEST_F(CountersTest, FirstUseMakesAndStoresOneCounterPerRowAtZero) {
  ASSERT_EQ(counters->PlayerData().PlayerDatas.size(), 6u);
  for (const VornPlayerData& d : counters->PlayerData().PlayerDatas) EXPECT_EQ(d.Value, 0);
  EXPECT_TRUE(setting->HasSetting(VornPlayerDataManager::VornPlayerDataKey)) << "stored at once";
  counters->AddValue(1, 5);
  EXPECT_TRUE(counters->mIsDirty);
  counters->ExternalSaveData();
  counters->InitData();  // the next start reads them back
  EXPECT_EQ(counters->GetDataById(1)->Value, 5);
}

TEST_F(CountersTest, EachRowMergesByItsRuleAndUnknownKindsStillTellTheListeners) {
  std::vector<int> told;
  // The listener holds a reference to the local list, so it has to be taken off before the test
  // returns. The pop_back below does that and relies on this being the last listener added.
  counters->OnValueChange.push_back([&](int type) { told.push_back(type); });
  const struct {
    int dataType, value, counter, expected;
  } steps[] = {{1, 3, 1, 3},   {1, 4, 1, 7}, {1, 4, 5, 4}, {2, 50, 2, 50},
               {2, 20, 2, 50}, {3, 7, 3, 0}, {4, 2, 4, 2}, {4, 1, 4, 3}};  // a SaveMin counter at 0 stays 0
  // One AddValue reaches each row of that data type, so kind 1 feeds counters 1 and 5 together.
  // Counter 1 sums while counter 5 keeps the latest value, 4. Counter 2 keeps the higher value, so
  // 20 leaves 50 standing.
  for (const auto& s : steps) {
    counters->AddValue(s.dataType, s.value);
    EXPECT_EQ(counters->GetDataById(s.counter)->Value, s.expected) << s.dataType << "+" << s.value;
  }
  counters->AddValue(99, 1);
  EXPECT_EQ(told.back(), 99) << "a kind no row follows still tells the listeners";
  counters->OnValueChange.pop_back();
  // Only counter 4 is in reset group 1, so its 3 goes back to 0. Counter 1 holds 11 because the
  // table above sent kind 1 three times: 3 + 4 + 4.
  counters->RefreshData(1);
  EXPECT_EQ(counters->GetDataById(4)->Value, 0);
  EXPECT_EQ(counters->GetDataById(1)->Value, 11) << "reset group 0 keeps its values";
}

// Adds nothing to the manager template, so the test below sees the shared storing and merging
// without the chain handling of ChallengeManager.
class TaskList : public VornTaskSystemManager<TaskList> {
  friend class VornTaskSystemManager<TaskList>;
};

TEST_F(CountersTest, AStoredTaskListGetsEveryRowItLacksAtItsEndWhateverItsLength) {
  // Tasks 1 to 4 belong to system 1 and task 9 to system 2, so InitManager(1, ...) must leave task
  // 9 out of the list.
  SetRows<VornTaskSystemInfo>(Task(1, 1, 1, 10, 1, 1) + Task(2, 1, 1, 30, 1, 1) + Task(3, 2, 4, 3, 1, 1) +
                              Task(4, 2, 4, 6, 1, 1) + Task(9, 5, 1, 1, 2, 1));
  // Stored: tasks 3 and 1 (received) and an old task 7 no longer in the table: longer than some
  // lists, lacking tasks 2 and 4.
  setting->SetString("Tasks",
                     R"({"taskItemDatas":[{"TaskId":3,"TaskType":2,"ReceiveStatus":0},)"
                     R"({"TaskId":1,"TaskType":1,"ReceiveStatus":1},{"TaskId":7,"TaskType":3,"ReceiveStatus":0}]})");
  TaskList* list = TaskList::Instance();
  // Stored items keep their order and status, the outdated task 7 included. The missing rows 2 and
  // 4 follow in table order, not received.
  list->InitManager(1, "Tasks");
  std::vector<std::pair<int, int>> items;
  for (const VornTaskItemData& i : list->Data().taskItemDatas) items.push_back({i.TaskId, i.ReceiveStatus});
  EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{3, 0}, {1, 1}, {7, 0}, {2, 0}, {4, 0}}));
  list->ReceiveTaskReward(2);
  list->ResetData(0);
  // Index 1 is the second stored item, task 1, which was loaded as received. Task 2, claimed just
  // above, sits at index 3.
  EXPECT_EQ(list->Data().taskItemDatas[1].ReceiveStatus, 0) << "reset group 0 opens its received items";
}

TEST_F(CountersTest, AChainShowsItsFirstOpenLevelOrItsLastOnceAllAreReceived) {
  // Rows with the same task type form one chain. Type 1 has three levels with targets 10, 30 and
  // 100, and type 2 has two with targets 3 and 6, hence two entries from five rows.
  SetRows<VornTaskSystemInfo>(Task(1, 1, 1, 10, 1, 1) + Task(2, 1, 1, 30, 1, 1) + Task(3, 1, 1, 100, 1, 1) +
                              Task(4, 2, 4, 3, 1, 1) + Task(5, 2, 4, 6, 1, 1));
  setting->SetString("Challenges",
                     R"({"taskItemDatas":[{"TaskId":1,"TaskType":1,"ReceiveStatus":1},)"
                     R"({"TaskId":2,"TaskType":1,"ReceiveStatus":0},{"TaskId":3,"TaskType":1,"ReceiveStatus":0},)"
                     R"({"TaskId":4,"TaskType":2,"ReceiveStatus":1},{"TaskId":5,"TaskType":2,"ReceiveStatus":1}]})");
  ChallengeManager* challenges = ChallengeManager::Instance();
  challenges->InitManager(1, "Challenges");
  ASSERT_EQ(challenges->ChallengeItemDatas.size(), 2u);
  const ChallengeItemData& open = challenges->ChallengeItemDatas[0];
  EXPECT_EQ(open.TaskItemData.TaskId, 2);
  EXPECT_EQ(open.TaskLevel, 2);
  EXPECT_EQ(open.MaxLevel, 3);
  const ChallengeItemData& done = challenges->ChallengeItemDatas[1];
  EXPECT_EQ(done.TaskItemData.TaskId, 5) << "every level received: the last one, sorted after the open chain";
  EXPECT_EQ(done.TaskLevel, 2);

  // Thirty plays meet the target of task 2, and the entry turns complete without a rebuild. After
  // the claim the list is rebuilt, and the same chain then stands at task 3, its third level.
  counters->AddValue(1, 30);
  EXPECT_TRUE(challenges->ChallengeItemDatas[0].IsComplete);
  challenges->ReceiveTaskReward(2);
  challenges->InitChallengeItemDatas();
  EXPECT_EQ(challenges->ChallengeItemDatas[0].TaskItemData.TaskId, 3);
  EXPECT_EQ(challenges->ChallengeItemDatas[0].TaskLevel, 3);

  // Counter 10 is shown in sixtieths and counter 11 in 3600ths, both rounded down: 3599 / 60 gives
  // 59 and 7199 / 3600 gives 1. A completed entry shows its target on both sides, so 40 of 30
  // reads 30/30.
  const struct {
    int counter, value, target;
    bool complete;
    const char* label;
  } labels[] = {{10, 3599, 7200, false, "59/120"},
                {11, 7199, 36000, false, "1/10"},
                {1, 12, 30, false, "12/30"},
                {1, 40, 30, true, "30/30"}};
  for (const auto& l : labels)
    EXPECT_EQ(ChallengeForm::ProgressLabel(l.counter, l.value, l.target, l.complete), l.label);
}

}  // namespace
}  // namespace Vorn::Main::Testing

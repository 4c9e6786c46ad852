/*
 * Tracks achievement progress and pays out finished stages. Init builds one owned record per table
 * row and indexes it by id and by game. Progress comes in through update events or direct calls
 * and ends in ApplyProgress, which reports a completion and counts it for the current match.
 * Claims advance a record's stage, pay gold, raise the stored totals and fire an event that lets
 * the display redraw.
 */
#include "progression/AchievementComponent.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "match/events/GameStartEventArgs.h"
#include "progression/AchievementGetRewardEventArgs.h"
#include "progression/AchievementUpdateEventArgs.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionEvents.h"
#include "progression/RewardComponent.h"
#include "shell/DataTableRows.h"
#include "shell/TovraAnalytics.h"
#include "shell/datatable/VornAchievementInfo.h"

namespace Vorn::Main {

namespace {
std::string FinishKey(int index) { return "AllFinishCountKey" + std::to_string(index); }

int ReadCount(const std::string& text) {
  int value = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text or
  // an overflowing value gives 0.
  return (res.ec == std::errc() && res.ptr == text.data() + text.size()) ? value : 0;
}
}  // namespace

void AchievementComponent::Init() {
  // Init may run again: dropping the subscriptions first keeps the handlers from being registered
  // twice, and the indexes are emptied along with the records they point into.
  subscriptions_.Clear();
  _records.clear();
  _achievementDic.clear();
  achievementGameDic.clear();
  _gameOrder.clear();
  _curFinishAchievements.clear();
  _allGoldAchievementCount = 0;
  for (VornAchievementInfo* row : DataTableRows<VornAchievementInfo>::All()) {
    if (!row) continue;
    // Only logged; the row still gets a record below.
    if (row->Times.empty()) VornDebug::Error("Achievement " + std::to_string(row->Id()) + " has no stage targets.");
    if (_achievementDic.count(row->Id())) {
      VornDebug::Error("Achievement " + std::to_string(row->Id()) + " is listed twice; the first row is kept.");
      continue;
    }
    _records.push_back(std::make_unique<AchievementData>(row));
    AchievementData* data = _records.back().get();
    _achievementDic[row->Id()] = data;
    // The map orders games by id, so _gameOrder separately remembers the order in which they first
    // appear in the table.
    auto [it, added] = achievementGameDic.try_emplace(row->Game);
    if (added) _gameOrder.push_back(row->Game);
    it->second.push_back(data);
    if (row->Type == 2) ++_allGoldAchievementCount;
  }
  for (int i = 0; i < achievementTypeCount; ++i)
    _allFinishCountList[i] = GameEntryBase::Setting ? ReadCount(GameEntryBase::Setting->GetString(FinishKey(i))) : 0;

  // Subscribed last, when the records the handlers look up are in place.
  subscriptions_.Add(GameEntryBase::Event, this, &AchievementComponent::OnAchievementUpdate);
  subscriptions_.Add(GameEntryBase::Event, this, &AchievementComponent::OnGameStartEvent);
}

void AchievementComponent::OnDestroy() { subscriptions_.Clear(); }

AchievementData* AchievementComponent::GetData(int achievementID) const {
  auto it = _achievementDic.find(achievementID);
  return it == _achievementDic.end() ? nullptr : it->second;
}

bool AchievementComponent::Accepts(const AchievementData& data, int difficulty, int gameModel) const {
  if (data.isAllFinish || !data.achievementInfo) return false;
  const auto& row = *data.achievementInfo;
  // The row's difficulty is a minimum: a row with 2 accepts 2 and 3 but not 1. An empty Model list
  // accepts no mode.
  if (difficulty < row.Difficulty) return false;
  return std::find(row.Model.begin(), row.Model.end(), gameModel) != row.Model.end();
}

void AchievementComponent::UpdateData(const std::vector<std::pair<int, int>>& updateDic, int difficulty,
                                      int gameModel) {
  for (const auto& [id, amount] : updateDic) {
    AchievementData* data = GetData(id);
    if (!data || !Accepts(*data, difficulty, gameModel)) continue;
    ApplyProgress(*data, amount, 0);
  }
}

void AchievementComponent::UpdateAchievementData(int achievementID, int achievementCount) {
  // Skips the Accepts test, so difficulty, mode and isAllFinish do not hold this progress back
  // here.
  if (AchievementData* data = GetData(achievementID)) ApplyProgress(*data, achievementCount, 0);
}

void AchievementComponent::ApplyProgress(AchievementData& data, int addCount, int totalCount) {
  // Taken before the counts change, so that only the step from unfinished to finished is reported;
  // progress on a record already finished adds no second completion.
  bool wasFinished = data.isFinish;
  // A non-zero addCount takes precedence and totalCount is then ignored; with both at 0 the record
  // stays as it is.
  if (addCount != 0) {
    data.AddCount(addCount);
  } else if (totalCount != 0) {
    data.SetTotalCount(totalCount);
  }
  if (wasFinished || !data.isFinish) return;
  const auto& row = *data.achievementInfo;
  if (auto* analytics = ProgressionEntry::Analytics) {
    analytics->OnInsightAchievementEvent("achievement_complete", row.Game, data.achvId);
    analytics->OnInsightUserAddDic("total_achievement_count", 1);
    if (row.Type == 2) analytics->OnInsightUserAddDic("total_goldachievement_count", 1);
  }
  _curFinishAchievements[row.Type] += 1;
}

void AchievementComponent::OnAchievementUpdate(const AchievementUpdateEventArgs& e) {
  AchievementData* data = GetData(e.AchievementID);
  if (!data || !Accepts(*data, e.GameDifficulty, e.GameModel)) return;
  ApplyProgress(*data, e.AddCount, 0);
}

void AchievementComponent::OnGameStartEvent(const GameStartEventArgs&) { OnGameStart(); }

int AchievementComponent::GetAchievementLimit(int achievementID) const {
  AchievementData* data = GetData(achievementID);
  // An unknown id yields the largest int instead of 0, so a caller comparing a count with it sees
  // no limit reached.
  return data ? data->achievementInfo->Value : NoLimit;
}

void AchievementComponent::GetAchievementFinishList(std::vector<int>& list) const {
  for (int type = 1; type <= achievementTypeCount; ++type) {
    auto it = _curFinishAchievements.find(type);
    // Appends to the caller's list without clearing it, one number per kind: two completions of
    // kind 2 and none of kind 1 add 0, 2.
    list.push_back(it == _curFinishAchievements.end() ? 0 : it->second);
  }
}

void AchievementComponent::AddFinishCount(int type) {
  int index = type - 1;
  // Kinds start at 1 and array slots at 0, so kind 2 uses slot 1 and the key ending in 1. Other
  // kinds are ignored, which keeps the array access in bounds.
  if (index < 0 || index >= achievementTypeCount) return;
  ++_allFinishCountList[index];
  if (GameEntryBase::Setting) GameEntryBase::Setting->SetInt(FinishKey(index), _allFinishCountList[index]);
}

void AchievementComponent::GetStageReward(int achievementID) {
  AchievementData* data = GetData(achievementID);
  if (!data) return;
  const auto& row = *data->achievementInfo;
  if (data->haveReward) {
    // One call claims one stage, even if more are waiting; ClaimAll is the one that loops.
    data->AddRewardStage();
    if (ProgressionEntry::Analytics)
      ProgressionEntry::Analytics->OnInsightGoldGetEvent("gold_get", GoldGetScene, achievementID, 0, row.Reward);
    if (ProgressionEntry::Reward) ProgressionEntry::Reward->Get(RewardType::Gold, row.Reward);
    AddFinishCount(row.Type);
  }
  // Fired for every known id, also when there was nothing to claim; an unknown id returned earlier
  // without an event.
  ProgressionEvents::Fire(this, AchievementGetRewardEventArgs::Create(achievementID, row.Game));
}

void AchievementComponent::ClaimAll() {
  bool claimed = false;
  for (auto& record : _records) {
    AchievementData& data = *record;
    const auto& row = *data.achievementInfo;
    while (data.haveReward) {
      int stage = data.rewardStage;
      data.AddRewardStage();
      // Leaving here also skips the payment and the count, so a record whose stage does not move
      // yields no gold. Otherwise each round pays once: three waiting stages with Reward 50 make
      // three payments of 50.
      if (data.rewardStage == stage) break;  // cannot advance: never loop on it
      if (ProgressionEntry::Analytics)
        ProgressionEntry::Analytics->OnInsightGoldGetEvent("gold_get", GoldGetScene, data.achvId, 0, row.Reward);
      if (ProgressionEntry::Reward) ProgressionEntry::Reward->Get(RewardType::Gold, row.Reward);
      // Counted like a single claim, so the statistics see every claimed stage.
      AddFinishCount(row.Type);
      claimed = true;
    }
  }
  // One event covers the whole run, with -1 for both ids because it may span several games; no
  // event is fired if nothing was claimed.
  if (claimed) ProgressionEvents::Fire(this, AchievementGetRewardEventArgs::Create(-1, -1));
}

bool AchievementComponent::HaveCanGetReward() const {
  for (const auto& record : _records)
    if (record->haveReward) return true;
  return false;
}

bool AchievementComponent::GameHaveCanGetReward(int gameID) const {
  auto it = achievementGameDic.find(gameID);
  if (it == achievementGameDic.end()) return false;
  for (const auto* data : it->second)
    if (data->haveReward) return true;
  return false;
}

int AchievementComponent::GetHaveRewardGameID() const {
  for (const auto& record : _records)
    if (record->haveReward) return record->achievementInfo->Game;
  // A negative id suits AchievementContainer::OnShow, which selects the first game for it.
  return -1;
}

std::vector<AchievementData*>* AchievementComponent::GetAchievementDataByGameID(int gameID) {
  auto it = achievementGameDic.find(gameID);
  // Hands out the internal list, not a copy. AchievementContainer sorts it in place, so its table
  // order lasts only until the game is displayed; the pointer is good until the next Init.
  return it == achievementGameDic.end() ? nullptr : &it->second;
}

int AchievementComponent::GetAllFinishCount(int type) const {
  int index = type - 1;
  return (index >= 0 && index < achievementTypeCount) ? _allFinishCountList[index] : 0;
}

}  // namespace Vorn::Main

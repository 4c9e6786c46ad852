/*
 * Keeps one achievement's count and claimed stage, and derives its target and flags from them. The
 * constructor loads both numbers from the settings store, and every later change runs Recompute
 * and then saves the number it touched. Claiming goes through GetStageReward, which moves on one
 * stage at a time and leaves the count alone.
 */
#include "progression/AchievementData.h"

#include <limits>
#include <string>

#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"
#include "shell/datatable/VornAchievementInfo.h"

namespace Vorn::Main {

namespace {
std::string CountKey(int id) { return "AchievementDataCount" + std::to_string(id); }
std::string StageKey(int id) { return "AchievementDataStage" + std::to_string(id); }
}  // namespace

AchievementData::AchievementData(const VornAchievementInfo* row) : achievementInfo(row) {
  achvId = row ? row->Id() : 0;
  if (auto* setting = GameEntryBase::Setting) {
    currentCount = setting->GetInt(CountKey(achvId), 0);
    rewardStage = setting->GetInt(StageKey(achvId), 0);
  }
  Recompute();
}

int AchievementData::StageTarget(const VornAchievementInfo& row, int stage) {
  int n = static_cast<int>(row.Times.size());
  if (n == 0) return std::numeric_limits<int>::max();  // a row without targets is never reached
  if (stage < n) return row.Times[stage];
  int64_t last = row.Times[n - 1];
  if (row.Gain > 0) {
    // With Times {10, 50} and Gain 20, stages 0 and 1 need 10 and 50, stage 2 needs 50 + 20 * (2 -
    // 2 + 1) = 70 and stage 3 needs 90.
    int64_t target = last + static_cast<int64_t>(row.Gain) * (stage - n + 1);
    return target > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(target);
  }
  return static_cast<int>(last);
}

void AchievementData::Recompute() {
  if (!achievementInfo) return;
  int n = static_cast<int>(achievementInfo->Times.size());
  int g = achievementInfo->Gain;
  maxCount = StageTarget(*achievementInfo, rewardStage);
  isFinish = currentCount >= maxCount;
  // Once the list is used up and the gain is 0, the target stays at the last entry, so isFinish
  // remains true while haveReward turns false.
  haveReward = isFinish && (rewardStage < n || g > 0);
  isAllFinish = rewardStage >= n && g == 0;
}

void AchievementData::AddCount(int addCount) {
  int64_t sum = static_cast<int64_t>(currentCount) + addCount;
  if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
  currentCount = static_cast<int>(sum);
  Recompute();
  SaveCount();
}

// Takes an absolute total, so the count can only rise here; a lower total is ignored.
void AchievementData::SetTotalCount(int totalCount) {
  if (totalCount > currentCount) currentCount = totalCount;
  Recompute();
  SaveCount();
}

void AchievementData::AddRewardStage() {
  if (currentCount < maxCount) return;
  ++rewardStage;
  Recompute();
  SaveStage();
}

bool AchievementData::GetStageReward() {
  if (!haveReward) return false;
  AddRewardStage();
  return true;
}

void AchievementData::SaveData() const {
  SaveCount();
  SaveStage();
}

void AchievementData::SaveCount() const {
  if (auto* setting = GameEntryBase::Setting) setting->SetInt(CountKey(achvId), currentCount);
}

void AchievementData::SaveStage() const {
  if (auto* setting = GameEntryBase::Setting) setting->SetInt(StageKey(achvId), rewardStage);
}

}  // namespace Vorn::Main

// Missions and piggy banks of the offline reward service. Days and weeks are calendar days and
// weeks of UTC+8; stamps are milliseconds since 1970 UTC.
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "framework/VornTimeUtils.h"
#include "reward_service/emulation/LocalFrequencyType.h"
#include "reward_service/emulation/LocalPrizeType.h"
#include "reward_service/emulation/LocalSDKManger.h"

namespace Vorn {

namespace {

// Whole days since 1970-01-01 of the date (its time of day left out).
int64_t DayNumber(const engine::DateTime& t) {
  engine::DateTime date{t.year, t.month, t.day};
  return engine::Clock::DayNumber(engine::Clock::ToUtcMs(date, 0), 0);
}

// The stamp becomes a calendar date before it is numbered, so days change at midnight of UTC+8:
// 57600000, which is 16:00 UTC on 1970-01-01, counts as day 1.
int64_t UtcPlus8DayNumber(int64_t millis) { return DayNumber(VornTimeUtils::GetDateTimeM(millis)); }

// A tenth of the prize, truncated toward zero; prizes are within 0..kMaxAmount, so it fits 32 bits.
static_assert(LocalSDKManger::kMaxAmount * 0.1 < double(std::numeric_limits<int32_t>::max()));
// The float 0.1 widened to double lies slightly above a tenth, so truncation does not push exact
// multiples of ten down: 30 gives 3, 25 gives 2, and 1000000000 gives 100000001.
int32_t PiggyShare(double prize) { return int32_t(std::trunc(prize * double(0.1f))); }

template <class T> void Refuse(T& result, const VornCallData& callData, const std::string& message) {
  result.ret = false;
  result.callBackName = callData.callBackName;
  result.code = -1;
  result.msg = message;
}

}  // namespace

// Weeks run Monday to Sunday and are compared by index, so dates of different years can share one:
// 1969-12-29 and 1970-01-04 both give 0.
bool LocalSDKManger::IsInSameWeek(const engine::DateTime& dtmS, const engine::DateTime& dtmE) {
  // Day 0 (1970-01-01) was a Thursday: shifting by 3 puts every Monday on a multiple of 7.
  auto monday = [](const engine::DateTime& t) {
    int64_t d = DayNumber(t) + 3;
    // C++ division truncates toward zero, so negative values are lowered by 6 first to round down:
    // -1 gives -7 / 7 = -1, where plain division would give 0 and merge two weeks.
    return d >= 0 ? d / 7 : (d - 6) / 7;
  };
  return monday(dtmS) == monday(dtmE);
}

// The fallback is not stored here; RefreshProgressByMission saves it once it has added entries.
// Its list is present but empty, so readers see a list without entries rather than no list.
std::shared_ptr<VornNormalMissionsProgressData> LocalSDKManger::GetNormalMissionsProgressData() {
  if (auto stored = GetMissionsProgressData()) return stored;
  auto data = std::make_shared<VornNormalMissionsProgressData>();
  data->ret = true;
  data->callBackName = "queryProgress";
  data->getMissionList.emplace();
  return data;
}

// The first call with nothing stored builds one bank per row of piggybankInfo and saves them at
// once. The banks keep the order of the rows, and RefreshPiggyBankData depends on that order
// because its pass can stop early.
std::shared_ptr<VornQueryPiggyBankListData> LocalSDKManger::GetQueryPiggyBankListData() {
  if (auto stored = GetPiggyBankData()) return stored;
  auto data = std::make_shared<VornQueryPiggyBankListData>();
  data->ret = true;
  data->callBackName = "GetQueryPiggyBankListData";
  data->getPiggyBanks.emplace();
  for (const auto& row : piggybankInfo) {
    VornPiggyBankData bank;
    bank.getPiggyBankId = row.PiggyBankId;
    bank.getPiggyBankName = row.PiggyBankName;
    bank.getToAssetName = row.ToAssetName;
    bank.getSrcPrizeAmount = row.SrcPrizeAmount;
    bank.getToPrizeAmount = row.ToPrizeAmount;
    data->getPiggyBanks->push_back(std::move(bank));
  }
  SavePiggyBankData(*data);
  return data;
}

void LocalSDKManger::RefreshPiggyBankData() {
  std::shared_ptr<VornQueryPiggyBankListData> banks = GetQueryPiggyBankListData();
  if (!banks->getPiggyBanks) return;
  const int64_t today = UtcPlus8DayNumber(VornTimeUtils::CurrentTimeMillis());
  bool emptied = false;
  // The pass stops at the first empty bank or bank filled today, as stored data has always
  // been refreshed that way.
  for (auto& bank : *banks->getPiggyBanks) {
    // A zero stamp is the mark of an empty bank: expiry and piggyBankWithdraw set it, and
    // _DoMission reads it to start a new sum.
    if (bank.getUpdateTimeMS == 0) break;
    const int64_t filled = UtcPlus8DayNumber(bank.getUpdateTimeMS);
    if (filled == today) break;
    // A bank last filled on day 100 keeps its content through day 101 and is emptied by a pass
    // that reaches it on day 102.
    if (filled + 2 == today) {
      bank.getPrizeAmount = 0;
      bank.getUpdateTimeMS = 0;
      emptied = true;
    }
  }
  if (emptied) SavePiggyBankData(*banks);
}

// The banks come first, so they are refreshed even when the configuration is missing and the
// method returns false. Callers treat false as having nothing to answer with.
bool LocalSDKManger::RefreshProgressByMission() {
  RefreshPiggyBankData();
  std::shared_ptr<VornStrategyConfigData> config = GetStrategyConfigData();
  if (!config) return false;
  std::shared_ptr<VornNormalMissionsProgressData> progress = GetNormalMissionsProgressData();
  if (!progress->getMissionList) progress->getMissionList.emplace();
  const int64_t now = VornTimeUtils::CurrentTimeMillis();
  const engine::DateTime nowTime = VornTimeUtils::GetDateTimeM(now);
  bool changed = false;
  for (const auto& mission : config->getMissionTaskList.value_or(std::vector<VornStrategyMissionTaskData>{})) {
    VornMissionProgressData* entry = nullptr;
    for (auto& e : *progress->getMissionList)
      if (e.getId == mission.getId) {
        entry = &e;
        break;
      }
    if (entry == nullptr) {
      VornMissionProgressData created;
      created.getId = mission.getId;
      created.getName = mission.getName;
      created.getFrequency = mission.getFrequency;
      created.getFrequencyType = mission.getFrequencyType;
      created.getTimesDone = 0;
      created.getTimeStamp = now;
      progress->getMissionList->push_back(std::move(created));
      changed = true;
      continue;
    }
    // Periods are calendar ones, not spans of 24 hours or 7 days: a daily mission done at 23:59 is
    // open again at 00:01. Entries of another type keep their count.
    const engine::DateTime stamp = VornTimeUtils::GetDateTimeM(entry->getTimeStamp);
    const bool reset =
        (entry->getFrequencyType == LocalFrequencyType::DailyLimit && !VornTimeUtils::IsSameDay(stamp, nowTime)) ||
        (entry->getFrequencyType == LocalFrequencyType::WeeklyLimit && !IsInSameWeek(stamp, nowTime));
    if (reset) {
      entry->getTimesDone = 0;
      // Moving the stamp into the current period keeps later passes from resetting and saving the
      // entry again.
      entry->getTimeStamp = now;
      changed = true;
    }
  }
  if (changed) SaveMissionsProgressData(*progress);
  return true;
}

bool LocalSDKManger::queryProgress(const VornCallData& callData) {
  if (!RefreshProgressByMission()) return false;
  std::shared_ptr<VornNormalMissionsProgressData> progress = GetNormalMissionsProgressData();
  progress->callBackName = callData.callBackName;
  progress->ret = true;
  DoActionCallBack(*progress);
  return true;
}

// A refusal is still an answer: it goes out through the callback and the method returns true.
// False means no callback was made, because the configuration or the asset data is missing.
bool LocalSDKManger::doMission(const VornCallData& callData) {
  std::shared_ptr<VornNormalMissionResultData> result = _DoMission(callData);
  if (!result) return false;
  DoActionCallBack(*result);
  return true;
}

// All checks come before the first change, so a refused mission alters no count, asset or bank
// beyond what the refresh did. Null stands for missing configuration or asset data, a result with
// ret false for a refusal.
std::shared_ptr<VornNormalMissionResultData> LocalSDKManger::_DoMission(const VornCallData& callData) {
  if (!RefreshProgressByMission()) return nullptr;
  std::shared_ptr<VornStrategyConfigData> config = GetStrategyConfigData();
  if (!config) return nullptr;
  std::shared_ptr<VornNormalMissionsProgressData> progress = GetNormalMissionsProgressData();
  auto result = std::make_shared<VornNormalMissionResultData>();
  const VornStrategyMissionTaskData* mission = nullptr;
  if (config->getMissionTaskList)
    for (const auto& m : *config->getMissionTaskList)
      if (m.getId == callData.missionId) {
        mission = &m;
        break;
      }
  if (mission == nullptr) {
    Refuse(*result, callData, "未找到任务id对应的数据");
    return result;
  }
  VornMissionProgressData* entry = nullptr;
  if (progress->getMissionList)
    for (auto& e : *progress->getMissionList)
      if (e.getId == callData.missionId) {
        entry = &e;
        break;
      }
  if (entry == nullptr) {
    Refuse(*result, callData, "未找到任务进度数据");
    return result;
  }
  // With a limit of 3, counts 0, 1 and 2 pass and 3 is refused. The refresh above has already
  // cleared counts of a past day or week.
  if (entry->getTimesDone >= entry->getFrequency) {
    Refuse(*result, callData, "任务完成次数大于上限值");
    return result;
  }
  std::shared_ptr<VornNormalAssetsInfoData> info = GetNormalAssetsInfoData();
  if (!info) return nullptr;
  VornNormalAssetStockData* stock = getNormalAssetStockData(*info, mission->getAssetName.value_or(""));
  if (stock == nullptr) {
    Refuse(*result, callData, "未找到对应的资产");
    return result;
  }
  double prize = 0;
  switch (mission->getPrizeType) {
    case LocalPrizeType::FixedValue:
      prize = mission->getPrizeAmount;
      break;
    case LocalPrizeType::MaxValue:
      prize = callData.amount;
      break;
    case LocalPrizeType::DIYValue:
      prize = (engine::Random::Generator().NextDouble() + double(0.1f)) * mission->getPrizeAmount;
      break;
    default:
      break;
  }
  // The finite check also stops NaN, for which both comparisons are false. PiggyShare relies on
  // this range for its conversion to 32 bits.
  if (!std::isfinite(prize) || prize < 0 || prize > kMaxAmount) {
    Refuse(*result, callData, "The amount is not a number from 0 to 1e9.");
    return result;
  }
  const int64_t now = VornTimeUtils::CurrentTimeMillis();
  if (entry->getFrequencyType != LocalFrequencyType::Unlimited) entry->getTimesDone += 1;
  entry->getTimeStamp = now;
  result->getAssetName = mission->getAssetName;
  result->getDeltaAmount = prize;
  stock->getAssetAmount += prize;
  result->getTotalAmount = stock->getAssetAmount;
  result->getAssetList = info->getAssetStockList;

  std::shared_ptr<VornQueryPiggyBankListData> banks = GetQueryPiggyBankListData();
  const int32_t share = PiggyShare(prize);
  bool fed = false;
  for (const auto& row : piggybankInfo)
    for (const std::string& missionId : row.DoMissionId) {
      if (missionId != callData.missionId) continue;
      if (!banks->getPiggyBanks) continue;
      for (auto& bank : *banks->getPiggyBanks) {
        if (bank.getPiggyBankId != row.PiggyBankId) continue;
        // A stamped bank grows, an empty one starts over from the share: with 12 inside, a prize
        // of 25 makes 14. A share of 0 still stamps the bank, which then counts as filled today.
        bank.getPrizeAmount = bank.getUpdateTimeMS == 0 ? double(share) : bank.getPrizeAmount + share;
        bank.getUpdateTimeMS = now;
        fed = true;
      }
    }
  if (fed) SavePiggyBankData(*banks);
  SaveMissionsProgressData(*progress);
  SaveAssetsInfoData(*info);
  result->ret = true;
  result->callBackName = callData.callBackName;
  return result;
}

bool LocalSDKManger::queryPiggyBankList(const VornCallData& callData) {
  std::shared_ptr<VornQueryPiggyBankListData> banks = GetQueryPiggyBankListData();
  banks->callBackName = callData.callBackName;
  banks->ret = true;
  DoActionCallBack(*banks);
  return true;
}

bool LocalSDKManger::piggyBankWithdraw(const VornCallData& callData) {
  std::shared_ptr<VornQueryPiggyBankListData> banks = GetQueryPiggyBankListData();
  VornResultsData result;
  result.callBackName = callData.callBackName;
  // The pointers reach into the list of banks, which must not grow or shrink until they are last
  // used.
  std::vector<VornPiggyBankData*> matching;
  if (banks->getPiggyBanks)
    for (auto& bank : *banks->getPiggyBanks)
      if (bank.getPiggyBankId == callData.piggyBankId) matching.push_back(&bank);
  if (!matching.empty()) {
    std::shared_ptr<VornNormalAssetsInfoData> info = GetNormalAssetsInfoData();
    if (!info) return false;
    // Every matching bank's asset is checked before any is credited, so a refused withdrawal
    // moves nothing and a later one cannot credit the same content twice.
    for (VornPiggyBankData* bank : matching)
      if (getNormalAssetStockData(*info, bank->getToAssetName.value_or("")) == nullptr) {
        Refuse(result, callData, "未找到资产相关信息");
        DoActionCallBack(result);
        return true;
      }
    const int64_t now = VornTimeUtils::CurrentTimeMillis();
    for (VornPiggyBankData* bank : matching) {
      // The lookup cannot give null here, since the loop above checked the same names against the
      // same info.
      getNormalAssetStockData(*info, bank->getToAssetName.value_or(""))->getAssetAmount += bank->getPrizeAmount;
      // Amount and stamp are cleared together, because the stamp alone decides whether the next
      // share starts a new sum.
      bank->getPrizeAmount = 0;
      bank->getUpdateTimeMS = 0;
      bank->getLastWithdrawTimeMS = now;
    }
    SaveAssetsInfoData(*info);
  }
  SavePiggyBankData(*banks);
  result.ret = true;
  result.code = 0;
  result.msg = "";
  DoActionCallBack(result);
  return true;
}

}  // namespace Vorn

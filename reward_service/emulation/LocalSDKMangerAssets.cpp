// Assets, exchange and withdrawals of the offline reward service.
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/time/Clock.h"
#include "reward_service/VornNormalTransformResultData.h"
#include "reward_service/emulation/LocalSDKManger.h"

namespace Vorn {

namespace {

// The limit is spelled out in the text, so it has to change together with kMaxAmount.
constexpr const char* kBadAmount = "The amount is not a number from 0 to 1e9.";

// Both ends are allowed: 0 and kMaxAmount pass, while NaN and the infinities fail the first test.
bool IsSoundAmount(double amount) {
  return std::isfinite(amount) && amount >= 0 && amount <= LocalSDKManger::kMaxAmount;
}

// The device's local date and time: as 100 ns ticks since 0001-01-01, and as text.
int64_t LocalTicks() {
  // The offset is looked up for this very instant, so daylight saving is respected. An offset of
  // 60 minutes adds 36000000000 ticks.
  int64_t utcMs = engine::Clock::NowUtcMs();
  return engine::Clock::UtcTicks() + int64_t(engine::Clock::Current().LocalOffsetMinutes(utcMs)) * 60 * 10'000'000LL;
}

std::string LocalDateTimeText() {
  engine::DateTime t = engine::Clock::LocalNow();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Works on any result type with these four fields. Setting `msg` is also the signal transform uses
// to recognise a refusal.
template <class T> void Refuse(T& result, const VornCallData& callData, const std::string& message) {
  result.ret = false;
  result.callBackName = callData.callBackName;
  result.code = -1;
  result.msg = message;
}

}  // namespace

std::shared_ptr<VornNormalAssetsInfoData> LocalSDKManger::GetNormalAssetsInfoData() {
  // A stored record is returned as it stands; its stocks are not compared with the configured
  // assets.
  if (auto stored = GetAssetsInfoData()) return stored;
  std::shared_ptr<VornStrategyConfigData> config = GetStrategyConfigData();
  if (!config) return nullptr;
  auto info = std::make_shared<VornNormalAssetsInfoData>();
  info->getWithdrawRecords.emplace();
  info->getAssetStockList.emplace();
  for (const auto& asset : config->getStrategyAssetList.value_or(std::vector<VornStrategyAssetData>{})) {
    VornNormalAssetStockData stock;
    stock.getAssetName = asset.getAssetName;
    stock.getAssetAmount = 0;
    info->getAssetStockList->push_back(std::move(stock));
  }
  info->ret = true;
  SaveAssetsInfoData(*info);
  return info;
}

VornNormalAssetStockData* LocalSDKManger::getNormalAssetStockData(VornNormalAssetsInfoData& info,
                                                                  const std::string& assetName) {
  if (!info.getAssetStockList) return nullptr;
  // The pointer refers to the element inside info, so changing it changes the record. It holds
  // only while info lives and its list is not resized.
  for (auto& stock : *info.getAssetStockList)
    if (stock.getAssetName == assetName) return &stock;
  return nullptr;
}

bool LocalSDKManger::queryAssetInfo(const VornCallData& callData) {
  std::shared_ptr<VornNormalAssetsInfoData> info = GetNormalAssetsInfoData();
  if (!info) return false;
  info->callBackName = callData.callBackName;
  info->ret = true;
  DoActionCallBack(*info);
  return true;
}

bool LocalSDKManger::transform(const VornCallData& callData) {
  std::shared_ptr<VornStrategyConfigData> config = GetStrategyConfigData();
  if (!config) return false;
  VornNormalTransformResultData result;
  result.callBackName = callData.callBackName;
  const VornStrategyExchangeTaskData* task = nullptr;
  if (config->getStrategyExchangeTaskList)
    for (const auto& t : *config->getStrategyExchangeTaskList)
      if (t.getExchangeId == callData.missionId) {
        // Points into config, which therefore has to stay alive until the exchange is finished.
        task = &t;
        break;
      }
  if (task == nullptr) {
    Refuse(result, callData, "未找到对应的兑换任务");
    DoActionCallBack(result);
    return true;
  }
  const double amount = callData.amount;
  std::shared_ptr<VornNormalAssetsInfoData> info = GetNormalAssetsInfoData();
  if (!info) return false;
  VornNormalAssetStockData* origin = getNormalAssetStockData(*info, task->getOriginAssetName.value_or(""));
  VornNormalAssetStockData* destination =
      origin ? getNormalAssetStockData(*info, task->getExchangeAssetName.value_or("")) : nullptr;
  // The destination is looked up only when the origin was found, so the origin must be tested
  // first for the right message. Both null tests also have to precede the balance checks, which
  // dereference the stocks.
  if (origin == nullptr) {
    Refuse(result, callData, "未找到当前兑换资产");
  } else if (destination == nullptr) {
    Refuse(result, callData, "未找到当前被兑换资产");
  } else if (!IsSoundAmount(amount) || (amount == 0 && (!IsSoundAmount(task->getOriginAssetAmount) ||
                                                        !IsSoundAmount(task->getExchangeAssetAmount)))) {
    // An amount of 0 selects the fixed exchange, so in that case the two amounts of the task are
    // checked as well.
    Refuse(result, callData, kBadAmount);
  } else if (amount == 0) {
    // A fixed exchange: the task's two amounts.
    if (origin->getAssetAmount < task->getOriginAssetAmount) {
      Refuse(result, callData, "兑换的资源不足够");
    } else {
      // With stocks of 100 and 5 and a task of 30 for 3, the result is 70 and 8.
      destination->getAssetAmount += task->getExchangeAssetAmount;
      origin->getAssetAmount -= task->getOriginAssetAmount;
    }
  } else if (amount > origin->getAssetAmount) {
    Refuse(result, callData, "兑换的资源不足够");
  } else {
    // A free exchange, one to one.
    destination->getAssetAmount += amount;
    // A command amount of 40 takes 40 from the origin and adds 40 to the destination; the amounts
    // of the task play no part.
    origin->getAssetAmount -= amount;
  }
  // No refusing branch has touched a stock, so leaving without a save loses nothing.
  if (result.msg) {
    DoActionCallBack(result);
    return true;
  }
  SaveAssetsInfoData(*info);
  result.ret = true;
  result.getAssetList = info->getAssetStockList;
  DoActionCallBack(result);
  return true;
}

bool LocalSDKManger::withdraw(const VornCallData& callData) {
  std::shared_ptr<VornNormalMissionResultData> result = _Withdraw(callData);
  // Null means nothing could be worked out, and the caller of the handler then sends the failure.
  // A refusal is a filled result and is delivered like a success.
  if (!result) return false;
  DoActionCallBack(*result);
  return true;
}

std::shared_ptr<VornNormalMissionResultData> LocalSDKManger::_Withdraw(const VornCallData& callData) {
  std::shared_ptr<VornStrategyConfigData> config = GetStrategyConfigData();
  if (!config) return nullptr;
  auto result = std::make_shared<VornNormalMissionResultData>();
  const VornNormalStrategyWithdrawTaskData* task = nullptr;
  if (config->getWithdrawTaskList)
    for (const auto& t : *config->getWithdrawTaskList)
      if (t.getId == callData.missionId) {
        task = &t;
        break;
      }
  if (task == nullptr) {
    Refuse(*result, callData, "未找到对应的提现id");
    return result;
  }
  std::shared_ptr<VornNormalAssetsInfoData> info = GetNormalAssetsInfoData();
  if (!info) return nullptr;
  VornNormalAssetStockData* stock = getNormalAssetStockData(*info, task->getAssetName.value_or(""));
  if (stock == nullptr) {
    Refuse(*result, callData, "未找到资产相关信息");
    return result;
  }
  // This must come before the balance test: a negative or NaN cost would pass that comparison, and
  // subtracting it would raise the stock or turn it into NaN.
  if (!IsSoundAmount(task->getCostAssets)) {
    Refuse(*result, callData, kBadAmount);
    return result;
  }
  // A cost equal to the stock is accepted and leaves 0.
  if (task->getCostAssets > stock->getAssetAmount) {
    Refuse(*result, callData, "资产不足");
    return result;
  }
  // Nothing below can refuse any more, so the deduction and its record reach the store together in
  // one save.
  stock->getAssetAmount -= task->getCostAssets;
  // A simulated payout: nothing is paid.
  VornStrategyWithdrawRecordData record;
  record.getId = std::to_string(LocalTicks());
  record.getWithdrawTaskId = task->getId;
  record.getUserId = GetRandomCode();
  record.getPayRemark = "测试钱包提现";
  // The record shows what the task pays out, not the cost taken from the stock.
  record.getCashAmount = task->getRewardAmount;
  record.getRequestDay = LocalDateTimeText();
  record.getWithdrawChannel = "测试";
  record.getStatus = 100;
  // A stored record may lack this list, as only newly built ones are sure to have it.
  if (!info->getWithdrawRecords) info->getWithdrawRecords.emplace();
  info->getWithdrawRecords->push_back(std::move(record));
  SaveAssetsInfoData(*info);
  result->ret = true;
  result->callBackName = callData.callBackName;
  result->getAssetList = info->getAssetStockList;
  return result;
}

}  // namespace Vorn

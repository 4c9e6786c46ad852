/*
 * Ties a purchase request to its later answer through a map keyed by pay id, and keeps the set of
 * no-ads products known as owned. ToPay parks the callback and PaymentReturnData takes it out; pay
 * answers and rechecks both feed the set, from which RecheckReturnData works out the saved flag.
 */
#include "progression/IAPManager.h"

#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VornPayData.h"
#include "progression/RewardComponent.h"

namespace Vorn::Main {

bool IAPManager::IsNoAdProduct(int payId) { return payId == 1 || payId == 2; }

void IAPManager::ToPay(int pId, Vorn::VornPayType payType, PayCallBack callBack) {
  // Stored before the platform is asked, so an answer given during that call already finds it.
  mCallBacks[pId] = std::move(callBack);
  if (GameEntryBase::Platform) GameEntryBase::Platform->ToPay(pId, payType, PaymentReturnData);
}

void IAPManager::PaymentReturnData(Vorn::VornModelBase* payData) {
  auto* data = dynamic_cast<Vorn::VornPayData*>(payData);
  if (!data) return;
  const bool success = data->mStatus == Vorn::CallBackStatus::CALL_SUCCESS;
  if (success && IsNoAdProduct(data->mPayId)) ownedNoAdProducts_.insert(data->mPayId);
  auto it = mCallBacks.find(data->mPayId);
  if (it == mCallBacks.end()) return;
  // Moved out and erased before it runs, so a callback that buys the same id again leaves its new
  // entry intact.
  PayCallBack callBack = std::move(it->second);
  mCallBacks.erase(it);
  if (callBack) callBack(success);
}

void IAPManager::RecheckReturnData(const Vorn::VornPayData* data) {
  if (!data || !IsNoAdProduct(data->mPayId)) return;
  if (data->mStatus == Vorn::CallBackStatus::CALL_SUCCESS) {
    ownedNoAdProducts_.insert(data->mPayId);
  } else {
    ownedNoAdProducts_.erase(data->mPayId);
  }
  if (GameEntryBase::Setting) {
    // With 1 and 2 owned, a failed recheck of 1 leaves 2 in the set and the flag true; a failed
    // recheck of 2 then clears it.
    GameEntryBase::Setting->SetBool(RewardComponent::NoAdKey, !ownedNoAdProducts_.empty());
    GameEntryBase::Setting->Save();
  }
}

void IAPManager::Reset() {
  mCallBacks.clear();
  ownedNoAdProducts_.clear();
}

}  // namespace Vorn::Main

/*
 * Leads each purchase answer to the callback waiting for its pay id and sets the stored no-ads
 * flag from the store's rechecks. Both kinds of answer update ownedNoAdProducts_, the no-ads
 * products known as owned in this run.
 */
#include "progression/shop/IAPManager.h"

#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "framework/net/CallBackStatus.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VornPayData.h"
#include "progression/RewardComponent.h"

namespace Vorn::Main {

namespace {
void SetNoAd(bool on) {
  if (GameEntryBase::Setting) GameEntryBase::Setting->SetBool(RewardComponent::NoAdKey, on);
}
}  // namespace

void IAPManager::ToPay(int pId, Vorn::VornPayType payType, PayCallBack callBack) {
  // Registered before the bridge is asked, so an answer that comes back during the call already
  // finds its callback.
  mCallBacks[pId] = std::move(callBack);
  if (!GameEntryBase::Platform) {
    VornDebug::LogE("ToPay without a platform bridge: purchase " + std::to_string(pId) + " cannot be asked");
    return;
  }
  GameEntryBase::Platform->ToPay(pId, payType, [](Vorn::VornModelBase* record) { PaymentReturnData(record); });
}

void IAPManager::PaymentReturnData(Vorn::VornModelBase* payData) {
  auto* data = dynamic_cast<Vorn::VornPayData*>(payData);
  if (!data) return;
  auto it = mCallBacks.find(data->mPayId);
  // An answer nobody waits for ends here, so a repeated answer does not run the callback twice.
  if (it == mCallBacks.end()) return;
  const bool success = data->mStatus == Vorn::CallBackStatus::CALL_SUCCESS;
  if (success && IsNoAdProduct(data->mPayId)) ownedNoAdProducts_.insert(data->mPayId);
  // Dropped before it runs, so a callback that buys the same product again keeps its new entry.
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
  // With 1 and 2 owned, a recheck reporting 2 as not owned leaves 1 in the set and the flag stays
  // on; losing 1 as well clears it.
  SetNoAd(!ownedNoAdProducts_.empty());
}

void IAPManager::Reset() {
  mCallBacks.clear();
  ownedNoAdProducts_.clear();
}

}  // namespace Vorn::Main

/*
 * Turns a reward type and number into its effect on the wallet, the settings and the platform,
 * leaving out a component that does not exist. A shop item is unpacked by calling Get again for
 * its parts.
 */
#include "progression/RewardComponent.h"

#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "framework/platform/PlatformComponentBase.h"
#include "progression/CurrencyComponent.h"
#include "progression/ProgressionEntry.h"
#include "progression/ShopComponent.h"

namespace Vorn::Main {

bool RewardComponent::Get(RewardType rewardType, int rewardNum) {
  switch (rewardType) {
    case RewardType::Gold:
      if (ProgressionEntry::Currency) ProgressionEntry::Currency->Add(CurrencyType::Gold, rewardNum, true, false, 0);
      break;
    case RewardType::NoAds:
      if (GameEntryBase::Setting) {
        GameEntryBase::Setting->SetBool(NoAdKey, true);
        GameEntryBase::Setting->Save();  // a paid right is kept at once
      }
      if (GameEntryBase::Platform) GameEntryBase::Platform->SetAdBlockingStatus(true);
      break;
    case RewardType::ShopItem:
      GetShopItemReward(rewardNum);
      break;
  }
  return true;
}

void RewardComponent::GetShopItemReward(int shopItemId) {
  ShopItemInfo* item = ProgressionEntry::Shop ? ProgressionEntry::Shop->Get(shopItemId) : nullptr;
  if (!item) return;
  // The whole list is checked before anything is granted, so a nested item stops all of its
  // rewards and Get cannot recurse endlessly.
  for (int type : item->RewardType) {
    if (type == static_cast<int>(RewardType::ShopItem)) {
      VornDebug::LogE("奖励发放失败，不允许多次嵌套");
      return;
    }
  }
  // Stops at the shorter list: types {3, 2} with numbers {50} grant 50 gold only.
  for (size_t i = 0; i < item->RewardType.size() && i < item->RewardNum.size(); ++i)
    Get(static_cast<RewardType>(item->RewardType[i]), item->RewardNum[i]);
}

}  // namespace Vorn::Main

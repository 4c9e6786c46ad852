/*
 * Carries a purchase from its wait form to its outcome. The serial id of the form travels with the
 * purchase, and the payment result goes to the cell's own handler or, once the cell is gone, to
 * Settle. Settle closes the form, grants the rewards on success and sends the result event last.
 */
#include "progression/shop/ShopPurchase.h"

#include "engine/app/UIComponent.h"
#include "engine/core/Component.h"
#include "framework/GameEntryBase.h"
#include "framework/VornLifeToken.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionEvents.h"
#include "progression/RewardComponent.h"
#include "progression/RewardType.h"
#include "progression/shop/ShopItemPurchasedEventArgs.h"
#include "shell/TovraAnalytics.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

std::optional<int> ShopPurchase::OpenWaitForm() {
  return UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::IAPLoadingView);
}

void ShopPurchase::CloseWaitForm(std::optional<int>& serialId) {
  if (serialId && GameEntryBase::UI) {
    // The form is looked up by id at this moment, because it may have closed since it was opened.
    if (engine::UIFormLogic* form = GameEntryBase::UI->GetUIForm(*serialId))
      UIExtension::CloseUIForm(GameEntryBase::UI, form);
  }
  serialId.reset();
}

// Types and amounts are read in pairs, and the shorter list ends the loop: three types with two
// amounts grant two rewards.
void ShopPurchase::GrantRewards(const ShopItemInfo& item, void* sender) {
  // Each reward is granted (and saved) before it is reported.
  for (size_t i = 0; i < item.RewardType.size() && i < item.RewardNum.size(); ++i) {
    if (ProgressionEntry::Reward)
      ProgressionEntry::Reward->Get(static_cast<RewardType>(item.RewardType[i]), item.RewardNum[i]);
    if (item.RewardType[i] == static_cast<int>(RewardType::Gold) && ProgressionEntry::Analytics)
      ProgressionEntry::Analytics->OnInsightGoldGetEvent("gold_get", 1, 0, item.PayId, item.RewardNum[i]);
  }
  ProgressionEvents::FireNow(
      sender, ShopItemPurchasedEventArgs::Create(item.PayId, item.ShopItemType, item.Price, item.PriceUnit));
}

void ShopPurchase::SendResult(int payId, bool success) {
  if (ProgressionEntry::Analytics)
    ProgressionEntry::Analytics->OnInsightPurchaseEvent(success ? "purchase_success" : "purchase_failed", payId,
                                                        ShopSource);
}

void ShopPurchase::SendClick(int payId) {
  if (ProgressionEntry::Analytics)
    ProgressionEntry::Analytics->OnInsightPurchaseEvent("purchase_click", payId, ShopSource);
}

void ShopPurchase::Settle(const ShopItemInfo& item, bool success, std::optional<int>& waitForm, void* sender) {
  CloseWaitForm(waitForm);
  if (success) GrantRewards(item, sender);
  SendResult(item.PayId, success);
}

IAPManager::PayCallBack ShopPurchase::Bind(engine::Component* cell, const ShopItemInfo& item,
                                           std::optional<int> waitForm, std::function<void(bool)> onPaid) {
  std::weak_ptr<int> alive = VornLifeToken::Of(cell ? cell->gameObject() : nullptr);
  // The item is copied, since the reference may be gone when the payment answers. The lambda is
  // mutable because Settle resets its copy of the wait form id.
  return [alive, item, waitForm, onPaid = std::move(onPaid)](bool success) mutable {
    if (!alive.expired()) {
      // While the cell lives, nothing is settled here: onPaid has to do it.
      if (onPaid) onPaid(success);
      return;
    }
    // No cell is left to name as sender, so listeners get null.
    Settle(item, success, waitForm, nullptr);
  };
}

}  // namespace Vorn::Main

/*
 * Extends the base offer cell with reward granting, analytics and a bought/price display. The
 * display is never tracked in a flag of its own: CheckNoAdSuccess reads the saved setting whenever
 * the cell is bound, its payment answers or another item is bought. Purchase events are heard only
 * between OnEnable and OnDisable.
 */
#include "progression/shop/ShopNoAdOfferItem.h"

#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "progression/RewardComponent.h"
#include "progression/ShopItemInfo.h"
#include "progression/shop/ShopItemPurchasedEventArgs.h"
#include "progression/shop/ShopPurchase.h"
#include "shell/TovraAnalytics.h"

namespace Vorn::Main {

void ShopNoAdOfferItem::Init(const ShopItemInfo* itemInfo) {
  _itemInfo = itemInfo;
  if (!_itemInfo) return;
  if (_imgIcon && !_itemInfo->Icon.empty()) _imgIcon->SetSprite("ShopView/" + _itemInfo->Icon);
  if (txtDesc) txtDesc->SetText(ProgressionText::Get(_itemInfo->Desc));
  if (txtPrice) txtPrice->SetText(_itemInfo->Price);
  // An item without an undiscounted price leaves the label as it was.
  if (txtSourcePrice && !_itemInfo->SourcePrice.empty()) txtSourcePrice->SetText(_itemInfo->SourcePrice);
  CheckNoAdSuccess();
}

void ShopNoAdOfferItem::OnClick() {
  ShopOfferItem::OnClick();
  if (!_itemInfo) return;
  if (ProgressionEntry::Analytics) ProgressionEntry::Analytics->OnVersionEvent("main_noadclick");
  ShopPurchase::SendClick(_itemInfo->PayId);
}

void ShopNoAdOfferItem::OnPaid(bool success) {
  // The base closes the wait form first, whether the payment succeeded or failed.
  ShopOfferItem::OnPaid(success);
  if (!_itemInfo) return;
  if (success) {
    // Granting comes before CheckNoAdSuccess below, so that the redraw reads the setting after the
    // rewards.
    ShopPurchase::GrantRewards(*_itemInfo, this);
    if (ProgressionEntry::Analytics) ProgressionEntry::Analytics->OnVersionEvent("pay_noad_success");
  }
  ShopPurchase::SendResult(_itemInfo->PayId, success);
  CheckNoAdSuccess();
}

void ShopNoAdOfferItem::CheckNoAdSuccess() {
  // Without a setting component the offer counts as not owned and shows its price.
  const bool owned = GameEntryBase::Setting && GameEntryBase::Setting->GetBool(RewardComponent::NoAdKey, false);
  if (purchasedObj) purchasedObj->SetActive(owned);
  if (priceObj) priceObj->SetActive(!owned);
}

void ShopNoAdOfferItem::OnEnable() {
  subscriptions_.Add(GameEntryBase::Event, this, &ShopNoAdOfferItem::OnShopItemPurchased);
}

void ShopNoAdOfferItem::OnDisable() { subscriptions_.Clear(); }

void ShopNoAdOfferItem::OnShopItemPurchased(const ShopItemPurchasedEventArgs& e) {
  // The cell's own purchase is skipped because OnPaid refreshes the display itself.
  if (!_itemInfo || e.PayId == _itemInfo->PayId) return;
  CheckNoAdSuccess();
}

}  // namespace Vorn::Main

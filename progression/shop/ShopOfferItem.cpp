/*
 * Supplies the shared purchase flow of offer cells: a click opens the wait form and starts the
 * payment, whose answer arrives in OnPaid.
 */
#include "progression/shop/ShopOfferItem.h"

#include "engine/ui/Button.h"
#include "framework/platform/VornPayType.h"
#include "progression/IAPManager.h"
#include "progression/ShopItemInfo.h"
#include "progression/shop/ShopPurchase.h"

namespace Vorn::Main {

void ShopOfferItem::Awake() {
  if (_clickBtn) _clickBtn->onClick().AddListener([this] { OnClick(); });
}

void ShopOfferItem::Init(const ShopItemInfo* itemInfo) { _itemInfo = itemInfo; }

void ShopOfferItem::OnClick() {
  if (!_itemInfo) return;
  _IAPLoadingViewForm = ShopPurchase::OpenWaitForm();
  // The callback calls the virtual OnPaid, so a derived cell's override handles the result and
  // must call the base to close the form.
  IAPManager::ToPay(
      _itemInfo->PayId, Vorn::VornPayType::NotConsumable,
      ShopPurchase::Bind(this, *_itemInfo, _IAPLoadingViewForm, [this](bool success) { OnPaid(success); }));
}

void ShopOfferItem::OnPaid(bool) { ShopPurchase::CloseWaitForm(_IAPLoadingViewForm); }

}  // namespace Vorn::Main

#pragma once
// The steps the shop cells share around a purchase for money: the wait form, granting the rewards
// with their analytics, the purchase announcement and the result event; and the result callback
// that reaches a cell only while the cell exists, settling the purchase without it otherwise.
#include <functional>
#include <optional>

#include "progression/IAPManager.h"
#include "progression/ShopItemInfo.h"

namespace engine {
class Component;
}

namespace Vorn::Main {

class ShopPurchase {
 public:
  // Opens the wait form; its serial id, or none when it was not opened.
  static std::optional<int> OpenWaitForm();
  // Closes the wait form of that serial id if it is still open, and forgets the id.
  static void CloseWaitForm(std::optional<int>& serialId);
  // Grants the item's rewards in order (a "gold_get" event before each gold reward) and announces
  // the purchase with ShopItemPurchasedEventArgs, delivered at once.
  static void GrantRewards(const ShopItemInfo& item, void* sender);
  // "purchase_success" or "purchase_failed" with the pay id, from the shop.
  static void SendResult(int payId, bool success);
  // The shared steps of a cell's result: wait form closed, rewards granted on success, result sent.
  static void Settle(const ShopItemInfo& item, bool success, std::optional<int>& waitForm, void* sender);
  // The callback to wait with: `onPaid` while `cell` exists; once it is gone, Settle with the item
  // and wait form as they were when the purchase started.
  static IAPManager::PayCallBack Bind(engine::Component* cell, const ShopItemInfo& item, std::optional<int> waitForm,
                                      std::function<void(bool)> onPaid);
  // "purchase_click" with the pay id, from the shop.
  static void SendClick(int payId);

  static constexpr int ShopSource = 1;
};

}  // namespace Vorn::Main

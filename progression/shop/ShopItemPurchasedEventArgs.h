/*
 * Carries the pay id, item type and price of a purchase to event subscribers in a pooled object
 * that Create fills and Clear empties.
 */
#pragma once
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

// A shop item was bought for money and its rewards granted; delivered at once.
class ShopItemPurchasedEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<ShopItemPurchasedEventArgs>(); }
  int Id() const override { return EventId(); }

  int PayId = 0;
  int ShopItemType = 0;
  std::string Price;
  std::string PriceUnit;

  static ShopItemPurchasedEventArgs* Create(int payId, int shopItemType, const std::string& price,
                                            const std::string& priceUnit) {
    // The object may have been used before, so all four fields are assigned; a new field belongs
    // here and in Clear.
    auto* e = engine::ReferencePool::Acquire<ShopItemPurchasedEventArgs>();
    e->PayId = payId;
    e->ShopItemType = shopItemType;
    e->Price = price;
    e->PriceUnit = priceUnit;
    return e;
  }
  void Clear() override {
    PayId = 0;
    ShopItemType = 0;
    Price.clear();
    PriceUnit.clear();
  }
};

}  // namespace Vorn::Main

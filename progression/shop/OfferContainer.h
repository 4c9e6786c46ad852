#pragma once
// The shop's offer section: one offer cell per offer item, of the class its template carries.
#include "progression/shop/ShopItemContainer.h"

namespace Vorn::Main {

class OfferContainer : public ShopItemContainer {
 public:
  OfferContainer() : ShopItemContainer(ShopItemType::Offer) {}

 protected:
  void InitCell(engine::GameObject* cell, ShopItemInfo* item) override;
};

}  // namespace Vorn::Main

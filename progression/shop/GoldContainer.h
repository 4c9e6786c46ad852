#pragma once
// The shop's gold section: one ShopGoldItem per gold item.
#include "progression/shop/ShopItemContainer.h"

namespace Vorn::Main {

class GoldContainer : public ShopItemContainer {
 public:
  GoldContainer() : ShopItemContainer(ShopItemType::Gold) {}

 protected:
  void InitCell(engine::GameObject* cell, ShopItemInfo* item) override;
};

}  // namespace Vorn::Main

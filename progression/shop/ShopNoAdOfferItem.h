#pragma once
// The no-ads offer (and any bundle): its description, price and undiscounted price, and its
// bought state, which follows the no-ads right, also when another purchase grants it.
#include "engine/app/EventSubscriptions.h"
#include "progression/shop/ShopOfferItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class ShopItemPurchasedEventArgs;

class ShopNoAdOfferItem : public ShopOfferItem {
 public:
  // Set in the cell's template.
  engine::GameObject* purchasedObj = nullptr;
  engine::GameObject* priceObj = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Text* txtPrice = nullptr;
  engine::Text* txtSourcePrice = nullptr;  // optional
  engine::Image* _imgIcon = nullptr;       // the item's icon, when the template has one

  void Init(const ShopItemInfo* itemInfo) override;
  void OnClick() override;
  void OnPaid(bool success) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShopItemPurchased(const ShopItemPurchasedEventArgs& e);
  void CheckNoAdSuccess();
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main

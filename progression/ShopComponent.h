#pragma once
// The shop catalogue: one item per "Shop" row, by row id and per item type, priced once at Init
// from the store's product record when there is one, else from the row's local columns.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/app/FrameworkComponent.h"
#include "framework/platform/VornPayData.h"
#include "progression/ShopItemInfo.h"
#include "progression/ShopItemType.h"

namespace Vorn::Main {

class VornShop;

class ShopComponent : public engine::FrameworkComponent {
 public:
  // The store's product record of a pay id (the platform component's product list); nullopt when
  // the list has not arrived or lacks the id. Unset: every item keeps its local price.
  using PayDataSource = std::function<std::optional<Vorn::VornPayData>(int payId)>;
  static inline PayDataSource GetPayData;

  void Init();
  ShopItemInfo* Get(int shopItemId);
  // nullptr when the type has no items.
  const std::vector<ShopItemInfo*>* GetItemList(ShopItemType itemType) const;
  ShopItemInfo AssembleItemInfo(const VornShop& config) const;
  // Price text, unit text and price in millionths.
  std::tuple<std::string, std::string, float> GetPrice(const VornShop& config) const;

  // A float in its shortest decimal text ("4.99", "10").
  static std::string ShortestText(float value);

 private:
  std::vector<std::unique_ptr<ShopItemInfo>> _items;
  std::map<int, std::vector<ShopItemInfo*>> _itemTypeDict;
  std::map<int, ShopItemInfo*> _itemDict;
};

}  // namespace Vorn::Main

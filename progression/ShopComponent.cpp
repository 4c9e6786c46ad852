/*
 * Builds the shop catalogue from the shop rows and answers lookups by row id and by item type.
 * Init turns each accepted row into an item through AssembleItemInfo, which asks GetPrice for the
 * price, so GetPayData has to be set before Init for store prices to appear. The items are owned
 * by one list, and both maps only point into it.
 */
#include "progression/ShopComponent.h"

#include <charconv>

#include "framework/VornDebug.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/VornShop.h"

namespace Vorn::Main {

std::string ShopComponent::ShortestText(float value) {
  char buf[64];
  // to_chars writes no terminator, so the text's end comes from res.ptr.
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  return std::string(buf, res.ptr);
}

void ShopComponent::Init() {
  // Pointers handed out earlier by Get or GetItemList dangle once this runs, so callers must fetch
  // them again after Init.
  _items.clear();
  _itemTypeDict.clear();
  _itemDict.clear();
  for (VornShop* row : DataTableRows<VornShop>::All()) {
    if (!row) continue;
    if (_itemDict.count(row->Id())) {
      VornDebug::Error("Shop item " + std::to_string(row->Id()) + " is listed twice; the first row is kept.");
      continue;
    }
    _items.push_back(std::make_unique<ShopItemInfo>(AssembleItemInfo(*row)));
    ShopItemInfo* item = _items.back().get();
    _itemDict[row->Id()] = item;
    _itemTypeDict[row->ShopType].push_back(item);
  }
}

ShopItemInfo* ShopComponent::Get(int shopItemId) {
  auto it = _itemDict.find(shopItemId);
  return it == _itemDict.end() ? nullptr : it->second;
}

const std::vector<ShopItemInfo*>* ShopComponent::GetItemList(ShopItemType itemType) const {
  auto it = _itemTypeDict.find(static_cast<int>(itemType));
  return it == _itemTypeDict.end() ? nullptr : &it->second;
}

std::tuple<std::string, std::string, float> ShopComponent::GetPrice(const VornShop& config) const {
  if (GetPayData) {
    if (auto pay = GetPayData(config.PayId))
      return {pay->mPrice, pay->mPriceCurrencyCode, static_cast<float>(pay->mPriceAmountMicros)};
  }
  return {config.LocalPrice, config.LocalPriceUnit, config.PriceAmountMicros};
}

ShopItemInfo ShopComponent::AssembleItemInfo(const VornShop& config) const {
  ShopItemInfo info;
  info.PayId = config.PayId;
  info.Prefab = config.ShopTemplate;
  info.Icon = config.ShopIcon;
  info.Desc = config.ShopText;
  info.RewardType = config.RewardType;
  info.RewardNum = config.RewardNum;
  info.ShopItemType = config.ShopType;
  info.SourcePriceAmountMicros = 0;
  std::tie(info.Price, info.PriceUnit, info.PriceAmountMicros) = GetPrice(config);

  for (size_t i = 0; i < info.RewardType.size() && i < info.RewardNum.size(); ++i) {
    // Reward type 1 makes the paired number a shop row id. Its price is added as it stands,
    // without opening up that row's own rewards.
    if (info.RewardType[i] != 1) continue;
    if (VornShop* inner = DataTableRows<VornShop>::Get(info.RewardNum[i]))
      info.SourcePriceAmountMicros += std::get<2>(GetPrice(*inner));
  }
  if (info.SourcePriceAmountMicros > 0) {
    std::string a = ShortestText(info.PriceAmountMicros / 1000000.0f);
    std::string b = ShortestText(info.SourcePriceAmountMicros / 1000000.0f);
    VornDebug::Log("oldPrice = " + a + " newPrice" + b, "FFCC00");
    std::string source = info.Price;
    if (!a.empty()) {
      // With a price text of "$4.99" and contents worth 9990000, "4.99" becomes "9.99" and the
      // currency sign stays. The search resumes behind the inserted text, because replacing "1" by
      // "10" would otherwise match itself forever.
      for (size_t pos = source.find(a); pos != std::string::npos; pos = source.find(a, pos + b.size()))
        source.replace(pos, a.size(), b);
    }
    info.SourcePrice = source;
  }
  return info;
}

}  // namespace Vorn::Main

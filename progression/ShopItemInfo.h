#pragma once
// One shop item as the shop shows and grants it, built from one "Shop" row.
#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Main {

struct ShopItemInfo {
  int32_t PayId = 0;
  int32_t ShopItemType = 0;
  std::string Price;
  std::string PriceUnit;
  std::string SourcePrice;  // undiscounted price of a bundle; empty unless it holds priced items
  std::string Prefab;
  std::string Icon;
  std::string Desc;
  std::vector<int32_t> RewardType;
  std::vector<int32_t> RewardNum;
  float SourcePriceAmountMicros = 0;
  float PriceAmountMicros = 0;
};

}  // namespace Vorn::Main

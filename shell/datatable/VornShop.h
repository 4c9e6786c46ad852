#pragma once
// Row of the table "Shop". One shop item: payment id, section, view, rewards and the local price.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornShop : public VornDataRow {
 public:
  int PayId = 0;
  std::string SKUID;
  int RepeatedPurchases = 0;
  int ShopType = 0;
  std::string ShopTemplate;
  std::string ShopIcon;
  std::string ShopText;
  std::vector<int32_t> RewardType;
  std::vector<int32_t> RewardNum;
  std::string LocalPrice;
  std::string LocalPriceUnit;
  float PriceAmountMicros = 0.0f;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main

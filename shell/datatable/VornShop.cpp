/*
 * Ties cells 1 to 14, except cell 4, to the row's fields. RewardType and RewardNum are two
 * separate integer lists under SkipEmpty. LocalPrice is kept as text, while PriceAmountMicros is
 * read as a float.
 */
#include "shell/datatable/VornShop.h"

namespace Vorn::Main {

void VornShop::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(2, "PayId", PayId);
  fields.Text(3, "SKUID", SKUID);
  fields.Int(5, "RepeatedPurchases", RepeatedPurchases);
  fields.Int(6, "ShopType", ShopType);
  fields.Text(7, "ShopTemplate", ShopTemplate);
  fields.Text(8, "ShopIcon", ShopIcon);
  fields.Text(9, "ShopText", ShopText);
  fields.IntList(10, "RewardType", RewardType, ListPieces::SkipEmpty);
  fields.IntList(11, "RewardNum", RewardNum, ListPieces::SkipEmpty);
  fields.Text(12, "LocalPrice", LocalPrice);
  fields.Text(13, "LocalPriceUnit", LocalPriceUnit);
  fields.Real(14, "PriceAmountMicros", PriceAmountMicros);
}

}  // namespace Vorn::Main

/*
 * Kinds of shop item, numbered as in the rows' ShopType column.
 */
#pragma once
namespace Vorn::Main {

enum class ShopItemType : int { Offer = 1, Gold = 2 };

}  // namespace Vorn::Main

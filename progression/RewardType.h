#pragma once
namespace Vorn::Main {

// ShopItem: the number is a shop item id; Gold: the number is an amount of gold.
enum class RewardType : int { ShopItem = 1, NoAds = 2, Gold = 3 };

}  // namespace Vorn::Main

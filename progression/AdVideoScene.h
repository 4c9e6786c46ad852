/*
 * Numbers the video scenes; AdComponent builds its settings keys from these values.
 */
#pragma once
namespace Vorn::Main {

enum class AdVideoScene : int { ShopFreeGold = 1 };

}  // namespace Vorn::Main

#pragma once
// The enumerations of GoldMiner: the hook's states, the kinds of item, the props and the item
// weights (kept for the item records; the rules do not read them).
namespace Vorn::Main {

enum class GoldMinerRopeState { Rock = 0, Stretch = 1, Shorten = 2 };
enum class GoldMinerItemType { Gem = 0, Gold = 1, Stone = 2, LuckyBag = 3 };
enum class GoldMinerPropType { None = 0, Boom = 1, AddPower = 2, Sight = 3 };
enum class GoldMinerItemWeightType { Obese = 0, Overweight = 1, Normal = 2, Underweight = 3 };

}  // namespace Vorn::Main

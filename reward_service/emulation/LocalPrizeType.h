#pragma once
// How a mission's prize is set.
namespace Vorn {

class LocalPrizeType {
 public:
  static constexpr int FixedValue = 1;  // the mission's prize amount
  static constexpr int MaxValue = 2;    // the amount the command carries
  static constexpr int DIYValue = 3;    // random, scaled by the mission's prize amount
};

}  // namespace Vorn

#pragma once
// Period over which a mission's completions count.
namespace Vorn {

class LocalFrequencyType {
 public:
  static constexpr int DailyLimit = 1;   // per calendar day of UTC+8
  static constexpr int WeeklyLimit = 2;  // per calendar week of UTC+8
  static constexpr int EntireLimit = 3;  // for ever
  static constexpr int Unlimited = 4;    // not counted
};

}  // namespace Vorn

#pragma once
// Random draws over the engine's seeded generator, and draws in proportion to weights.
#include <vector>

namespace Vorn {

class VornMath {
 public:
  // 0 .. iMax - 1.
  static int RandomRange(int iMax);
  // 0 .. iMax inclusive.
  static float RandomFloatRange(float iMax);
  // Index picked in proportion to its weight; -1 for an empty list or all weights 0.
  static int WeightRandom(const std::vector<int>& weights);
  static int WeightRandom(const std::vector<float>& weights);
};

}  // namespace Vorn

/*
 * Draws numbers from the engine's generator and picks list indexes by weight. WeightRandom draws
 * below the sum of the weights and walks the list, subtracting each weight until the draw turns
 * negative.
 */
#include "framework/VornMath.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/Random.h"

namespace Vorn {

int VornMath::RandomRange(int iMax) { return engine::Random::Range(0, iMax); }

float VornMath::RandomFloatRange(float iMax) { return engine::Random::Range(0.0f, iMax); }

int VornMath::WeightRandom(const std::vector<int>& weights) {
  int64_t total = 0;
  for (int w : weights) total += w;
  // Summed in 64 bits so that many large weights cannot overflow; a total beyond the int range of
  // the draw is refused.
  if (total <= 0 || total > INT32_MAX) return -1;
  int64_t r = engine::Random::Range(0, int(total));
  for (size_t i = 0; i < weights.size(); ++i) {
    // Weights {1, 3, 6} and a draw of 5 leave 4, then 1, then -5, which picks index 2. A zero
    // weight never turns the draw negative, so its index is not picked.
    r -= weights[i];
    if (r < 0) return int(i);
  }
  return -1;
}

int VornMath::WeightRandom(const std::vector<float>& weights) {
  float total = 0;
  for (float w : weights) total += w;
  // Written as a negation so that a NaN total is refused as well.
  if (!(total > 0)) return -1;
  float r = engine::Random::Range(0.0f, total);
  for (size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r < 0) return int(i);
  }
  return -1;
}

}  // namespace Vorn

/*
 * Expands a 64-bit seed into four words of state and shapes each 64-bit output into an int, float
 * or double. Every draw goes through NextU64, which advances the state, so the number and order of
 * draws decide what later ones return. The static entry points use the current engine's generator,
 * or one fallback for the process while there is no engine.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
  uint64_t x = seed;
  // SplitMix moves x on at each call, so the four words differ even for seed 0. A state of four
  // zeros would make NextU64 return 0 forever.
  for (auto& v : s_) v = SplitMix(x);
}

uint64_t RandomGenerator::NextU64() {
  // xoshiro256**: small, fast and the same on every platform.
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without a draw, so it leaves the sequence where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting: INT_MIN to INT_MAX would overflow an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  // With span 10 the limit is 18446744073709551610, so only the top 6 values are drawn again.
  do r = NextU64();
  while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

// The top 53 bits fill a double's precision exactly; the largest result is 1 - 2^-53.
double RandomGenerator::NextDouble() { return (NextU64() >> 11) * (1.0 / 9007199254740992.0); }

float RandomGenerator::value() {
  // 24 random bits over [0, 2^24], so both 0 and 1 can come out.
  uint64_t r = NextU64() % ((1u << 24) + 1);
  return static_cast<float>(r) / static_cast<float>(1u << 24);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  float t = value();
  float v = minInclusive + (maxInclusive - minInclusive) * t;
  // Rounding in the sum can land just above the upper bound.
  if (v > maxInclusive) v = maxInclusive;
  return v;
}

RandomGenerator& Random::Generator() {
  static RandomGenerator fallback;
  Engine* e = Engine::Current();
  return e ? e->random().gen() : fallback;
}

}  // namespace engine

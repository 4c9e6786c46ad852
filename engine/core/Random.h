#pragma once
// Seeded random numbers. Integer ranges exclude the upper bound, float ranges include it.
// RandomGenerator is one xoshiro256** generator (the same sequence on every platform); Random's
// statics draw from the current engine's, which `--seed` seeds, and code that seeds its own keeps
// a RandomGenerator.
#include <cstdint>

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 12345) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // [minInclusive, maxExclusive); returns minInclusive when max <= min.
  int Range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive]; the bounds are swapped when given the wrong way round.
  float Range(float minInclusive, float maxInclusive);
  float value();        // [0, 1]
  double NextDouble();  // [0, 1)

 private:
  uint64_t s_[4];
};

// The process's generator: that of the current engine.
class Random {
 public:
  static RandomGenerator& Generator();
  static void InitState(uint64_t seed) { Generator().Seed(seed); }
  static int Range(int minInclusive, int maxExclusive) { return Generator().Range(minInclusive, maxExclusive); }
  static float Range(float minInclusive, float maxInclusive) { return Generator().Range(minInclusive, maxInclusive); }
  static float value() { return Generator().value(); }

  Random() = default;
  explicit Random(uint64_t seed) : gen_(seed) {}
  RandomGenerator& gen() { return gen_; }

 private:
  RandomGenerator gen_;
};

}  // namespace engine

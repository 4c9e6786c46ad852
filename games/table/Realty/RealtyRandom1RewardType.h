#pragma once
// The events of a good-luck square.

namespace Vorn::Main {

enum class RealtyRandom1RewardType {
  TPRandom = 1,
  RewardPoorest = 2,
  GetFromOther = 3,
  AddScore = 4,
  TurnAround = 5,
  RewardVideo = 6,
};

}  // namespace Vorn::Main

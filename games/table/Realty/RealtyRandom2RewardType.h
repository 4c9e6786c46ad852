#pragma once
// The events of a bad-luck square.

namespace Vorn::Main {

enum class RealtyRandom2RewardType {
  PunishWealthiest = 1,
  SubScore = 2,
  RewardOther = 3,
  SubPlot = 4,
  SafeRound = 5,
  InterstitialAd = 6,
};

}  // namespace Vorn::Main

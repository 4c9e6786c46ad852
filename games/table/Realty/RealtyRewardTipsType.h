#pragma once
// What the event tips dialog shows; the rules open it with the values 0 to 11.

namespace Vorn::Main {

enum class RealtyRewardTipsType {
  Random1TPRandom = 0,
  Random1RewardPoorest = 1,
  Random1GetFromOther = 2,
  Random1AddScore = 3,
  Random1TurnAround = 4,
  Random1RewardVideo = 5,
  Random2PunishWealthiest = 6,
  Random2SubScore = 7,
  Random2RewardOther = 8,
  Random2SubPlot = 9,
  Random2SafeRound = 10,
  Ramdom2InterstitialAd = 11,
  PropDice = 12,
  PropBoom = 13,
  PropRoadblock = 14,
};

}  // namespace Vorn::Main

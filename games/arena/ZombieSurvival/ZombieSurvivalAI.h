#pragma once
// A stand-in player for a human avatar (benchmark, seeded tests and the balance tool; the game has
// no computer seats): it keeps its distance from the zombies near it, drifting back towards the
// middle of the floor, and comes closer to the nearest zombie when none is in the weapon's reach.
// Seat 1's stand-in also answers the revive form at once. The level sets how often it looks again
// and how far it keeps away. It steers only through the seat's stick.
#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class ZombieSurvivalAI : public ComputerSeat {
 public:
  // Plays human seat `playerIndex` of the running match at that level; the seat stays a human one.
  static ZombieSurvivalAI* StandIn(int playerIndex, GameAIType level);

  void InitAI(GameAIType level, int playerIndex);
  void Update() override;

  engine::Vector2 steer() const { return _steer; }

 private:
  void Decide();

  int _playerIndex = 1;
  float _keepAway = 1.6f;
  engine::Vector2 _steer{0, 0};
  RandomIntervalTimer _timer;
};

}  // namespace Vorn::Main

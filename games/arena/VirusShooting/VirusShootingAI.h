#pragma once
// A stand-in pilot for a human ship (benchmarks, seeded tests and the balance tool; the game has
// no computer seats): it flies up and down the left of the field, lines up with the weakest virus
// ahead, swerves from viruses about to touch the ship and goes for pickups. The level sets how
// often it looks again and how far ahead it sees. It steers only through the seat's stick.
#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class VirusShootingAI : public ComputerSeat {
 public:
  // Plays human seat `playerIndex` of the running match at that level; the seat stays a human one.
  static VirusShootingAI* StandIn(int playerIndex, GameAIType level);

  void InitAI(GameAIType level, int playerIndex);
  void Update() override;

  float targetZ() const { return _targetZ; }

 private:
  void Decide();

  GameAIType _level = GameAIType::Medium;
  int _playerIndex = 1;
  float _lookAhead = 2;  // how far right of the ship a virus counts as coming
  float _targetZ = 0;
  float _targetX = -2.6f;
  RandomIntervalTimer _timer;
};

}  // namespace Vorn::Main

#pragma once
// The computer driver of a racing car: each frame it drives its car one step along the car's
// waypoint line (RacingPlayerEntity::DriveStep). It lives on the car's object from the car's show
// to its hide; on a person's car it is the stand-in of the benchmark and the seeded tests.
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class RacingPlayerEntity;

class RacingAI : public ComputerSeat {
 public:
  // Makes the car of human seat `playerIndex` of the running race drive itself at `level` (the
  // seat stays a person's for the rules); nullptr when the seat has no car.
  static RacingAI* StandIn(int playerIndex, GameAIType level);

  void Update() override;

  RacingPlayerEntity* car = nullptr;
  GameAIType level = GameAIType::NotAI;
};

}  // namespace Vorn::Main

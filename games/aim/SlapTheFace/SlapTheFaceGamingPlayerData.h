#pragma once
// The match state of one seat: hit points, swelling, its pointer and the seat it slaps.
#include "games/aim/SlapTheFace/SlapTheFacePlayerStateType.h"

namespace Vorn::Main {

struct SlapTheFaceGamingPlayerData {
  int hp = 50;
  SlapTheFacePlayerStateType playerState = SlapTheFacePlayerStateType::Healthy;
  int playerIndex = 0;
  float point = 0;          // pointer position, -1 to 1
  float pointSpeed = 0;     // of the current state, bar units per second
  float tempMoveSpeed = 0;  // signed speed now
  int targetPlayerIndex = 0;
};

}  // namespace Vorn::Main

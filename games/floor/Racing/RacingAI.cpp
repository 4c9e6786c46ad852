#include "games/floor/Racing/RacingAI.h"

#include "engine/time/Time.h"
#include "games/floor/Racing/RacingManager.h"
#include "games/floor/Racing/RacingPlayerEntity.h"

namespace Vorn::Main {

RacingAI* RacingAI::StandIn(int playerIndex, GameAIType level) {
  RacingManager* manager = RacingManager::Instance();
  // No manager instance is treated like a seat without a car.
  RacingPlayerEntity* playerCar = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  return playerCar != nullptr ? playerCar->AttachDriver(level) : nullptr;
}

void RacingAI::Update() {
  if (car != nullptr) car->DriveStep(engine::Time::deltaTime());
}

}  // namespace Vorn::Main

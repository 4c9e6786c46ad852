/*
 * Switches a car's exhaust and trail objects on and off, with isShowExhaust sparing repeated shows
 * of the exhaust.
 */
#include "games/floor/Racing/RacingCarEffectsController.h"

#include "engine/core/GameObject.h"

namespace Vorn::Main {

void RacingCarEffectsController::ShowCarExhaust() {
  if (isShowExhaust) return;
  isShowExhaust = true;
  if (_carExhaust != nullptr) _carExhaust->SetActive(true);
}

void RacingCarEffectsController::HideCarExhaust() {
  // Hiding has no early return, so it also switches off an exhaust that was active before the
  // first show.
  isShowExhaust = false;
  if (_carExhaust != nullptr) _carExhaust->SetActive(false);
}

void RacingCarEffectsController::ShowCarTrail() {
  for (engine::GameObject* trail : _trails) trail->SetActive(true);
}

void RacingCarEffectsController::HideCarTrail() {
  for (engine::GameObject* trail : _trails) trail->SetActive(false);
}

}  // namespace Vorn::Main

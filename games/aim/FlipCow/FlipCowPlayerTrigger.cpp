/*
 * Turns overlaps with the circle into points through the manager. One flag links the two
 * callbacks: a score clears it, so going back into the inner circle without leaving the area adds
 * nothing.
 */
#include "games/aim/FlipCow/FlipCowPlayerTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "games/aim/FlipCow/FlipCowManager.h"

namespace Vorn::Main {

// Also arms the trigger, so InitPlayer and ResetGame leave the cow ready to score.
void FlipCowPlayerTrigger::SetPlayerIndex(int playerIndex) {
  _playerIndex = playerIndex;
  _cangetScore = true;
}

void FlipCowPlayerTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || !_cangetScore) return;
  if (other->gameObject()->name().find("Score") == std::string::npos) return;
  if (FlipCowManager* manager = FlipCowManager::Instance()) manager->PlayerAddScore(_playerIndex);
  _cangetScore = false;
}

void FlipCowPlayerTrigger::OnTriggerExit2D(engine::Collider2D* other) {
  if (other == nullptr) return;
  if (other->gameObject()->name().find("Area") != std::string::npos) _cangetScore = true;
}

}  // namespace Vorn::Main

/*
 * On start, a hit zone copies the player index of the archer above it, or keeps its own without
 * one.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerTrigger.h"

#include "engine/core/GameObject.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntity.h"

namespace Vorn::Main {

void ArcheryMasterPlayerTrigger::Start() {
  if (auto* archer = gameObject()->GetComponentInParent<ArcheryMasterPlayerEntity>()) playerIndex = archer->playerIndex;
}

}  // namespace Vorn::Main

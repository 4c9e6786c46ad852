/*
 * Lets the two bullets of a pair learn that both have hit an enemy. The first to hit finds its
 * twin by entity id and marks it; a marked bullet that then hits reports the pair to the manager.
 */
#include "games/aim/RevolverDuel/RevolverDuelDoubleBulletEntity.h"

#include "engine/app/EntityComponent.h"
#include "games/aim/RevolverDuel/RevolverDuelDoubleBulletEntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"

namespace Vorn::Main {

void RevolverDuelDoubleBulletEntity::OnShow(const std::any& userData) {
  auto* paired = dynamic_cast<RevolverDuelDoubleBulletEntityData*>(Vorn::EntityData::From(userData));
  // Without paired data the id is 0.
  otherDoubleBulletID = paired != nullptr ? paired->otherDoubleBulletID : 0;
  // Cleared so that a mark from an earlier show can't count for this pair.
  otherAttackPlayer = false;
  RevolverDuelBulletEntity::OnShow(userData);
}

void RevolverDuelDoubleBulletEntity::HitPlayer(RevolverDuelPlayerEntity* player) {
  if (otherAttackPlayer) {
    if (RevolverDuelManager* manager = RevolverDuelManager::Instance()) manager->SetDoubleBullet(playerIndex);
  } else if (entityManager() != nullptr) {
    auto* twin = dynamic_cast<RevolverDuelDoubleBulletEntity*>(entityManager()->GetEntity(otherDoubleBulletID));
    // Only a twin that is still available is marked.
    if (twin != nullptr && twin->Available()) twin->otherAttackPlayer = true;
  }
  RevolverDuelBulletEntity::HitPlayer(player);
}

}  // namespace Vorn::Main

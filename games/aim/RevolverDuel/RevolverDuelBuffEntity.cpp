/*
 * Shows a pickup with the icon of its buff and hands the buff over when a bullet hits it. Being
 * shown registers it with the manager; a hit reports the buff to the manager, takes the pickup off
 * its list and hides the entity.
 */
#include "games/aim/RevolverDuel/RevolverDuelBuffEntity.h"

#include "engine/app/EntityComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffEntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelSprite.h"

namespace Vorn::Main {

void RevolverDuelBuffEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void RevolverDuelBuffEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // Show data of another type leaves buffType at its previous value.
  if (auto* data = dynamic_cast<RevolverDuelBuffEntityData*>(m_EntityData)) {
    buffType = static_cast<RevolverDuelBuffType>(data->buffType);
  }
  // The last icon stands for doubleBullet and also for a value outside the enum, since the cast
  // above checks no range.
  const char* sprite = buffType == RevolverDuelBuffType::cowboyBoots       ? "revolverduel_maci"
                       : buffType == RevolverDuelBuffType::unlimitedBullet ? "revolverduel_wszd"
                                                                           : "revolverduel_sfa";
  if (_spriteRenderer != nullptr) RevolverDuelSprite::Set(_spriteRenderer, sprite);
  if (RevolverDuelManager* manager = RevolverDuelManager::Instance()) manager->AddBuff(this);
}

void RevolverDuelBuffEntity::OnHit(int playerIndex) {
  // A pickup that is no longer available ignores the hit, so it grants no buff.
  if (!Available()) return;
  if (RevolverDuelManager* manager = RevolverDuelManager::Instance()) {
    manager->OnBuffHit(playerIndex, buffType, Id());
    manager->RemoveBuff(this);
  }
  if (entityManager() != nullptr) entityManager()->HideEntity(this);
}

}  // namespace Vorn::Main

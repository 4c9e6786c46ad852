/*
 * Looks up the map component and the cities once at creation, then at each show passes itself and
 * the restart flag to the manager, if there is one.
 */
#include "games/aim/KingdomWars/KingdomWarsMapEntity.h"

#include "engine/core/GameObject.h"
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"
#include "games/aim/KingdomWars/KingdomWarsManager.h"

namespace Vorn::Main {

void KingdomWarsMapEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  map = gameObject()->GetComponent<KingdomWarsMap>();
  _allCitys = gameObject()->GetComponentsInChildren<KingdomWarsCityLogic>(false);
}

void KingdomWarsMapEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // Without show data of this type, the show counts as no restart.
  auto* data = dynamic_cast<KingdomWarsMapEntityData*>(m_EntityData);
  if (KingdomWarsManager* manager = KingdomWarsManager::Instance())
    manager->OnMapEntityLoaded(this, data != nullptr && data->isRestart);
}

}  // namespace Vorn::Main

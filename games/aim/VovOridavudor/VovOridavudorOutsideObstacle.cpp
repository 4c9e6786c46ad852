/*
 * Reflects soldiers at a side wall by negating their yaw, which flips x and keeps z.
 */
#include "games/aim/VovOridavudor/VovOridavudorOutsideObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntity.h"

namespace Vorn::Main {

void VovOridavudorOutsideObstacle::Bounce(engine::Collider* other) {
  if (other == nullptr) return;
  auto* soldier = other->gameObject()->GetComponent<VovOridavudorSoldierEntity>();
  if (soldier == nullptr || !soldier->Available()) return;
  // Soldiers already heading away are left alone; otherwise the next stay step would turn a
  // bounced one back into the wall.
  const bool towards = isLeft ? soldier->moveDir.x < 0 : soldier->moveDir.x >= 0;
  if (!towards) return;
  soldier->SetYaw(VovOridavudorManager::ClampSoldierAngle(soldier->playerIndex, -soldier->Yaw()));
}

}  // namespace Vorn::Main

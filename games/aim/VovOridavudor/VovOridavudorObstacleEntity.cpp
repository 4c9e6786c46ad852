/*
 * Sizes a bar's sprite and trigger to the length in its show data and turns the soldiers that
 * enter the trigger. OnShow stores half the length, and OnTriggerEnter compares a soldier's
 * distance with it to tell an end from a side. The new heading passes through the manager's clamp
 * for that side before SetYaw applies it.
 */
#include "games/aim/VovOridavudor/VovOridavudorObstacleEntity.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorObstacleEntityData.h"
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntity.h"

namespace Vorn::Main {

void VovOridavudorObstacleEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _boxCollider = gameObject()->GetComponent<engine::BoxCollider>();
}

void VovOridavudorObstacleEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<VovOridavudorObstacleEntityData*>(m_EntityData);
  if (data == nullptr) return;
  _offsetDistance = data->Size / 2;
  if (_spriteRenderer != nullptr) {
    if (VovOridavudorManager* manager = VovOridavudorManager::Instance()) {
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteRenderer, VovOridavudorManager::AtlasName(manager->themeID()),
                                                  spriteName, false, "Modules");
    }
    _spriteRenderer->SetSize({width, data->Size});
  }
  if (_boxCollider != nullptr) _boxCollider->SetSize({width, 1, data->Size});
}

void VovOridavudorObstacleEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !Available()) return;
  auto* soldier = other->gameObject()->GetComponent<VovOridavudorSoldierEntity>();
  if (soldier == nullptr || !soldier->Available()) return;
  const engine::Vector3 bar = transform()->position();
  const engine::Vector3 at = soldier->transform()->position();
  const engine::Vector3 d = at - bar;
  float yaw;
  // The distance runs between the two centres. With Size 4 the limit is 2: an offset of (0.2, 0,
  // 1) is about 1.02 long and counts as the side, (0.1, 0, 2.1) is about 2.10 and counts as an
  // end.
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) >= _offsetDistance) {
    // An end: away from the bar at 45 degrees, on along the soldier's way.
    const bool barOnRight = bar.x >= at.x;
    // Yaw 0 points along +z and 90 along +x, so -45 and 225 both lead to -x, away from a bar on
    // the right.
    if (soldier->moveDir.z >= 0) {
      yaw = barOnRight ? -45.0f : 45.0f;
    } else {
      yaw = barOnRight ? 225.0f : 135.0f;
    }
  } else {
    // The long side: mirrored across the field's long axis.
    yaw = -soldier->Yaw();
  }
  // Yaw() lies between 0 and 360, so a mirrored 30 arrives here as -30.
  soldier->SetYaw(VovOridavudorManager::ClampSoldierAngle(soldier->playerIndex, yaw));
}

}  // namespace Vorn::Main

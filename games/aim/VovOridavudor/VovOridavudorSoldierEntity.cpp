/*
 * Moves a soldier along its heading every frame and tests at intervals whether it counts as
 * delivered. The heading lives both in the transform's rotation and in moveDir: OnShow reads the
 * one from the other, and SetYaw, which bars and walls use, writes both. A delivery is reported to
 * the manager before the soldier is hidden, and OnHide then reports the hiding as well.
 */
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorPrincessEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntityData.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

void VovOridavudorSoldierEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void VovOridavudorSoldierEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // Ids from an earlier showing would make IsSplitTigger answer true for splits this soldier has
  // not met.
  _tiggerSplitList.clear();
  _tempTime = 0;
  auto* data = dynamic_cast<VovOridavudorSoldierEntityData*>(m_EntityData);
  if (data == nullptr) return;
  curSpeed = data->moveSpeed;
  playerIndex = data->playerIndex;
  moveDir = transform()->forward();
  // An id of 0 means there is none; another id counts as already met from the first frame.
  if (data->tiggerID != 0) _tiggerSplitList.push_back(data->tiggerID);
  if (_spriteRenderer != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteRenderer, VovOridavudorManager::AtlasName(data->packageID),
                                                data->spriteName, true, "Modules");
  }
  // Set last and only with fitting show data; until then OnUpdate neither moves nor checks the
  // soldier.
  _isInit = true;
}

void VovOridavudorSoldierEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!_isInit) return;
  if (curSpeed >= 0 && (moveDir.x != 0 || moveDir.y != 0 || moveDir.z != 0)) {
    // Scaled by the frame time: speed 3 over 0.02 s moves 0.06 along moveDir.
    transform()->SetPosition(transform()->position() + moveDir * (curSpeed * elapseSeconds));
  }
  _tempTime += elapseSeconds;
  // Game time with the engine's slack: sixty frames of 1/60 s are a second.
  if (_tempTime + 1e-6f >= _checkTime) {
    _tempTime = 0;
    CheckCount();
  }
}

// Delivers a soldier that left the box or passed the princess without touching her trigger. Side 1
// passes her towards +z and side 2 towards -z: with her at z 2, a side 1 soldier at 2.1 is
// delivered, and so is a side 2 soldier at 1.9. Without a princess only the box counts.
void VovOridavudorSoldierEntity::CheckCount() {
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  if (manager == nullptr) return;
  const engine::Vector3 p = transform()->position();
  bool delivered =
      std::fabs(p.x) > VovOridavudorManager::soldierBoxX || std::fabs(p.z) > VovOridavudorManager::soldierBoxZ;
  if (!delivered && manager->princessEntity != nullptr) {
    const float princessZ = manager->princessEntity->transform()->position().z;
    delivered = (playerIndex == 1 && p.z > princessZ) || (playerIndex == 2 && p.z < princessZ);
  }
  if (!delivered) return;
  manager->OnPrincessAddSolider(playerIndex);
  MatchEntities::Hide(this);
}

void VovOridavudorSoldierEntity::OnHide(bool isShutdown, const std::any& userData) {
  _isInit = false;
  // Reached for every hide, delivered or not, so the manager hears of each soldier that goes.
  if (VovOridavudorManager* manager = VovOridavudorManager::Instance()) manager->OnSoliderHide(playerIndex, Id());
  Vorn::Entity::OnHide(isShutdown, userData);
}

bool VovOridavudorSoldierEntity::IsSplitTigger(int splitEntityID) const {
  return std::find(_tiggerSplitList.begin(), _tiggerSplitList.end(), splitEntityID) != _tiggerSplitList.end();
}

float VovOridavudorSoldierEntity::Yaw() const {
  const engine::Vector3 f = transform()->forward();
  // With x first, the angle is 0 along +z and grows towards +x; a forward of (-1, 0, 0) gives -90,
  // returned as 270.
  float yaw = std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
  return yaw < 0 ? yaw + 360 : yaw;
}

void VovOridavudorSoldierEntity::SetYaw(float yaw) {
  transform()->SetLocalRotation(engine::Quat::Euler(0, yaw, 0));
  // Without this the soldier would face the new way but keep moving along the old one.
  moveDir = transform()->forward();
}

}  // namespace Vorn::Main

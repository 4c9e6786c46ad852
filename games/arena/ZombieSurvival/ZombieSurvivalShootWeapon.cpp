/*
 * Works as a firing clock that searches for a target, turns the avatar and asks the manager for a
 * bullet. InitWeapon has to run first, because Shoot does nothing without an avatar; SetWeaponType
 * loads interval, range and damage, and Tick calls Shoot when the interval is full. The search
 * result stays in isNoAttack, which the avatar reads to decide who turns it.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeapon.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPlayerEntity.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/VornZombieShootWeaponInfo.h"

namespace Vorn::Main {

void ZombieSurvivalShootWeapon::InitWeapon(ZombieSurvivalPlayerEntity* playerEntity,
                                           ZombieSurvivalShootWeaponType type) {
  _playerEntity = playerEntity;
  _playerIndex = playerEntity != nullptr ? playerEntity->playerIndex : 1;
  SetWeaponActive(false);
  _curShootTime = 0;
  isNoAttack = true;
  SetWeaponType(type, 0);
}

// Without a table row the earlier interval, range and damage stay in force.
void ZombieSurvivalShootWeapon::SetWeaponType(ZombieSurvivalShootWeaponType type, int shootWeaponLevel) {
  weaponType = type;
  const int kind = static_cast<int>(type);
  const VornZombieShootWeaponInfo* row = DataTableRows<VornZombieShootWeaponInfo>::Get(kind + 1);
  if (row == nullptr) return;
  _curShootInterval = row->Interval;
  // Written as a negation so that NaN is caught along with 0 and negative values; an interval of 0
  // would fire on every Tick.
  if (!(row->Interval > 0)) {
    const float fallback = ZombieSurvivalManager::Instance() != nullptr
                               ? ZombieSurvivalManager::Instance()->tuning().fallbackShootInterval
                               : ZombieSurvivalTuning().fallbackShootInterval;
    engine::Log::Warning("ZombieSurvival: weapon row " + std::to_string(kind + 1) + " has the interval " +
                         std::to_string(row->Interval) + "; " + std::to_string(fallback) + " s are used.");
    _curShootInterval = fallback;
  }
  _attackRange = row->Range;
  // Level 0 gives the plain Attack; with Attack 2 and AttackUp 0.5, level 3 gives 3.5.
  damage = row->Attack + row->AttackUp * static_cast<float>(shootWeaponLevel);
  if (_spriteRenderer != nullptr)
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteRenderer, ZombieSurvivalManager::atlasName,
                                                "shouchi" + std::to_string(kind), false, "Modules");
}

// At most one shot per call: the surplus is dropped, so a clock at 1.02 with an interval of 1
// restarts from 0. A search that finds nothing uses up the interval too.
void ZombieSurvivalShootWeapon::Tick(float elapseSeconds) {
  if (!_isActive) return;
  _curShootTime += elapseSeconds;
  if (_curShootTime < _curShootInterval) return;
  _curShootTime = 0;
  Shoot();
}

void ZombieSurvivalShootWeapon::Shoot() {
  ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance();
  if (_playerEntity == nullptr || manager == nullptr) return;
  engine::Transform* target = manager->GetNearZombieOrBox(transform()->position(), _attackRange);
  if (target == nullptr) {
    isNoAttack = true;
    return;
  }
  isNoAttack = false;
  _playerEntity->LookAt(target->position());
  switch (weaponType) {
    case ZombieSurvivalShootWeaponType::Gun:
    case ZombieSurvivalShootWeaponType::RocketLauncher:
    case ZombieSurvivalShootWeaponType::LaserGun:
    case ZombieSurvivalShootWeaponType::SubmachineGuns:
      // LookAt has already turned the avatar, and the muzzle with it, so the bullet starts from
      // the turned position.
      manager->CreateBullet(_shootPoint != nullptr ? _shootPoint : transform(), _playerIndex, weaponType, damage);
      break;
    default:
      // The thrown and held weapons come later.
      break;
  }
}

}  // namespace Vorn::Main

#pragma once
// An avatar's hand weapon: at its interval it looks for the nearest target in range, turns the
// avatar to it and fires; with no target it fires nothing and the avatar turns with its stick.
// The kind's tuning comes from the table "ZombieShootWeaponInfo"; each weapon level adds damage.
#include "engine/core/Behaviour.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeaponType.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ZombieSurvivalPlayerEntity;

class ZombieSurvivalShootWeapon : public engine::Behaviour {
 public:
  void InitWeapon(ZombieSurvivalPlayerEntity* playerEntity, ZombieSurvivalShootWeaponType type);
  void SetWeaponActive(bool active) { _isActive = active; }
  void SetWeaponType(ZombieSurvivalShootWeaponType type, int shootWeaponLevel);
  // The firing clock, on the frame's game time.
  void Tick(float elapseSeconds);
  void Shoot();
  void OnHide() {}

  bool active() const { return _isActive; }
  float interval() const { return _curShootInterval; }
  float range() const { return _attackRange; }
  float clock() const { return _curShootTime; }

  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::Transform* _shootPoint = nullptr;
  ZombieSurvivalShootWeaponType weaponType = ZombieSurvivalShootWeaponType::Gun;
  float damage = 1;
  bool isNoAttack = true;

 private:
  ZombieSurvivalPlayerEntity* _playerEntity = nullptr;
  int _playerIndex = 1;
  float _curShootTime = 0;
  float _curShootInterval = 1;
  float _attackRange = 1;
  bool _isActive = false;
};

}  // namespace Vorn::Main

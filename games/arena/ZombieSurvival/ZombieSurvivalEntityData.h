#pragma once
// Show data of the ZombieSurvival entities: avatars, zombies and projectiles.
#include "framework/EntityDataAutoId.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeaponType.h"

namespace Vorn::Main {

class ZombieSurvivalPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  ZombieSurvivalPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 1;
  float playerMoveSpeedScale = 1.5f;
  ZombieSurvivalShootWeaponType shootWeaponType = ZombieSurvivalShootWeaponType::Gun;
  int roundWeaponLevel = 0;
};

class ZombieSurvivalZombieEntityData : public Vorn::EntityDataAutoId {
 public:
  ZombieSurvivalZombieEntityData() : Vorn::EntityDataAutoId(0) {}

  float hpMax = 1;
  float size = 1;
  int type = 1;
  float attack = 1;
  float speed = 0.4f;
  float createTime = 0;  // game time at which it comes onto the field
};

class ZombieSurvivalBulletEntityData : public Vorn::EntityDataAutoId {
 public:
  ZombieSurvivalBulletEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 1;
  float damage = 1;
};

}  // namespace Vorn::Main

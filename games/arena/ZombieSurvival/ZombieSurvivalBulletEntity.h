#pragma once
// The projectiles of the gun, submachine gun, laser and rocket launcher: an entity carrying the
// show data, and on its object the projectile behaviour of its kind, which flies straight ahead
// along the muzzle's direction, hurts what its trigger meets and ends with its lifetime.
//   gun, submachine gun: one target, then gone;
//   laser: pierces, at most 10 hits;
//   rocket: stops at its first target and blasts, three times as wide, for the last second of
//           its life, hitting at most 10 in all.
#include <any>

#include "engine/core/Behaviour.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalHPEntity.h"

namespace engine {
class Collider;
class GameObject;
class SphereCollider;
}  // namespace engine

namespace Vorn::Main {

class ZombieSurvivalBullet;

class ZombieSurvivalBulletEntity : public Vorn::Entity {
 public:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  ZombieSurvivalBullet* script() const { return bulletScript; }

  int playerIndex = 1;

 private:
  ZombieSurvivalBullet* bulletScript = nullptr;
};

class ZombieSurvivalBullet : public engine::Behaviour,
                             public IZombieSurvivalAttacker,
                             public engine::ICollisionHandler {
 public:
  int GetPlayerIndex() const override { return bulletEntity != nullptr ? bulletEntity->playerIndex : 1; }
  bool IsRoundWeapon() const override { return false; }
  virtual void InitBullet(ZombieSurvivalBulletEntity* zombieSurvivalBulletEntity);
  virtual void AtciveBullet(float damage, int playerIndex);
  // The flight, on the frame's game time.
  virtual void Step(float elapseSeconds);
  void DeactiveBullet() { _isActive = false; }
  void OnTriggerEnter(engine::Collider* other) override;

  bool isActive() const { return _isActive; }
  float lifetime() const { return _survivalTime; }
  float flown() const { return _tempSurvivalTimer; }
  float speed() const { return _tempMoveSpeed; }

  float _survivalTime = 1;
  float _moveSpeed = 5;
  ZombieSurvivalBulletEntity* bulletEntity = nullptr;

 protected:
  // A damageable entity met by the trigger.
  virtual void Meet(ZombieSurvivalHPEntity* target) = 0;
  void Hit(ZombieSurvivalHPEntity* target);
  void HideEntity();

  float _tempSurvivalTimer = 0;
  float _tempMoveSpeed = 5;
  float _damage = 1;
  bool _isActive = false;
};

class ZombieSurvivalNomalBullet : public ZombieSurvivalBullet {
 public:
  void AtciveBullet(float damage, int playerIndex) override;

 protected:
  void Meet(ZombieSurvivalHPEntity* target) override;
};

class ZombieSurvivalSubmachineBullet : public ZombieSurvivalNomalBullet {
 public:
  void AtciveBullet(float damage, int playerIndex) override;
};

class ZombieSurvivalLaserBullet : public ZombieSurvivalBullet {
 public:
  void AtciveBullet(float damage, int playerIndex) override;
  int hits() const { return _tempAttackCount; }

  int _attackCount = 10;

 protected:
  void Meet(ZombieSurvivalHPEntity* target) override;
  int _tempAttackCount = 0;
};

class ZombieSurvivalRocketBullet : public ZombieSurvivalBullet {
 public:
  void AtciveBullet(float damage, int playerIndex) override;
  bool exploded() const { return isTigger; }
  float radius() const;
  int hits() const { return _tempAttackCount; }

  int _attackCount = 10;

 protected:
  void Meet(ZombieSurvivalHPEntity* target) override;

 private:
  bool isTigger = false;
  float _attackSize = 1;
  float _nomalSize = 0.3f;
  engine::SphereCollider* _sphereCollider = nullptr;
  engine::GameObject* _objIcon = nullptr;
  int _tempAttackCount = 0;
};

}  // namespace Vorn::Main

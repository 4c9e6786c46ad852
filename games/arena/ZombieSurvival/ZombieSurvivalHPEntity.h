#pragma once
// Everything in ZombieSurvival that can be hurt (avatars, zombies, later bosses and crates): hit
// points that hits lower and that end in one death. A damage source carries an
// IZombieSurvivalAttacker so a kill is credited to a seat; a weapon that keeps targets listens for
// their hiding through IZombieSurvivalHideCallbackEntity.
#include <vector>

#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"

namespace Vorn::Main {

class ZombieSurvivalHPEntity;

class IZombieSurvivalAttacker {
 public:
  virtual ~IZombieSurvivalAttacker() = default;
  virtual int GetPlayerIndex() const = 0;
  virtual bool IsRoundWeapon() const = 0;
};

class IZombieSurvivalHideCallbackEntity {
 public:
  virtual ~IZombieSurvivalHideCallbackEntity() = default;
  virtual void HideCallback(ZombieSurvivalHPEntity* hpEntity) = 0;
};

class ZombieSurvivalHPEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  float HP() const { return _hp; }
  float MaxHP() const { return _maxHp; }
  bool IsDead() const { return _hp <= 0; }

  virtual void ResetHP() { _hp = _maxHp; }
  void ResetHP(float maxHp) { _hp = _maxHp = maxHp; }
  // Every hit goes through here; nothing happens once the hit points are 0.
  virtual void OnHit(Vorn::Entity* attacker, float damage);
  // Lowers the hit points; reaching 0 (clamped there) is the death.
  virtual void ReduceHP(Vorn::Entity* attacker, float value);
  virtual void OnDead(Vorn::Entity* /*attacker*/) {}

  void AddHideCallback(IZombieSurvivalHideCallbackEntity* entity);
  void RemoveHideCallback(IZombieSurvivalHideCallbackEntity* entity);

  // The attacker interface on the attacker's object, or nullptr.
  static IZombieSurvivalAttacker* AttackerOf(Vorn::Entity* attacker);

 protected:
  // Tells every listener, in registration order, and drops the list.
  void TellHideListeners();

  float _hp = 1;
  float _maxHp = 1;
  std::vector<IZombieSurvivalHideCallbackEntity*> zombieSurvivalHideCallbackEntities;
};

}  // namespace Vorn::Main

/*
 * Hits go through OnHit into ReduceHP, which runs OnDead when the points are used up. Hide
 * listeners collect in a list that TellHideListeners empties. AttackerOf finds who gets the credit
 * for a hit.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalHPEntity.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Vorn::Main {

void ZombieSurvivalHPEntity::OnHit(Vorn::Entity* attacker, float damage) {
  if (_hp <= 0) return;
  ReduceHP(attacker, damage);
}

void ZombieSurvivalHPEntity::ReduceHP(Vorn::Entity* attacker, float value) {
  _hp -= value;
  if (_hp > 0) return;
  // With 3 points left, a hit of 5 gives -2, set to 0 before OnDead, so a hit made during the
  // death is turned away by OnHit.
  _hp = 0;
  OnDead(attacker);
}

void ZombieSurvivalHPEntity::AddHideCallback(IZombieSurvivalHideCallbackEntity* entity) {
  zombieSurvivalHideCallbackEntities.push_back(entity);
}

void ZombieSurvivalHPEntity::RemoveHideCallback(IZombieSurvivalHideCallbackEntity* entity) {
  auto it = std::find(zombieSurvivalHideCallbackEntities.begin(), zombieSurvivalHideCallbackEntities.end(), entity);
  if (it != zombieSurvivalHideCallbackEntities.end()) zombieSurvivalHideCallbackEntities.erase(it);
}

void ZombieSurvivalHPEntity::TellHideListeners() {
  std::vector<IZombieSurvivalHideCallbackEntity*> listeners;
  // The list is taken out first, so a callback may add or remove listeners without disturbing the
  // loop.
  listeners.swap(zombieSurvivalHideCallbackEntities);
  for (IZombieSurvivalHideCallbackEntity* listener : listeners)
    if (listener != nullptr) listener->HideCallback(this);
}

IZombieSurvivalAttacker* ZombieSurvivalHPEntity::AttackerOf(Vorn::Entity* attacker) {
  if (attacker == nullptr) return nullptr;
  if (auto* self = dynamic_cast<IZombieSurvivalAttacker*>(attacker)) return self;
  for (engine::Component* c : attacker->gameObject()->GetComponents<engine::Component>())
    if (auto* found = dynamic_cast<IZombieSurvivalAttacker*>(c)) return found;
  return nullptr;
}

}  // namespace Vorn::Main

/*
 * Joins a pooled entity to the projectile behaviour on its object. OnInit links the two, OnShow
 * places the entity and arms the behaviour, OnUpdate moves it through Step, and OnHide disarms it.
 * Trigger contacts go through OnTriggerEnter to the kind's own Meet, which decides whether the
 * target is hurt and whether the shot goes on. The same object may be shown again, so each
 * AtciveBullet override must reset whatever its last flight changed.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalBulletEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalEntityData.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/kit/MatchEntities.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

void ZombieSurvivalBulletEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  // The behaviour is looked up once and may be absent, hence the null checks in the other
  // callbacks.
  bulletScript = gameObject()->GetComponent<ZombieSurvivalBullet>();
  if (bulletScript != nullptr) bulletScript->InitBullet(this);
}

void ZombieSurvivalBulletEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  const auto* data = dynamic_cast<const ZombieSurvivalBulletEntityData*>(m_EntityData);
  // With show data of another type the projectile is not armed, so Step leaves it where it is.
  if (data == nullptr) return;
  playerIndex = data->playerIndex;
  // The pose is set before arming, because the submachine bullet's AtciveBullet plays its effect
  // at the transform's current place.
  transform()->SetPositionAndRotation(data->Position(), data->Rotation());
  if (bulletScript != nullptr) bulletScript->AtciveBullet(data->damage, playerIndex);
}

void ZombieSurvivalBulletEntity::OnHide(bool isShutdown, const std::any& userData) {
  if (bulletScript != nullptr) bulletScript->DeactiveBullet();
  Vorn::Entity::OnHide(isShutdown, userData);
}

void ZombieSurvivalBulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (bulletScript != nullptr) bulletScript->Step(elapseSeconds);
}

void ZombieSurvivalBullet::InitBullet(ZombieSurvivalBulletEntity* zombieSurvivalBulletEntity) {
  bulletEntity = zombieSurvivalBulletEntity;
  // Step flies at this working copy, so the rocket can stop without losing its configured
  // _moveSpeed.
  _tempMoveSpeed = _moveSpeed;
  _isActive = false;
}

// Restarts the lifetime for a new shot. Overrides call this first and then add their own sound,
// look and counters.
void ZombieSurvivalBullet::AtciveBullet(float damage, int /*playerIndex*/) {
  _tempSurvivalTimer = 0;
  _damage = damage;
  _isActive = true;
}

// Moves first and then checks the age, so the step that reaches the lifetime still moves. At the
// declared speed 5 and lifetime 1, a shot covers about 5 units.
void ZombieSurvivalBullet::Step(float elapseSeconds) {
  if (!_isActive) return;
  transform()->Translate(transform()->forward() * (_tempMoveSpeed * elapseSeconds), true);
  _tempSurvivalTimer += elapseSeconds;
  if (_tempSurvivalTimer < _survivalTime) return;
  _isActive = false;
  HideEntity();
}

void ZombieSurvivalBullet::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  // The collider may sit on a child of the damageable entity, so the search goes up through the
  // parents. Contacts with anything else are ignored.
  auto* target = other->gameObject()->GetComponentInParent<ZombieSurvivalHPEntity>();
  if (target != nullptr) Meet(target);
}

// The target is given the entity as the attacking object, together with the damage stored when the
// shot was armed.
void ZombieSurvivalBullet::Hit(ZombieSurvivalHPEntity* target) { target->OnHit(bulletEntity, _damage); }

void ZombieSurvivalBullet::HideEntity() {
  if (bulletEntity != nullptr) MatchEntities::Hide(bulletEntity);
}

void ZombieSurvivalNomalBullet::AtciveBullet(float damage, int playerIndex) {
  ZombieSurvivalBullet::AtciveBullet(damage, playerIndex);
  // Picks the bullet picture by seat: player 2 gets revolverduel_2pzidan. Done at each show, as a
  // reused bullet may now belong to another player.
  if (auto* sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(sprite, ZombieSurvivalManager::atlasName,
                                                "revolverduel_" + std::to_string(playerIndex) + "pzidan", false,
                                                "Modules");
  ZombieSurvivalManager::Context().PlaySound(static_cast<int>(SoundID::Revolver));
}

// One target a shot: the bullet is spent before it hurts, so a second contact of the same step
// finds it inactive.
void ZombieSurvivalNomalBullet::Meet(ZombieSurvivalHPEntity* target) {
  if (!_isActive) return;
  _isActive = false;
  HideEntity();
  // Hiding disarms the bullet but leaves _damage alone, so the hit still carries the right amount.
  Hit(target);
}

void ZombieSurvivalSubmachineBullet::AtciveBullet(float damage, int playerIndex) {
  // Calls the base version directly, skipping the gun's sprite change and Revolver sound. The rule
  // of one target a shot is still inherited through Meet.
  ZombieSurvivalBullet::AtciveBullet(damage, playerIndex);
  const MatchServices& context = ZombieSurvivalManager::Context();
  context.PlaySound(static_cast<int>(SoundID::MachineGun));
  EntityExtension::ShowEffect(context.entities(), ZombieSurvivalManager::submachineShootEffect, transform()->position(),
                              transform()->rotation(), false);
}

void ZombieSurvivalLaserBullet::AtciveBullet(float damage, int playerIndex) {
  ZombieSurvivalBullet::AtciveBullet(damage, playerIndex);
  _tempAttackCount = 0;
  ZombieSurvivalManager::Context().PlaySound(static_cast<int>(SoundID::LaserGun));
  // The break ends the loop after the first sprite, so only that one takes the player's colour and
  // any others keep theirs.
  for (engine::SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    sprite->color = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
    break;
  }
}

// A hit neither stops nor hides the laser. After _attackCount contacts it flies on without hurting
// until its lifetime ends.
void ZombieSurvivalLaserBullet::Meet(ZombieSurvivalHPEntity* target) {
  if (_tempAttackCount >= _attackCount) return;
  ++_tempAttackCount;
  Hit(target);
}

// Reads 0 until the first activation has found the collider.
float ZombieSurvivalRocketBullet::radius() const { return _sphereCollider != nullptr ? _sphereCollider->radius() : 0; }

void ZombieSurvivalRocketBullet::AtciveBullet(float damage, int playerIndex) {
  ZombieSurvivalBullet::AtciveBullet(damage, playerIndex);
  _tempAttackCount = 0;
  // The last flight may have ended in a blast, which sets the speed to 0, hides the icon and
  // widens the collider; all three are put back here.
  _tempMoveSpeed = _moveSpeed;
  if (transform()->childCount() > 0) _objIcon = transform()->GetChild(0)->gameObject();
  if (_objIcon != nullptr) _objIcon->SetActive(true);
  if (_sphereCollider == nullptr) {
    _sphereCollider = gameObject()->GetComponent<engine::SphereCollider>();
    if (_sphereCollider != nullptr) {
      // Both sizes are measured only on the first activation, while the collider still has its own
      // radius: 0.3 gives a blast of 0.9. Measuring again after a blast would triple the widened
      // radius.
      _attackSize = _sphereCollider->radius() * 3;
      _nomalSize = _sphereCollider->radius();
    }
  } else {
    _sphereCollider->SetRadius(_nomalSize);
  }
  isTigger = false;
}

// The first contact sets off the blast and is hurt by it too. Later contacts skip the set-up and
// are only hurt, until _attackCount hits in all.
void ZombieSurvivalRocketBullet::Meet(ZombieSurvivalHPEntity* target) {
  if (_tempAttackCount >= _attackCount) return;
  if (!isTigger) {
    _tempMoveSpeed = 0;
    // Without this flag each new contact would set the timer again and repeat the sound and the
    // effect.
    isTigger = true;
    // The blast always lasts the last second of the rocket's life.
    _tempSurvivalTimer = _survivalTime - 1;
    // The wider trigger is what reaches the other targets: they arrive through OnTriggerEnter as
    // new contacts.
    if (_sphereCollider != nullptr) _sphereCollider->SetRadius(_attackSize);
    // Only the picture disappears; the entity stays shown so that its trigger works until Step
    // ends the lifetime.
    if (_objIcon != nullptr) _objIcon->SetActive(false);
    const MatchServices& context = ZombieSurvivalManager::Context();
    context.PlaySound(static_cast<int>(SoundID::Explosion));
    EntityExtension::ShowEffect(context.entities(), ZombieSurvivalManager::rocketExplosionEffect,
                                transform()->position(), engine::Quat::Identity(), false);
  }
  Hit(target);
  ++_tempAttackCount;
}

}  // namespace Vorn::Main

/*
 * Flies a bullet forward and settles the first thing it hits. OnShow resets the state, OnUpdate
 * moves the bullet and counts down its life, and OnTriggerEnter picks out what was touched.
 * Running out of time and hitting something both end in HideBullet, where hidden_ makes sure the
 * end is handled once per show.
 */
#include "games/aim/RevolverDuel/RevolverDuelBulletEntity.h"

#include "engine/app/EntityComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelBulletEntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelObstacleEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelSprite.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

void RevolverDuelBulletEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _spriteIcon = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _bulletParticle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void RevolverDuelBulletEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // Needed on each show: left true from an earlier one, the bullet would neither move nor hit.
  hidden_ = false;
  if (auto* data = dynamic_cast<RevolverDuelBulletEntityData*>(m_EntityData)) {
    playerIndex = data->playerIndex;
    teamIndex = data->teamIndex;
  }
  _tempTime = lifeTime;
  if (_spriteIcon != nullptr)
    RevolverDuelSprite::Set(_spriteIcon, "revolverduel_" + std::to_string(playerIndex) + "pzidan");
  if (_bulletParticle != nullptr) {
    // The colour is set before Clear and Play, so the trail starts afresh in the colour of this
    // shot's player.
    _bulletParticle->main.startColor = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
    _bulletParticle->Clear();
    _bulletParticle->Play();
  }
}

void RevolverDuelBulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (hidden_) return;
  // At the default speed of 20, a step of 0.02 seconds moves the bullet 0.4 units; over the
  // default 3 seconds of life it covers about 60.
  transform()->SetPosition(transform()->position() + transform()->forward() * (speed * elapseSeconds));
  _tempTime -= elapseSeconds;
  if (_tempTime <= 0) HideBullet();
}

void RevolverDuelBulletEntity::HideBullet() {
  if (hidden_) return;
  // Set before the calls below, so a touch or a second HideBullet that arrives while they run is
  // ignored and OnBulletHide gets one call per show.
  hidden_ = true;
  if (RevolverDuelManager* manager = RevolverDuelManager::Instance()) manager->OnBulletHide(Id());
  if (entityManager() != nullptr && Available()) entityManager()->HideEntity(this);
}

void RevolverDuelBulletEntity::OnTriggerEnter(engine::Collider* other) {
  if (hidden_ || other == nullptr) return;
  engine::GameObject* go = other->gameObject();
  // The parents are searched too, so a collider may sit on a child of the entity. Cover is tested
  // first and ends the handling.
  if (auto* cover = go->GetComponentInParent<RevolverDuelObstacleEntity>()) {
    cover->OnHit();
    HideBullet();
    return;
  }
  auto* cowboy = go->GetComponentInParent<RevolverDuelPlayerEntity>();
  if (cowboy != nullptr && cowboy->teamIndex != teamIndex) {
    HitPlayer(cowboy);
    return;
  }
  // A cowboy found here belongs to the bullet's own team, so nothing happens and the bullet flies
  // on.
  if (cowboy == nullptr) {
    if (auto* pickup = go->GetComponentInParent<RevolverDuelBuffEntity>()) {
      pickup->OnHit(playerIndex);
      HideBullet();
    }
  }
}

void RevolverDuelBulletEntity::HitPlayer(RevolverDuelPlayerEntity* player) {
  player->OnHit(playerIndex);
  HideBullet();
}

}  // namespace Vorn::Main

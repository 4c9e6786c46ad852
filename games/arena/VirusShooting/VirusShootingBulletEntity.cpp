#include "games/arena/VirusShooting/VirusShootingBulletEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arena/VirusShooting/VirusShootingBulletEntityData.h"
#include "games/arena/VirusShooting/VirusShootingEnemyEntity.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

void VirusShootingBulletEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _bulletParticle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void VirusShootingBulletEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  const auto* data = dynamic_cast<const VirusShootingBulletEntityData*>(m_EntityData);
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (data == nullptr || manager == nullptr) return;
  playerIndex = data->playerIndex;
  transform()->SetPositionAndRotation(data->Position(), data->Rotation());
  _heading = transform()->forward();
  _bulletDamage = data->bulletDamage;
  _gone = false;
  gameObject()->SetName(std::string(namePrefix) + std::to_string(playerIndex));
  const engine::Color colour = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
  if (_bulletParticle != nullptr) _bulletParticle->main.startColor = colour;
  if (auto* dot = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) dot->color = colour;
  manager->AddPlayerBullet(playerIndex, this);
}

void VirusShootingBulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr || _gone) return;
  engine::Vector3 p = transform()->position() + _heading * (manager->tuning().bulletSpeed * elapseSeconds);
  transform()->SetPosition(p);
  if (p.x > manager->maxX || p.x < manager->minX) {
    HideObj();
    return;
  }
  VirusShootingEnemyEntity* virus = TouchedVirus();
  if (virus == nullptr) return;
  AddScore();
  HideObj();
  virus->TakeDamage(_bulletDamage);
}

VirusShootingEnemyEntity* VirusShootingBulletEntity::TouchedVirus() const {
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr) return nullptr;
  const engine::Vector3 p = transform()->position();
  const float radius = manager->tuning().bulletRadius;
  for (const VirusShootingManager::VirusSpot& spot : manager->VirusSpots()) {
    const float dx = spot.x - p.x, dz = spot.z - p.z, reach = radius + spot.radius;
    if (dx * dx + dz * dz <= reach * reach) return spot.virus;
  }
  return nullptr;
}

void VirusShootingBulletEntity::AddScore() {
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->AddScore(playerIndex, _bulletDamage);
}

void VirusShootingBulletEntity::HideObj() {
  _gone = true;
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->RemovePlayerBullet(playerIndex, this);
}

}  // namespace Vorn::Main

#include "games/arena/VirusShooting/VirusShootingBulletEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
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
  transform()->Translate(transform()->forward() * (manager->tuning().bulletSpeed * elapseSeconds), true);
  const float x = transform()->position().x;
  if (x > manager->maxX || x < manager->minX) HideObj();
}

void VirusShootingBulletEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || _gone) return;
  auto* virus = other->gameObject()->GetComponentInParent<VirusShootingEnemyEntity>();
  if (virus == nullptr || virus->gameObject()->name().find(VirusShootingEnemyEntity::namePrefix) == std::string::npos)
    return;
  AddScore();
  HideObj();
  virus->TakeDamage(_bulletDamage);
}

void VirusShootingBulletEntity::AddScore() {
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->AddScore(playerIndex, _bulletDamage);
}

void VirusShootingBulletEntity::HideObj() {
  _gone = true;
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->RemovePlayerBullet(playerIndex, this);
}

}  // namespace Vorn::Main

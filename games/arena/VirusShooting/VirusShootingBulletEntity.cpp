/*
 * Flies one bullet along a fixed line, tests it each frame against the manager's list of virus
 * spots and settles a hit. A newly shown bullet comes in through OnShow and a reused one straight
 * from the manager; both run Launch, which resets the flight and enters the bullet in its seat's
 * list. Leaving the field or touching a virus runs HideObj, after which the manager parks the
 * bullet for a later Launch.
 */
#include "games/arena/VirusShooting/VirusShootingBulletEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "games/arena/VirusShooting/VirusShootingBulletEntityData.h"
#include "games/arena/VirusShooting/VirusShootingEnemyEntity.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

void VirusShootingBulletEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _bulletParticle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  _dot = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void VirusShootingBulletEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  const auto* data = dynamic_cast<const VirusShootingBulletEntityData*>(m_EntityData);
  if (data == nullptr || VirusShootingManager::Instance() == nullptr) return;
  // Seats count from 1, so 0 matches none and makes Launch name and colour the bullet.
  _colourSeat = 0;
  Launch(data->playerIndex, data->Position(), data->Rotation(), data->bulletDamage);
}

void VirusShootingBulletEntity::Launch(int seat, engine::Vector3 position, engine::Quaternion rotation, int damage) {
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr) return;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  playerIndex = seat;
  // The pose must be set first: the forward and the local position below are read from it.
  transform()->SetPositionAndRotation(position, rotation);
  _heading = transform()->forward();
  _position = position;
  _local = transform()->localPosition();
  engine::Transform* parent = transform()->parent();
  // With a parent scaled by 2, a heading of (1, 0, 0) becomes (0.5, 0, 0), so a world step of 4 is
  // a local step of 2 and the two positions stay together.
  _localHeading = _heading;
  if (parent != nullptr) {
    // An unscaled parent turns the heading only (exact); a scaled one by the difference of points.
    const engine::Vector3 s = parent->lossyScale();
    _localHeading = s == engine::Vector3(1, 1, 1) ? parent->InverseTransformDirection(_heading)
                                                  : parent->InverseTransformPoint(position + _heading) - _local;
  }
  _bulletDamage = damage;
  _gone = false;
  _launchFrame = engine::Time::frameCount();
  if (_colourSeat != seat) {
    _colourSeat = seat;
    gameObject()->SetName(std::string(namePrefix) + std::to_string(seat));
    const engine::Color colour = GameCommonUtils::GetPlayerNoAlphaColor(seat);
    if (_bulletParticle != nullptr) _bulletParticle->main.startColor = colour;
    if (_dot != nullptr) _dot->color = colour;
  }
  manager->AddPlayerBullet(seat, this);
}

void VirusShootingBulletEntity::Park() {
  _gone = true;
  gameObject()->SetActive(false);
}

void VirusShootingBulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (_gone || _launchFrame == engine::Time::frameCount()) return;
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr) return;
  const float step = manager->tuning().bulletSpeed * elapseSeconds;
  _position += _heading * step;
  _local += _localHeading * step;
  transform()->SetLocalPosition(_local);
  if (_position.x > manager->maxX || _position.x < manager->minX) {
    HideObj();
    return;
  }
  VirusShootingEnemyEntity* virus = TouchedVirus();
  if (virus == nullptr) return;
  // The score goes in before the damage, because killing the last virus can end the match and rank
  // the players at once.
  AddScore();
  HideObj();
  virus->TakeDamage(_bulletDamage);
}

// Compares squared distances on the x-z plane, so no root is needed. With radii 0.2 and 0.5 the
// reach is 0.7; an offset of (0.3, 0.4) gives 0.25 against 0.49, a hit. The first match in list
// order wins, not the nearest.
VirusShootingEnemyEntity* VirusShootingBulletEntity::TouchedVirus() const {
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr) return nullptr;
  const engine::Vector3 p = _position;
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

// A second call does no harm: the manager parks a bullet only while it is still in its seat's
// list.
void VirusShootingBulletEntity::HideObj() {
  _gone = true;
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->RemovePlayerBullet(playerIndex, this);
}

}  // namespace Vorn::Main

/*
 * Moves one virus across the field and keeps its hit points, its slowed state and its pulse.
 * OnShow sets up a fresh virus and enters it with the manager; from then on OnUpdate moves it,
 * while bullets call TakeDamage and the manager calls SetSpeedCut. Both of these just set the
 * slow's time and speed, and OnUpdate runs it down and restores the normal pace. At 0 hit points
 * Death hands the virus to the manager, which splits or hides it.
 */
#include "games/arena/VirusShooting/VirusShootingEnemyEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "framework/UIUtils.h"
#include "games/arena/VirusShooting/VirusShootingEnemyEntityData.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "games/arena/VirusShooting/VirusShootingPlayerEntity.h"

namespace Vorn::Main {

namespace {

// World left turned about the vertical axis by a whole number of degrees in [-45, 44].
engine::Vector3 SlantedLeft() {
  const float degrees = static_cast<float>(engine::Random::Range(-45, 45));
  const engine::Vector3 d = engine::Quat::Rotate(engine::Quat::Euler(0, degrees, 0), engine::Vector3(-1, 0, 0));
  // The length is taken without y, so the direction stays flat and of length 1, and _speed alone
  // sets the pace.
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  return length > 0 ? engine::Vector3(d.x / length, 0, d.z / length) : engine::Vector3(-1, 0, 0);
}

}  // namespace

void VirusShootingEnemyEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _hpTxt = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
  spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _trigger = gameObject()->GetComponent<engine::SphereCollider>();
}

// The largest axis scale counts, so a trigger radius of 0.5 at scale 0.4 reaches 0.2. Without a
// trigger the result is 0 and a bullet hits by its own radius alone.
float VirusShootingEnemyEntity::HitRadius() const {
  if (_trigger == nullptr) return 0;
  const engine::Vector3 s = transform()->lossyScale();
  return _trigger->radius() * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

void VirusShootingEnemyEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  const auto* data = dynamic_cast<const VirusShootingEnemyEntityData*>(m_EntityData);
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (data == nullptr || manager == nullptr) return;
  _enemyLevel = data->enemyLevel;
  gameObject()->SetName(std::string(namePrefix) + std::to_string(_enemyLevel));
  engine::Vector3 p = data->Position();
  // A virus split off near an edge can be placed outside. It is moved 2 units inside, since
  // OnUpdate flips dir.z on each frame spent outside and could hold it at the edge.
  if (p.z > manager->maxZ) p = {p.x, 0, manager->maxZ - 2};
  if (p.z < manager->minZ) p = {p.x, 0, manager->minZ + 2};
  transform()->SetPosition(p);
  if (spriteRenderer != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(spriteRenderer, VirusShootingManager::atlasName,
                                                "guaiwu" + std::to_string(engine::Random::Range(1, 6)), false,
                                                "Modules");
    spriteRenderer->SetEnabled(true);
  }
  _dead = false;
  _speed = 1;
  _isSpeedCut = false;
  _speedCutTime = 3;
  _rotatevalue = 3;
  SetHp(manager->DrawEnemyHp(_enemyLevel));
  dir = SlantedLeft();
  // Level 1 gives a scale of 0.3 and level 3 gives 0.5.
  const float scale = 0.2f + 0.1f * static_cast<float>(_enemyLevel);
  _startScale = {scale, scale, scale};
  transform()->SetLocalScale(_startScale);
  // The pulse swings between full size and 80 percent, 0.2 s each way, and stays paused until the
  // virus is slowed.
  _tween = engine::Tweens::Scale(transform(), _startScale * 0.8f, 0.2f)->SetLoops(-1, engine::LoopType::Yoyo);
  _tween->Pause();
  // Comes last, so that position, scale and hit points are set before bullets can find the virus.
  manager->AddEnemy(this);
}

void VirusShootingEnemyEntity::OnHide(bool isShutdown, const std::any& userData) {
  Vorn::Entity::OnHide(isShutdown, userData);
  // The tween loops without end on this transform, so it has to be stopped when the virus goes.
  if (_tween != nullptr) _tween->Kill(false);
  _tween = nullptr;
}

void VirusShootingEnemyEntity::SetHp(int hp) {
  _hp = std::max(0, hp);
  if (_hpTxt != nullptr) _hpTxt->text = std::to_string(_hp);
}

void VirusShootingEnemyEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr || _dead) return;
  if (_isSpeedCut) {
    // The spin drops from 180 to 60 degrees a second while slowed.
    _rotatevalue = 1;
    if (_tween != nullptr && !_tween->IsPlaying()) _tween->Play();
    _speedCutTime -= elapseSeconds;
    if (_speedCutTime <= 0) {
      _isSpeedCut = false;
      _speed = 1;
      _rotatevalue = 3;
      if (_tween != nullptr) _tween->Pause();
      // The pause can catch the pulse halfway, so full size is put back by hand.
      transform()->SetLocalScale(_startScale);
    }
  }
  engine::Vector3 p = transform()->position() + dir * (_speed * elapseSeconds);
  if (spriteRenderer != nullptr) spriteRenderer->transform()->Rotate({0, 60 * _rotatevalue * elapseSeconds, 0}, true);
  // The turn takes effect from the next frame's step.
  if (p.z > manager->maxZ || p.z < manager->minZ) dir.z = -dir.z;
  // With minX -10 and maxX 10, an x of -11.1 becomes 10.9. The shift is worked out from maxX
  // alone, so it fits a field centred on x 0.
  if (p.x < manager->minX - 1) p.x += 2 * manager->maxX + 2;
  transform()->SetPosition(p);
}

void VirusShootingEnemyEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || _dead) return;
  engine::GameObject* go = other->gameObject();
  // Viruses meet each other far more often than a ship: look for a virus first.
  if (auto* virus = go->GetComponentInParent<VirusShootingEnemyEntity>()) {
    // Each virus turns only itself here; the test against this leaves out its own colliders.
    if (virus != this && virus->gameObject()->name().find(namePrefix) != std::string::npos) dir.z = -dir.z;
    return;
  }
  if (auto* ship = go->GetComponentInParent<VirusShootingPlayerEntity>()) {
    if (ship->gameObject()->name().find(VirusShootingPlayerEntity::namePrefix) != std::string::npos)
      ship->TakeDamage(1);
  }
}

// A hit replaces the time and speed of a slow already running, even a longer one from a pickup.
void VirusShootingEnemyEntity::TakeDamage(int damage) {
  if (_dead) return;
  SetHp(_hp - damage);
  _isSpeedCut = true;
  _speedCutTime = 0.2f;
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) _speed = manager->tuning().enemySpeedCutByShoot;
  if (_hp <= 0) Death();
}

void VirusShootingEnemyEntity::SetSpeedCut(float time, float speed) {
  _speedCutTime = time;
  _isSpeedCut = true;
  _speed = speed;
}

void VirusShootingEnemyEntity::Death() {
  // Set before the manager is told, so further hits, contacts and updates are ignored from here
  // on.
  _dead = true;
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->RemoveEnemy(this);
}

}  // namespace Vorn::Main

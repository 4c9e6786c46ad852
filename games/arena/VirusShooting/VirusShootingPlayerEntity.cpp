/*
 * Runs a ship from its template's parts through play, death and return. OnInit collects the
 * sprite, shield, label and shoot points; OnShow resets what an earlier show may have left,
 * registers the ship with the manager and subscribes to the start and end events that set
 * isGaming. While the ship lives, updates fire volleys through the manager and drive the blinking.
 * A lethal hit goes from TakeDamage through Death to the manager's PlayerDeath; Rebirth starts the
 * countdown, and TimeToRebirth ends it and raises the shield. _isDeath stops firing, moving and
 * damage, while _isInvincible stops damage alone.
 */
#include "games/arena/VirusShooting/VirusShootingPlayerEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "framework/UIUtils.h"
#include "games/arena/VirusShooting/VirusShootingBuffEntity.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "games/arena/VirusShooting/VirusShootingPlayerEntityData.h"
#include "match/EntityExtension.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

namespace {
// Invoke and CancelInvoke identify a delayed call by these names, so starting and cancelling a
// call must use the same constant.
constexpr const char* kUnInvincible = "SetUnInvincible";
constexpr const char* kTimeToRebirth = "TimeToRebirth";
constexpr const char* kTimeTxt = "SetTimeTxt";
// At file scope because timeText() returns a reference, which has to outlive the call when there
// is no label.
const std::string kNoText;
}  // namespace

void VirusShootingPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  // Takes the first sprite among the children, so the template must add the body before the
  // shield; otherwise blinking and SpriteSize() would work on the shield.
  spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (engine::Transform* shield = transform()->Find("HitableShield")) _shieldObj = shield->gameObject();
  _timeTxt = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
  if (engine::Transform* points = transform()->Find("ShootPoint")) {
    // The child order gives a point its meaning: the level table in InitShootPos() refers to the
    // points by index.
    for (int i = 0; i < points->childCount(); ++i) _shootPoint.push_back(points->GetChild(i));
  }
  InitShootPos();
}

// Works out the points of the five levels in advance, so a level change just copies one list.
// Indexes the template lacks are dropped: with three points, level 4 {1, 2, 3, 4} shrinks to {1,
// 2}. OnShow() and SetCurFireRate() index the result directly, so every level needs its list.
void VirusShootingPlayerEntity::InitShootPos() {
  // Level 1: the centre; 2: the inner pair; 3: centre and inner pair; 4: both pairs; 5: all five.
  static const std::vector<std::vector<size_t>> kLevels{{0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}};
  _levelShootPos.clear();
  for (const auto& level : kLevels) {
    std::vector<engine::Transform*> points;
    for (size_t i : level)
      if (i < _shootPoint.size()) points.push_back(_shootPoint[i]);
    // A template with a lone centre point also lands here at level 2, since indexes 1 and 2 are
    // both missing.
    if (points.empty()) points.push_back(transform());  // a template without shoot points fires from the ship
    _levelShootPos.push_back(points);
  }
}

void VirusShootingPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  const auto* data = dynamic_cast<const VirusShootingPlayerEntityData*>(m_EntityData);
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (data == nullptr || manager == nullptr) return;
  playerIndex = data->playerIndex;
  transform()->SetPosition(data->Position());
  gameObject()->SetName(std::string(namePrefix) + std::to_string(playerIndex));
  const VirusShootingTuning& tuning = manager->tuning();
  fireRate = tuning.fireRate;
  speed = tuning.playerSpeed;
  invincibilityTime = tuning.invincibilityTime;
  initialBlinkInterval = tuning.initialBlinkInterval;
  finalBlinkInterval = tuning.finalBlinkInterval;
  // Zero lets the first volley leave on the first update of a running match.
  curfireTime = 0;
  manager->AddPlayer(playerIndex, this);
  curShootPos = _levelShootPos[0];
  _hp = 1;
  _bulletDamage = 1;
  _curFireRate = 1;
  _isInvincible = false;
  if (_shieldObj != nullptr) _shieldObj->SetActive(false);
  if (_timeTxt != nullptr) _timeTxt->gameObject()->SetActive(false);
  _isDeath = false;
  // A ship shown after the match has begun missed the start event, so the current state is read
  // here.
  isGaming = manager->IsGaming();
  if (spriteRenderer != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(spriteRenderer, VirusShootingManager::atlasName,
                                                "player" + std::to_string(playerIndex), false, "Modules");
    // Death() switches the sprite off, and a ship hidden while dead keeps it off until this point.
    spriteRenderer->SetEnabled(true);
  }
  Subscribe(VirusShootingManager::Context().events(), &VirusShootingPlayerEntity::OnGameStart);
  Subscribe(VirusShootingManager::Context().events(), &VirusShootingPlayerEntity::OnGameEnd);
}

void VirusShootingPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  // The delayed calls must go: one firing later would act on a hidden ship, for instance reviving
  // it through TimeToRebirth().
  CancelInvoke(kUnInvincible);
  CancelInvoke(kTimeToRebirth);
  CancelInvoke(kTimeTxt);
  SetUnInvincible();
  isGaming = false;
  Vorn::Entity::OnHide(isShutdown, userData);
}

void VirusShootingPlayerEntity::OnGameStart(const GameStartEventArgs&) { isGaming = true; }
void VirusShootingPlayerEntity::OnGameEnd(const GameEndEventArgs&) { isGaming = false; }

void VirusShootingPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (_isDeath) return;
  if (isGaming) Shoot();
  // Not tied to isGaming, so a shield that is up when the match ends still runs out its blinking.
  if (_isInvincible) HandleInvincibility();
}

// Counts the pause down and fires at most one volley per update. The pause restarts at the full
// fireRate and any overshoot is dropped: at 0.1 s with frames of 0.04 s the count goes 0.06, 0.02,
// -0.02, so a volley leaves every 0.12 s.
void VirusShootingPlayerEntity::Shoot() {
  curfireTime -= engine::Time::deltaTime();
  if (curfireTime > 0) return;
  if (VirusShootingManager* manager = VirusShootingManager::Instance())
    manager->CreateBullet(playerIndex, curShootPos, _bulletDamage);
  curfireTime = fireRate;
}

engine::Vector2 VirusShootingPlayerEntity::SpriteSize() const {
  if (spriteRenderer == nullptr) return {0, 0};
  const engine::Vector2 size = spriteRenderer->size();
  const engine::Vector3 scale = spriteRenderer->transform()->lossyScale();
  // A mirrored ship has a negative scale; the absolute value keeps the size usable as a margin in
  // Move().
  return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

// Uses just the stick's direction: (3, 4) becomes (0.6, 0.8), so a slight push moves as fast as a
// full one and diagonals are no faster. A stick at rest gives a zero direction instead of a
// division by zero.
void VirusShootingPlayerEntity::Move(engine::Vector2 moveVector) {
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (!isGaming || _isDeath || manager == nullptr) return;
  engine::Vector3 dir{moveVector.x, 0, moveVector.y};
  const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
  dir = length <= 1e-5f ? engine::Vector3(0, 0, 0) : engine::Vector3(dir.x / length, 0, dir.z / length);
  engine::Vector3 p = transform()->position() + dir * (speed * engine::Time::deltaTime());
  const engine::Vector2 size = SpriteSize();
  // Half the sprite is kept inside each edge: a ship 1 wide on a field from -3.65625 to 3.65625
  // has its centre held within ±3.15625. The inner max covers a ship larger than the field,
  // because std::clamp is undefined when the upper bound lies below the lower one.
  p.x = std::clamp(p.x, manager->minX + size.x / 2, std::max(manager->minX + size.x / 2, manager->maxX - size.x / 2));
  p.z = std::clamp(p.z, manager->minZ + size.y / 2, std::max(manager->minZ + size.y / 2, manager->maxZ - size.y / 2));
  transform()->SetPosition(p);
}

void VirusShootingPlayerEntity::SetCurFireRate(int level) {
  _curFireRate = level;
  // Levels count from 1 and the lists from 0. A level outside 1 to 5 leaves the current shoot
  // points in place.
  if (level >= 1 && level <= maxFireRate) curShootPos = _levelShootPos[static_cast<size_t>(level - 1)];
}

void VirusShootingPlayerEntity::AddBuff(VirusShootingBuffType buffType) {
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr) return;
  switch (buffType) {
    case VirusShootingBuffType::FireRate:
      SetCurFireRate(std::min(_curFireRate + 1, maxFireRate));
      break;
    case VirusShootingBuffType::Damage:
      _bulletDamage = std::min(_bulletDamage + 1, maxDamage);
      break;
    case VirusShootingBuffType::SpeedCut:
      manager->SetEnemySpeedCut();
      break;
    case VirusShootingBuffType::Hp:
      manager->AddPlayerHp(playerIndex, 1);
      break;
  }
  // Told after the switch, so the manager can already read the new level or damage from the ship.
  manager->BuffChange(playerIndex, buffType, this);
}

// Reacts to pickups alone; a collider without a pickup among its parents, such as a virus, is
// ignored here.
void VirusShootingPlayerEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  engine::GameObject* go = other->gameObject();
  auto* buff = go->GetComponentInParent<VirusShootingBuffEntity>();
  if (buff == nullptr || buff->gameObject()->name().find(VirusShootingBuffEntity::namePrefix) == std::string::npos)
    return;
  AddBuff(buff->buffType());
  buff->HideObj();
}

void VirusShootingPlayerEntity::TakeDamage(int damage) {
  if (_isInvincible || _isDeath) return;
  _hp -= damage;
  if (_hp > 0) return;
  _hp = 0;
  Death();
}

void VirusShootingPlayerEntity::Death() {
  // Set before the manager is told, so a further TakeDamage() returns early instead of reporting a
  // second death.
  _isDeath = true;
  EntityExtension::ShowEffect(VirusShootingManager::Context().entities(), VirusShootingManager::deathEffectName,
                              transform()->position(), engine::Quat::Identity(), false);
  if (spriteRenderer != nullptr) spriteRenderer->SetEnabled(false);
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->PlayerDeath(playerIndex, this);
}

// Starts the return without finishing it: _isDeath stays true until TimeToRebirth(), so the ship
// neither fires, moves nor takes damage during the countdown.
void VirusShootingPlayerEntity::Rebirth() {
  _hp = 1;
  if (_timeTxt != nullptr) _timeTxt->gameObject()->SetActive(true);
  Invoke(kTimeToRebirth, comebackSeconds, [this] { TimeToRebirth(); });
  rebirthTime = 3;
  InvokeRepeating(kTimeTxt, 0, 1, [this] { SetTimeTxt(); });
}

// Shows the number, then lowers it: from 3 the ticks at 0, 1 and 2 s show 3, 2 and 1, and the last
// one stops the repetition. The 1 stays until TimeToRebirth() hides the label at 3 s.
void VirusShootingPlayerEntity::SetTimeTxt() {
  if (_timeTxt != nullptr) _timeTxt->text = std::to_string(rebirthTime);
  --rebirthTime;
  if (rebirthTime <= 0) CancelInvoke(kTimeTxt);
}

void VirusShootingPlayerEntity::TimeToRebirth() {
  _isDeath = false;
  if (_timeTxt != nullptr) _timeTxt->gameObject()->SetActive(false);
  if (spriteRenderer != nullptr) spriteRenderer->SetEnabled(true);
  // Raised in the same call that revives the ship, so there is no moment in which it is alive and
  // unprotected.
  SetInvincible(comebackSeconds);
}

void VirusShootingPlayerEntity::SetInvincible(float time) {
  // A second call during a running shield neither prolongs it nor schedules another end.
  if (_isInvincible) return;
  StartInvincibility();
  Invoke(kUnInvincible, time, [this] { SetUnInvincible(); });
}

void VirusShootingPlayerEntity::StartInvincibility() {
  _isInvincible = true;
  if (_shieldObj != nullptr) _shieldObj->SetActive(true);
  const float now = VirusShootingManager::Now();
  invincibleEndTime = now + invincibilityTime;
  nextBlinkTime = now + initialBlinkInterval;
}

void VirusShootingPlayerEntity::HandleInvincibility() {
  const float now = VirusShootingManager::Now();
  if (now >= nextBlinkTime) {
    if (spriteRenderer != nullptr) spriteRenderer->SetEnabled(!spriteRenderer->enabled());
    // The share of invincibilityTime already spent, which moves the blink interval from the
    // initial to the final value. With 5 s, 0.2 and 0.05, half way gives t = 0.5 and an interval
    // of 0.125 s. A time of zero takes the final interval at once and avoids the division.
    const float t = invincibilityTime > 0
                        ? std::clamp((now - (invincibleEndTime - invincibilityTime)) / invincibilityTime, 0.0f, 1.0f)
                        : 1.0f;
    nextBlinkTime = now + initialBlinkInterval + (finalBlinkInterval - initialBlinkInterval) * t;
  }
  if (now >= invincibleEndTime) {
    // The last blink may have left the sprite off.
    if (spriteRenderer != nullptr) spriteRenderer->SetEnabled(true);
    _isInvincible = false;
  }
}

// Runs as the delayed end of the shield and also from OnHide(), where the ship may be dead; a dead
// ship's sprite then stays off.
void VirusShootingPlayerEntity::SetUnInvincible() {
  _isInvincible = false;
  if (_shieldObj != nullptr) _shieldObj->SetActive(false);
  // The shield may end inside the blinking with the sprite off: a living ship is always seen.
  if (!_isDeath && spriteRenderer != nullptr) spriteRenderer->SetEnabled(true);
}

bool VirusShootingPlayerEntity::spriteShown() const { return spriteRenderer != nullptr && spriteRenderer->enabled(); }
bool VirusShootingPlayerEntity::shieldShown() const { return _shieldObj != nullptr && _shieldObj->activeSelf(); }
const std::string& VirusShootingPlayerEntity::timeText() const {
  return _timeTxt != nullptr ? _timeTxt->text : kNoText;
}
bool VirusShootingPlayerEntity::timeTextShown() const {
  return _timeTxt != nullptr && _timeTxt->gameObject()->activeSelf();
}

}  // namespace Vorn::Main

/*
 * Flies a ship by choosing a target point now and then and pushing the seat's stick towards it on
 * each update. Decide sets the target from what the manager lists: a pickup in range first, then a
 * swerve from a virus about to hit, then the height of the nearest virus ahead. Update calls it
 * when the random timer runs out, or early when a virus is close and the current target does not
 * lead clear of it. The level sets the timer's range and the distance looked ahead.
 */
#include "games/arena/VirusShooting/VirusShootingAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "games/arena/VirusShooting/VirusShootingBuffEntity.h"
#include "games/arena/VirusShooting/VirusShootingEnemyEntity.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "games/arena/VirusShooting/VirusShootingPlayerEntity.h"

namespace Vorn::Main {

namespace {

// Per level (Easy, Medium, Hard): seconds between looks, and how far ahead it sees.
constexpr float kLookMin[] = {0.7f, 0.35f, 0.12f};
constexpr float kLookMax[] = {1.1f, 0.55f, 0.2f};
constexpr float kLookAhead[] = {1.2f, 2.0f, 3.0f};
constexpr float kNear = 0.05f;  // closer than this to its target, the ship holds still

}  // namespace

// The ship must already be with the manager; without one, nothing is attached and the result is
// null.
VirusShootingAI* VirusShootingAI::StandIn(int playerIndex, GameAIType level) {
  VirusShootingManager* manager = VirusShootingManager::Instance();
  VirusShootingPlayerEntity* ship = manager != nullptr ? manager->Player(playerIndex) : nullptr;
  if (ship == nullptr) return nullptr;
  auto* ai = Attach<VirusShootingAI>(ship->gameObject());
  ai->InitAI(level, playerIndex);
  return ai;
}

void VirusShootingAI::InitAI(GameAIType level, int playerIndex) {
  _level = level;
  _playerIndex = playerIndex;
  const size_t row = static_cast<size_t>(DifficultyRow(level));
  _lookAhead = kLookAhead[row];
  _timer.SetRange(kLookMin[row], kLookMax[row]);
  _timer.Restart();
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) {
    if (VirusShootingPlayerEntity* ship = manager->Player(playerIndex)) {
      // The target starts at the ship's own place, so the ship holds still until the first
      // decision instead of making for the default point.
      _targetZ = ship->transform()->position().z;
      _targetX = ship->transform()->position().x;
    }
  }
}

// Update has checked the manager and the ship before calling, and this relies on it. The first
// case that applies returns, so a pickup in range wins even over a virus about to hit.
void VirusShootingAI::Decide() {
  VirusShootingManager* manager = VirusShootingManager::Instance();
  VirusShootingPlayerEntity* ship = manager->Player(_playerIndex);
  const engine::Vector3 me = ship->transform()->position();
  // A pickup near enough is worth a detour.
  for (VirusShootingBuffEntity* buff : manager->buffs()) {
    const engine::Vector3 p = buff->transform()->position();
    // Takes the first match in the manager's order, not the nearest one. The x distance counts
    // both ways, so a pickup behind the ship is seen too.
    if (std::abs(p.x - me.x) < _lookAhead && std::abs(p.z - me.z) < 2.5f) {
      _targetZ = p.z;
      _targetX = std::clamp(p.x, manager->minX + 0.5f, manager->minX + 2.5f);
      return;
    }
  }
  // A virus about to reach the ship: away from it, to the side with more room.
  const VirusShootingEnemyEntity* danger = nullptr;
  float nearest = 1e9f, dangerReach = 0;
  for (const VirusShootingEnemyEntity* virus : manager->enemies()) {
    const engine::Vector3 p = virus->transform()->position();
    const float dx = p.x - me.x;
    // Half the virus's drawn width plus 0.4 for the ship: with scale 1 and virusSize 1 the reach
    // is 0.9.
    const float reach = 0.4f + virus->transform()->localScale().x * manager->tuning().virusSize * 0.5f;
    if (dx < -reach || dx > _lookAhead || std::abs(p.z - me.z) > reach + 0.3f) continue;
    // dx is negative for a virus already alongside, so that one comes before those still ahead.
    if (dx < nearest) {
      nearest = dx;
      danger = virus;
      dangerReach = reach;
    }
  }
  if (danger != nullptr) {
    const float z = danger->transform()->position().z;
    const float away = dangerReach + 0.5f;
    // Away from the virus's side; at exactly equal height, towards the half of the field with more
    // room.
    const bool up = z < me.z ? true : (z > me.z ? false : me.z < (manager->minZ + manager->maxZ) / 2);
    _targetZ = std::clamp(up ? z + away : z - away, manager->minZ + 0.4f, manager->maxZ - 0.4f);
    // Near an edge the clamp can leave no room to swerve, so the ship passes on the other side.
    // With maxZ 4, ship at 3.6, virus at 3.3 and away 1.4, the target 4.7 is cut to 3.6, which is
    // no gain, and becomes 1.9.
    if (up && _targetZ <= me.z + 0.1f && me.z > manager->maxZ - 0.8f) _targetZ = z - away;
    if (!up && _targetZ >= me.z - 0.1f && me.z < manager->minZ + 0.8f) _targetZ = z + away;
    _targetX = manager->minX + 0.6f;
    return;
  }
  // Otherwise line up with the nearest virus on the field to shoot it.
  float best = 1e9f;
  for (const VirusShootingEnemyEntity* virus : manager->enemies()) {
    const engine::Vector3 p = virus->transform()->position();
    // Viruses still beyond the right edge or already behind the ship are no targets. If none is
    // left, the ship keeps its last target height.
    if (p.x > manager->maxX || p.x < me.x) continue;
    if (p.x < best) {
      best = p.x;
      _targetZ = std::clamp(p.z, manager->minZ + 0.4f, manager->maxZ - 0.4f);
    }
  }
  _targetX = manager->minX + 1.0f;
}

void VirusShootingAI::Update() {
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr || !manager->IsGaming()) return;
  VirusShootingPlayerEntity* ship = manager->Player(_playerIndex);
  if (ship == nullptr || ship->isDeath()) return;
  const engine::Vector3 me = ship->transform()->position();
  // Above Easy it keeps an eye on the viruses right in front between its looks.
  bool close = false;
  if (_level != GameAIType::Easy) {
    for (const VirusShootingEnemyEntity* virus : manager->enemies()) {
      const engine::Vector3 p = virus->transform()->position();
      const float reach = 0.35f + virus->transform()->localScale().x * manager->tuning().virusSize * 0.5f;
      // The last condition stops this from deciding on every update: an unclamped swerve puts the
      // target 0.55 beyond this reach, and the virus no longer counts as close.
      if (p.x - me.x > -reach && p.x - me.x < 1.0f && std::abs(p.z - me.z) < reach &&
          std::abs(_targetZ - p.z) < reach) {
        close = true;
        break;
      }
    }
  }
  // Tick stands first so that the timer also advances on updates where close is set.
  if (_timer.Tick(engine::Time::deltaTime()) || close) Decide();
  engine::Vector2 steer{_targetX - me.x, _targetZ - me.z};
  // Each axis rests on its own within 0.05 of the target, which keeps the ship from trembling
  // around it. The stick's y stands for the field's z.
  if (std::abs(steer.x) < kNear) steer.x = 0;
  if (std::abs(steer.y) < kNear) steer.y = 0;
  if (steer.x == 0 && steer.y == 0) return;
  PressStick(_playerIndex);
  SteerSeat(_playerIndex, steer);
}

}  // namespace Vorn::Main

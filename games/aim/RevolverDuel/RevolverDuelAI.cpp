/*
 * Decides when a computer seat taps. Update sends the Extra level to ExtraUpdate, which looks at
 * enemies, pickups and the time since its last shot, while the other levels tap whenever a random
 * timer fires. OnInit has to run before OnStartGame: it loads the intervals and the angle from the
 * manager's tuning, and OnStartGame starts the countdown from them and collects the enemies. The
 * geometry helpers take the world origin as the centre of the ring.
 */
#include "games/aim/RevolverDuel/RevolverDuelAI.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"

namespace Vorn::Main {

namespace {

// Normalised, or zero for a vector too short to have a direction.
engine::Vector3 Normalized(engine::Vector3 v) {
  float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // Avoids dividing by a length near zero. With a zero vector the dot products below come out as
  // 0, so the direction tests fail instead of working on NaN.
  if (length < 0.00001f) return {0, 0, 0};
  return v / length;
}

}  // namespace

// Returns nullptr when no match is running or the seat has no cowboy. OnInit comes before
// OnStartGame because it sets isGaming to false and loads the interval that the start copies.
RevolverDuelAI* RevolverDuelAI::StandIn(int playerIndex, GameAIType level) {
  RevolverDuelManager* manager = RevolverDuelManager::Instance();
  RevolverDuelPlayerEntity* cowboy = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (cowboy == nullptr) return nullptr;
  auto* ai = Attach<RevolverDuelAI>(cowboy->gameObject());
  ai->OnInit(level, cowboy);
  ai->OnStartGame();
  return ai;
}

void RevolverDuelAI::OnInit(GameAIType gameAIType, RevolverDuelPlayerEntity* playerEntity) {
  aiType = gameAIType;
  _playerEntity = playerEntity;
  if (RevolverDuelManager* manager = RevolverDuelManager::Instance()) {
    const RevolverDuelTuning& tuning = manager->tuning();
    size_t row = static_cast<size_t>(DifficultyRow(gameAIType));
    // A level whose row lies outside the table leaves the timer's range as it was.
    if (row < tuning.aiShootSpeed.size()) _shootTimer.SetRange(tuning.aiShootSpeed[row].x, tuning.aiShootSpeed[row].y);
    _extraShootTime = tuning.extraShootTime;
    _extraAICheckTime = tuning.extraAICheckTime;
    _checkAngle = tuning.minCheckAngle;
  }
  _shootTimer.Restart();
  isGaming = false;
}

void RevolverDuelAI::OnStartGame() {
  isGaming = true;
  RevolverDuelManager* manager = RevolverDuelManager::Instance();
  if (manager != nullptr && _playerEntity != nullptr) _enemyList = manager->GetAllenemies(_playerEntity->playerIndex);
  _tempExtraShootTime = 0;
  // The first look at the enemies comes one full interval after the start, not at once.
  _tempCheckTime = _extraAICheckTime;
}

// Taps for the Extra level and restarts its pause, so the longest wait is counted from the latest
// shot, whatever the reason for it.
void RevolverDuelAI::Shoot() {
  if (_playerEntity != nullptr) TapSeat(_playerEntity->playerIndex);
  _tempExtraShootTime = 0;
}

void RevolverDuelAI::Update() {
  if (!isGaming || _playerEntity == nullptr) return;
  float dt = engine::Time::deltaTime();
  if (aiType == GameAIType::Extra) {
    ExtraUpdate(dt);
  } else if (_shootTimer.Tick(dt)) {
    TapSeat(_playerEntity->playerIndex);
  }
}

void RevolverDuelAI::ExtraUpdate(float dt) {
  _tempCheckTime -= dt;
  _tempExtraShootTime += dt;
  if (_tempCheckTime <= 0) {
    std::vector<RevolverDuelPlayerEntity*> enemies = _enemyList;
    // The first living enemy within the angle ends the loop, so a check gives at most one tap
    // however many are lined up.
    for (RevolverDuelPlayerEntity* enemy : enemies) {
      if (enemy->isDie) continue;
      if (IsEnemyInShootAngle(enemy, _checkAngle)) {
        Shoot();
        break;
      }
    }
    // The countdown restarts whether or not a shot was fired.
    _tempCheckTime = _extraAICheckTime;
  }
  if (RevolverDuelManager* manager = RevolverDuelManager::Instance()) {
    std::vector<RevolverDuelBuffEntity*> pickups = manager->buffEntityList();
    engine::Vector3 own = _playerEntity->transform()->position();
    // Pickups are tested on each update, without the interval that paces the enemy check above.
    for (RevolverDuelBuffEntity* pickup : pickups) {
      if (IsAIOnItemDiagonal(own, pickup->transform()->position())) {
        Shoot();
        break;
      }
    }
  }
  // A shot fired above has already set this time back to 0, so the fallback comes only after a
  // full pause without one, 5 seconds by default.
  if (_tempExtraShootTime >= _extraShootTime) Shoot();
}

float RevolverDuelAI::GetAngleOnCircle(engine::Vector3 position) {
  float degrees = std::atan2(position.z, position.x) * engine::Mathf::Rad2Deg;
  // atan2 gives -180 to 180; negative results are moved up to give one turn from 0 to 360. A
  // position with x = 0 and z = -1 gives -90, which becomes 270.
  if (degrees < 0) degrees += 360;
  return degrees;
}

float RevolverDuelAI::GetAngleDifference(float angle1, float angle2) {
  // Takes the shorter way round, so the result lies between 0 and 180: 350 and 10 differ by 340,
  // which becomes 20.
  float d = std::fmod(std::fabs(angle1 - angle2), 360.0f);
  return d > 180 ? 360 - d : d;
}

bool RevolverDuelAI::IsEnemyInShootAngle(const RevolverDuelPlayerEntity* enemy, float shootAngle) const {
  if (enemy == nullptr || _playerEntity == nullptr) return false;
  float own = GetAngleOnCircle(_playerEntity->transform()->position());
  float theirs = GetAngleOnCircle(enemy->transform()->position());
  // Straight across the centre is a difference of 180. With own at 10 and theirs at 200 the
  // difference is 170, which is 10 off and passes the default angle of 15.
  return std::fabs(GetAngleDifference(own, theirs) - 180) <= shootAngle;
}

bool RevolverDuelAI::IsAIOnItemDiagonal(engine::Vector3 aiPosition, engine::Vector3 itemPosition) {
  engine::Vector3 a = Normalized(aiPosition), b = Normalized(itemPosition);
  // The dot product of two unit vectors is the cosine of their angle, and 0.99 is about 8 degrees.
  // The absolute value accepts a pickup at either end of the line through the centre.
  return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z) > 0.99f;
}

engine::Vector3 RevolverDuelAI::CalculateBulletPathIntersection(engine::Vector3 shooterPosition) {
  engine::Vector3 dir = Normalized(engine::Vector3(0, 0, 0) - shooterPosition);
  RevolverDuelManager* manager = RevolverDuelManager::Instance();
  float radius = manager != nullptr ? manager->tuning().playerRadius : RevolverDuelTuning{}.playerRadius;
  // Two radii towards the centre end on the far side of the ring when the shooter stands on it:
  // with radius 5, (5, 0, 0) gives (-5, 0, 0).
  return shooterPosition + dir * radius * 2.0f;
}

bool RevolverDuelAI::IsPointInFront(engine::Vector3 point) const {
  if (_playerEntity == nullptr) return false;
  engine::Vector3 own = _playerEntity->transform()->position();
  engine::Vector3 c = Normalized(engine::Vector3(0, 0, 0) - own);
  engine::Vector3 d = Normalized(point - own);
  // The reference direction is opposite to the travel of a cowboy moving with positive speed, so
  // the test holds for points behind it.
  float tx, tz;
  if (_playerEntity->curMoveSpeed() >= 0) {
    tx = -c.z;
    tz = c.x;
  } else {
    tx = c.z;
    tz = -c.x;
  }
  // For a cowboy at (5, 0, 0) with positive speed, c is (-1, 0, 0) and the reference is (0, -1) in
  // x and z, so points with negative z pass.
  return d.x * tx + d.z * tz > 0;
}

bool RevolverDuelAI::WillBulletHitAI(const RevolverDuelPlayerEntity* entity) const {
  if (entity == nullptr) return false;
  return IsPointInFront(CalculateBulletPathIntersection(entity->transform()->position()));
}

}  // namespace Vorn::Main

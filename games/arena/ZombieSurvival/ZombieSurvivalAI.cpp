/*
 * Plays a human seat by writing to its stick. Update runs each frame but calls Decide only when
 * the random timer fires; in between it keeps sending the last direction, _steer. Decide adds up
 * pushes away from close zombies, a pull to the middle and, if the nearest zombie is out of reach,
 * a pull towards it.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalAI.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPlayerEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPopupViews.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeapon.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalZombieEntity.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

// Per level (Easy, Medium, Hard): seconds between looks, and the distance it keeps.
constexpr float kLookMin[] = {0.6f, 0.3f, 0.12f};
constexpr float kLookMax[] = {1.0f, 0.5f, 0.2f};
constexpr float kKeepAway[] = {1.0f, 1.6f, 2.0f};

}  // namespace

ZombieSurvivalAI* ZombieSurvivalAI::StandIn(int playerIndex, GameAIType level) {
  ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance();
  ZombieSurvivalPlayerEntity* avatar = manager != nullptr ? manager->GetPlayerEntity(playerIndex) : nullptr;
  if (avatar == nullptr) return nullptr;
  auto* ai = Attach<ZombieSurvivalAI>(avatar->gameObject());
  ai->InitAI(level, playerIndex);
  return ai;
}

void ZombieSurvivalAI::InitAI(GameAIType level, int playerIndex) {
  _playerIndex = playerIndex;
  const size_t row = static_cast<size_t>(DifficultyRow(level));
  _keepAway = kKeepAway[row];
  _timer.SetRange(kLookMin[row], kLookMax[row]);
  _timer.Restart();
  _steer = {0, 0};
}

// Update has already checked the manager and the avatar, so neither is tested here. World x and z
// map to the stick's x and y.
void ZombieSurvivalAI::Decide() {
  ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance();
  ZombieSurvivalPlayerEntity* avatar = manager->GetPlayerEntity(_playerIndex);
  const engine::Vector3 me = avatar->transform()->position();
  engine::Vector2 away{0, 0};
  float nearest = 1e9f;
  engine::Vector3 nearestAt = me;
  for (const ZombieSurvivalZombieEntity* zombie : manager->zombies()) {
    const engine::Vector3 p = zombie->transform()->position();
    const float dx = me.x - p.x, dz = me.z - p.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d < nearest) {
      nearest = d;
      nearestAt = p;
    }
    // A zombie at practically the same spot gives no direction and would divide by zero, so it
    // adds no push, though it still counts as the nearest.
    if (d < _keepAway && d > 1e-4f) {
      // Dividing by d makes the offset a unit direction, so the push has length 1 - d / _keepAway.
      // With a distance of 2 to keep, a zombie at 1 pushes with 0.5, one at 0.5 with 0.75, and one
      // at 2 not at all.
      const float w = (_keepAway - d) / (d * _keepAway);
      away.x += dx * w;
      away.y += dz * w;
    }
  }
  const ZombieSurvivalTuning& t = manager->tuning();
  // The walls: back towards the middle when close to an edge.
  away.x -= me.x / t.floorHalfWidth * 0.6f;
  // The pull grows evenly from 0 in the middle to 0.6 at the edge on each axis.
  away.y -= me.z / t.floorHalfDepth * 0.6f;
  const float reach = avatar->weapon() != nullptr ? avatar->weapon()->range() * 0.8f : 3;
  // With no zombies, nearest is still 1e9 and the first test skips the approach. Otherwise a pull
  // of length 1 is added once the nearest is beyond 80 percent of the weapon's range, or beyond 3
  // without a weapon.
  if (nearest < 1e8f && nearest > reach) {
    away.x += (nearestAt.x - me.x) / nearest;
    away.y += (nearestAt.z - me.z) / nearest;
  }
  // Sums of length 0.1 or less count as standing still, so the avatar does not jitter around a
  // balanced spot.
  _steer = (away.x * away.x + away.y * away.y) > 0.01f ? away : engine::Vector2(0, 0);
}

void ZombieSurvivalAI::Update() {
  ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance();
  if (manager == nullptr || !manager->IsGaming()) return;
  // Comes before the isDead check, which would otherwise return before a dead avatar's revive form
  // is answered.
  if (_playerIndex == 1) {
    const int revive = static_cast<int>(UIFormId::ZombieSurvivalReviveView);
    if (auto* form = dynamic_cast<ZombieSurvivalReviveView*>(manager->context().GetUIForm(revive))) {
      form->OnReviveButtonClick();
      return;
    }
  }
  ZombieSurvivalPlayerEntity* avatar = manager->GetPlayerEntity(_playerIndex);
  if (avatar == nullptr || avatar->isDead()) return;
  if (_timer.Tick(engine::Time::deltaTime())) Decide();
  // Standing still both releases the stick and zeroes it, so the previous direction does not
  // linger.
  if (_steer.x == 0 && _steer.y == 0) {
    ReleaseStick(_playerIndex);
    SteerSeat(_playerIndex, {0, 0});
    return;
  }
  PressStick(_playerIndex);
  SteerSeat(_playerIndex, _steer);
}

}  // namespace Vorn::Main

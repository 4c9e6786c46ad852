/*
 * Runs a computer seat on one countdown, which presses near its end and releases at zero through
 * the same manager calls a person's pad uses. OnInit must come before the first Update, as it sets
 * the seat, the range and the first pause. Update stays idle until isGaming is set from outside
 * OnInit.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterAI.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterPlayerEntity.h"

namespace Vorn::Main {

namespace {
// The press comes this long before the release.
constexpr float kAimLead = 1;
}  // namespace

TrajectoryMasterAI* TrajectoryMasterAI::StandIn(int playerIndex, GameAIType level) {
  TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance();
  TrajectoryMasterPlayerEntity* shooter = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (shooter == nullptr) return nullptr;
  auto* ai = Attach<TrajectoryMasterAI>(shooter->gameObject());
  ai->OnInit(level, shooter);
  ai->isGaming = shooter->isGaming;
  return ai;
}

void TrajectoryMasterAI::OnInit(GameAIType aiType, TrajectoryMasterPlayerEntity* playerEntity) {
  gameAIType = aiType;
  _player = playerEntity;
  if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance()) {
    const engine::Vector2 range = manager->tuning().aiShootSpeed.For(aiType);
    _minShootTime = range.x;
    _maxShootTime = range.y;
  }
  _tempShootTime = Draw();
  isAim = false;
}

float TrajectoryMasterAI::Draw() const { return engine::Random::Range(_minShootTime, _maxShootTime); }

void TrajectoryMasterAI::Update() {
  if (!isGaming) return;
  TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance();
  _tempShootTime -= engine::Time::deltaTime();
  // A pause drawn as 2.5 presses after about 1.5 seconds and releases at 2.5. One drawn below 1
  // presses on the next update.
  if (_tempShootTime <= 0) {
    if (_player != nullptr && manager != nullptr && manager->IsPlaying()) manager->OnPlayerDragUp(_player->playerIndex);
    isAim = false;
    _tempShootTime = Draw();
  } else if (_tempShootTime <= kAimLead && _player != nullptr && !isAim) {
    // Latched until the release, so a pause makes a single press.
    isAim = true;
    if (manager != nullptr) manager->OnAIAim(_player->playerIndex);
  }
}

}  // namespace Vorn::Main

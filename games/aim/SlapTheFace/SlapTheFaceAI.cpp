/*
 * Plays a seat in two phases inside Update: count down and choose a kind of range, then poll the
 * manager until the seat's pointer lies in one and tap. Swelling state and pointer are read from
 * the manager when needed, so no copy of them can go stale here. OnInit has to run first, and
 * nothing moves until the slapper sets isGaming.
 */
#include "games/aim/SlapTheFace/SlapTheFaceAI.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "games/aim/SlapTheFace/SlapTheFaceManager.h"
#include "games/aim/SlapTheFace/SlapTheFacePlayerEntity.h"

namespace Vorn::Main {

SlapTheFaceAI* SlapTheFaceAI::StandIn(int playerIndex, GameAIType level) {
  SlapTheFaceManager* manager = SlapTheFaceManager::Instance();
  SlapTheFacePlayerEntity* slapper = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  return slapper != nullptr ? slapper->AttachComputer(level) : nullptr;
}

const SlapTheFaceTuning::Table& SlapTheFaceAI::TableOf(const SlapTheFaceTuning& tuning, GameAIType level) {
  switch (level) {
    case GameAIType::Hard:
    case GameAIType::Extra:
      return tuning.hardAISlapTheFaceProbability;
    case GameAIType::Medium:
      return tuning.mediumAISlapTheFaceProbability;
    default:
      return tuning.easyAISlapTheFaceProbability;
  }
}

void SlapTheFaceAI::OnInit(GameAIType gameAIType, SlapTheFacePlayerEntity* playerEntity) {
  _playerEntity = playerEntity;
  playerIndex = playerEntity != nullptr ? playerEntity->playerIndex : 0;
  aiType = gameAIType;
  if (SlapTheFaceManager* manager = SlapTheFaceManager::Instance()) {
    _attackProbability = TableOf(manager->tuning(), gameAIType);
  }
  _isReady = false;
  isGaming = false;
  _tempShootTime = _minShootTime;
}

void SlapTheFaceAI::Update() {
  SlapTheFaceManager* manager = SlapTheFaceManager::Instance();
  if (!isGaming || manager == nullptr) return;
  if (_isReady) {
    if (manager->GetPlayerAttackType(playerIndex) == attackType) {
      _isReady = false;
      TapSeat(playerIndex);
    }
    return;
  }
  _tempShootTime -= engine::Time::deltaTime();
  if (_tempShootTime > 0) return;
  _isReady = true;
  // The pause is refilled now but counts down only while no choice is pending, so the next 0.5 s
  // starts after the tap.
  _tempShootTime = _minShootTime;
  auto state = static_cast<size_t>(manager->GetPlayerState(playerIndex));
  int roll = engine::Random::Range(0, 100);
  // With the row 25, 50, 75, 100 a roll of 60 is not below 25 or 50 but below 75, giving Yellow; a
  // state without a row gives Red.
  attackType = state < _attackProbability.size() ? _attackProbability[state].Pick(roll) : SlapTheFaceAttackType::Red;
}

}  // namespace Vorn::Main

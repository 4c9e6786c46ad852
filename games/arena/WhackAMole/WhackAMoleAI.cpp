/*
 * Steers a computer hero through a cycle of waiting, choosing a rat and chasing it. InitAI sets
 * the interval for the level, and Update does nothing until isGaming is set. While acting, Update
 * either walks at a valid target, or counts the interval down and asks the manager for a new rat.
 * UpdateAI ends a chase, and the movement itself goes through the manager's OnAIMove.
 */
#include "games/arena/WhackAMole/WhackAMoleAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "games/arena/WhackAMole/WhackAMoleManager.h"
#include "games/arena/WhackAMole/WhackAMolePlayerEntity.h"
#include "games/arena/WhackAMole/WhackAMoleRatEntity.h"
#include "games/arena/common/ArenaTime.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

// Returns nullptr when no match is running or the seat has no hero. The steering is initialised
// before the hero takes it over.
WhackAMoleAI* WhackAMoleAI::StandIn(int playerIndex, GameAIType level) {
  WhackAMoleManager* manager = WhackAMoleManager::Instance();
  WhackAMolePlayerEntity* hero = manager != nullptr ? manager->GetHero(playerIndex) : nullptr;
  if (hero == nullptr) return nullptr;
  auto* ai = Attach<WhackAMoleAI>(hero->gameObject());
  ai->InitAI(playerIndex, level);
  hero->TakeSteering(ai);
  return ai;
}

void WhackAMoleAI::InitAI(int playerindex, GameAIType gameAIType) {
  // A level other than these three leaves _coolTime as it was, 0.5 in a new object.
  if (WhackAMoleManager* manager = WhackAMoleManager::Instance()) {
    if (gameAIType == GameAIType::Easy) _coolTime = manager->tuning().easyAIcd;
    if (gameAIType == GameAIType::Medium) _coolTime = manager->tuning().normalAIcd;
    if (gameAIType == GameAIType::Hard) _coolTime = manager->tuning().hardAIcd;
  }
  playerIndex = playerindex;
  _aiType = gameAIType;
  isGaming = false;
  // With no time left to wait, the first acting Update searches at once.
  _curTime = 0;
  SetTarget(nullptr);
}

WhackAMoleRatEntity* WhackAMoleAI::target() const {
  if (_targetRat == nullptr) return nullptr;
  // The stored pointer is only compared, not followed, until the lookup by id confirms it, because
  // the rat may have been hidden in the meantime.
  return MatchEntities::Get<WhackAMoleRatEntity>(_targetRatId) == _targetRat ? _targetRat : nullptr;
}

void WhackAMoleAI::SetTarget(WhackAMoleRatEntity* rat) {
  _targetRat = rat;
  _targetRatId = rat != nullptr ? rat->Id() : 0;
}

void WhackAMoleAI::UpdateAI() {
  if (!isGaming) return;
  SetTarget(nullptr);
  _curTime = _coolTime;
  if (WhackAMoleManager* manager = WhackAMoleManager::Instance()) manager->OnAIMove(playerIndex, 0);
}

void WhackAMoleAI::FindRat() {
  WhackAMoleManager* manager = WhackAMoleManager::Instance();
  SetTarget(manager != nullptr ? manager->GetAIRat(playerIndex, transform()) : nullptr);
}

void WhackAMoleAI::OnGameEnd() {
  SetTarget(nullptr);
  isGaming = false;
  _curTime = _coolTime;
}

void WhackAMoleAI::Update() {
  if (!isGaming) return;
  WhackAMoleRatEntity* rat = target();
  if (rat != nullptr && rat->canclick) {
    // The limit is strict: at 0.4 the rat is dropped and the hero stops, at exactly 0.5 it walks
    // on.
    if (engine::Mathf::Distance(transform()->position(), rat->transform()->position()) < reach) {
      UpdateAI();
      return;
    }
    if (ArenaHero* own = hero()) own->LookAtPoint(rat->transform()->position());
    if (WhackAMoleManager* manager = WhackAMoleManager::Instance()) manager->OnAIMove(playerIndex, 1);
    return;
  }
  // A target that sank, was whacked or is gone.
  if (_targetRat != nullptr) UpdateAI();
  // A target dropped just above has refilled _curTime, so the new wait starts in this same frame.
  // Counting and searching don't share a frame: the Update that uses up the interval only
  // subtracts, and the next one searches.
  if (_curTime > kArenaTimeSlack) {
    _curTime -= engine::Time::deltaTime();
  } else {
    // Refilled before the search, so a search that finds nothing waits a full interval before the
    // next.
    _curTime = _coolTime;
    FindRat();
  }
}

}  // namespace Vorn::Main

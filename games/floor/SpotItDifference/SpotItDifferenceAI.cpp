/*
 * Drives one figure by choosing a target at intervals and pushing its seat's stick towards it.
 * InitAI binds the figure and must come before the rest; UpdateAI starts or stops play, and Step
 * does the work of each frame. A contact reuses the same countdown as a pause: OnContact restarts
 * it with the stop flag set, and Step clears the flag when it runs out.
 */
#include "games/floor/SpotItDifference/SpotItDifferenceAI.h"

#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "games/floor/SpotItDifference/SpotItDifferenceManager.h"
#include "games/floor/SpotItDifference/SpotItDifferencePlayerEntity.h"

namespace Vorn::Main {

// Returns null without a manager or a figure for the seat. If the figure is already playing, the
// computer is started at once, as it may have missed the round's start.
SpotItDifferenceAI* SpotItDifferenceAI::StandIn(int playerIndex, GameAIType level) {
  SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance();
  SpotItDifferencePlayerEntity* figure = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (figure == nullptr) return nullptr;
  SpotItDifferenceAI* ai = figure->AttachAI(level);
  if (figure->isGaming && !figure->isStop()) ai->UpdateAI(true);
  return ai;
}

// Any level other than Hard and Medium gets the slowest interval.
float SpotItDifferenceAI::NavTime(GameAIType level) {
  if (level == GameAIType::Hard) return 0.1f;
  if (level == GameAIType::Medium) return 0.3f;
  return 0.5f;
}

void SpotItDifferenceAI::InitAI(SpotItDifferencePlayerEntity* entity, GameAIType gameAIType) {
  _entity = entity;
  _navTime = NavTime(gameAIType);
  _aIType = gameAIType;
  isGaming = false;
  _isColllisionStop = false;
  _timeInterval = _navTime;
  _notActiveTime = 0;
  _retargets = 0;
  // Its own position as the target means the figure stands still until a real target is chosen.
  if (_entity != nullptr) _targetPosition = _entity->transform()->position();
}

// Calling this with true during play picks a new target and ends a contact stop, but keeps the
// heading flag and the running countdown.
void SpotItDifferenceAI::UpdateAI(bool active) {
  // A new round (or play again) starts with wandering.
  if (active && !isGaming) _headingForTarget = false;
  isGaming = active;
  _isColllisionStop = false;
  if (active) ChangeTargetPosition();
}

void SpotItDifferenceAI::ChangeTargetPosition() {
  SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance();
  if (manager == nullptr || _entity == nullptr) return;
  ++_retargets;
  const engine::Vector3 here = _entity->transform()->position();
  // The comparison is strict: at 6 seconds left the figure may still wander, at 5 it heads for a
  // target.
  if (manager->CurrentRemainRoundTime() > lastSeconds && !manager->HasTouchedTargetPic()) {
    _targetPosition = manager->GetAIRandomTargetPosition(here);
    return;
  }
  _targetPosition = manager->GetAIAvailableTargetPosition(here);
  // Guards the trace, so it is sent once on the change from wandering to heading rather than at
  // every interval.
  if (!_headingForTarget) {
    _headingForTarget = true;
    engine::Trace::Emit("spot_head", {{"seat", _entity->playerIndex},
                                      {"left", manager->CurrentRemainRoundTime()},
                                      {"found", manager->HasTouchedTargetPic()}});
  }
}

void SpotItDifferenceAI::Steer(engine::Vector2 direction) {
  if (_entity != nullptr && !_entity->isDeath) SteerSeat(_entity->playerIndex, direction);
}

void SpotItDifferenceAI::Step(float dt) {
  if (!isGaming || _entity == nullptr || !enabled()) return;
  _timeInterval -= dt;
  // A hair of slack: an interval of six frames ends in the sixth despite float steps.
  if (_timeInterval <= 1e-4f) {
    // This frame only chooses; steering towards the new target begins with the next step.
    ChangeTargetPosition();
    _isColllisionStop = false;
    _timeInterval = _navTime;
    return;
  }
  if (_isColllisionStop) {
    Steer({0, 0});
    return;
  }
  engine::Vector3 toTarget = _targetPosition - _entity->transform()->position();
  // Height is left out, so a difference in y cannot keep the figure from arriving.
  toTarget.y = 0;
  if (engine::Mathf::Magnitude(toTarget) >= arriveDistance) {
    Steer({toTarget.x, toTarget.z});
  } else {
    Steer({0, 0});
  }
}

void SpotItDifferenceAI::OnContact(bool entering) {
  if (_entity == nullptr) return;
  const float now = SpotItDifferenceManager::Now();
  if (!(now > _notActiveTime)) return;
  if (_entity->isDeath) {
    // A fallen figure only renews its grace period while the contact stays.
    if (!entering) _notActiveTime = now + tempNotActiveTime + _navTime;
    return;
  }
  _isColllisionStop = true;
  _timeInterval = _navTime;
  // The grace period covers the stop and 0.1 s more. For Medium, a contact at 10.0 s stops the
  // figure until about 10.3, and further contacts are ignored up to 10.4, which gives it time to
  // walk clear.
  _notActiveTime = now + tempNotActiveTime + _navTime;
  Steer({0, 0});
}

}  // namespace Vorn::Main

/*
 * Runs a keeper on a countdown: LateUpdate counts _timeInterval down, SwitchTargetPosition picks a
 * direction when it runs out, and Steer turns that direction into stick input on the frames
 * between. InitAI has to bind the paddle first and leaves the keeper idle until UpdateAI(true).
 */
#include "games/floor/TableSoccer/TableSoccerAI.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "games/floor/TableSoccer/TableSoccerManager.h"
#include "games/floor/TableSoccer/TableSoccerPlayerEntity.h"

namespace Vorn::Main {

TableSoccerAI* TableSoccerAI::StandIn(int playerIndex, GameAIType level) {
  TableSoccerManager* manager = TableSoccerManager::Instance();
  TableSoccerPlayerEntity* paddle = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (paddle == nullptr) return nullptr;
  auto* ai = Attach<TableSoccerAI>(paddle->gameObject());
  // A keeper already bound to this paddle keeps its switching time, direction and countdown; the
  // level passed in is then not applied.
  if (ai->entity() != paddle) ai->InitAI(paddle, level);
  paddle->SetAI(ai);
  if (paddle->isGaming) ai->UpdateAI(true);
  return ai;
}

void TableSoccerAI::InitAI(TableSoccerPlayerEntity* entity, GameAIType gameAIType) {
  _entity = entity;
  // For any other level, or without a manager, the switching time stays as it was, 0.4 s on a new
  // keeper.
  if (TableSoccerManager* manager = TableSoccerManager::Instance();
      manager != nullptr &&
      (gameAIType == GameAIType::Easy || gameAIType == GameAIType::Medium || gameAIType == GameAIType::Hard))
    _switchTime = manager->AIDeterminedTime(gameAIType);
  isGaming = false;
  _timeInterval = _switchTime;
  _direction = 0;
  _reAims = 0;
}

void TableSoccerAI::SwitchTargetPosition() {
  TableSoccerManager* manager = TableSoccerManager::Instance();
  if (manager == nullptr || _entity == nullptr) return;
  ++_reAims;
  _target = manager->GetCatchPoint(_entity);
  engine::Transform* t = _entity->transform();
  engine::Transform* rail = t->parent();
  engine::Vector3 local = rail != nullptr ? rail->InverseTransformPoint(_target) : _target;
  engine::Vector3 d = local - t->localPosition();
  float length = engine::Mathf::Magnitude(d);
  // Along the rail: its other axes stay at 0 for a target on the rail's line.
  _direction = length > 1e-5f ? d.x / length : 0;
}

void TableSoccerAI::Steer() {
  if (_entity == nullptr) return;
  const int seat = _entity->playerIndex;
  if (seat < 1 || seat > 4) return;
  // The stick that slides the paddle by _direction along its rail: (-_direction, 0) turned back
  // by the seat's stick turn.
  const float a = -static_cast<float>(TableSoccerManager::JoystickDirection[seat - 1]) * engine::Mathf::Deg2Rad;
  // This undoes the turn in OnPlayerJoystickMove. With a seat turn of 90 degrees and _direction 1
  // the stick is (0, 1), which the manager turns back into a move of +1 along the rail.
  const float x = -_direction;
  SteerSeat(seat, {x * std::cos(a), x * std::sin(a)});
}

void TableSoccerAI::LateUpdate() {
  if (!isGaming || _entity == nullptr) return;
  _timeInterval -= engine::Time::deltaTime();
  if (_timeInterval <= 0) {
    SwitchTargetPosition();
    _timeInterval = _switchTime;
    // The re-aim frame sends no stick; the new direction is first steered on the next frame.
    return;
  }
  Steer();
}

}  // namespace Vorn::Main

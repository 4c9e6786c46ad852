/*
 * Steers a seat through the maze by chasing one target point at a time. ResetAI asks the manager
 * for the walk from the runner's present position, and Step, run once a frame, either changes the
 * target when the switch timer runs out or lets Move push the stick towards it. The target and
 * _pathIndex are shared by all of this: OnDied saves the index, OnReborn starts it over, and Move
 * compares the two to end the replay.
 */
#include "games/floor/MemoryMaze/MemoryMazeAI.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/VornMath.h"
#include "games/floor/MemoryMaze/MemoryMazeManager.h"
#include "games/floor/MemoryMaze/MemoryMazePlayerEntity.h"

namespace Vorn::Main {

MemoryMazeAI* MemoryMazeAI::StandIn(int playerIndex, GameAIType level) {
  MemoryMazeManager* manager = MemoryMazeManager::Instance();
  MemoryMazePlayerEntity* runner = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (runner == nullptr) return nullptr;
  MemoryMazeAI* ai = runner->AttachRunner(level);
  ai->isGaming = runner->isGaming;
  return ai;
}

void MemoryMazeAI::InitAI(MemoryMazePlayerEntity* entity, GameAIType gameAIType) {
  _entity = entity;
  if (MemoryMazeManager* manager = MemoryMazeManager::Instance()) {
    _switchTime = manager->aiDeterminedTime(gameAIType);
    _determinedProbability = manager->aiDeterminedProbability(gameAIType);
  }
  _aIType = gameAIType;
  isGaming = false;
  _isReborn = false;
  _detours = 0;
  _earlySteps = 0;
  // Comes last, as ResetAI reads the _switchTime and _entity set above.
  ResetAI();
}

engine::Vector3 MemoryMazeAI::PathPoint(int index) const {
  if (index >= 0 && index < static_cast<int>(_pathList.size())) return _pathList[static_cast<size_t>(index)];
  // No walk of two points: the runner keeps its own cell as its target.
  return _pathList.empty() ? (_entity != nullptr ? _entity->transform()->position() : engine::Vector3(0, 0, 0))
                           : _pathList.front();
}

void MemoryMazeAI::ResetAI() {
  _timeInterval = _switchTime;
  MemoryMazeManager* manager = MemoryMazeManager::Instance();
  _pathList = manager != nullptr && _entity != nullptr ? manager->GetShortestPath(_entity->transform()->position())
                                                       : std::vector<engine::Vector3>{};
  _pathIndex = 1;
  _targetPosition = PathPoint(1);
  engine::Trace::Emit("maze_path", {{"seat", _entity != nullptr ? _entity->playerIndex : 0},
                                    {"steps", static_cast<int>(_pathList.size()) - 1}});
}

// A second fall during a replay overwrites the saved index: after falls at 9 and then at 4, the
// next replay ends at 4.
void MemoryMazeAI::OnDied() {
  _lastPlayIndex = _pathIndex;
  _pathIndex = 0;
}

void MemoryMazeAI::OnReborn() {
  _isReborn = true;
  _pathIndex = 1;
  _targetPosition = PathPoint(1);
}

void MemoryMazeAI::SwitchTargetPosition() {
  int index = Vorn::VornMath::WeightRandom(std::vector<float>{_determinedProbability, 1 - _determinedProbability});
  if (index == 0) {
    _pathIndex = std::min(_pathIndex + 1, std::max(LastIndex(), 0));
    _targetPosition = PathPoint(_pathIndex);
    ++_earlySteps;
    return;
  }
  // A detour leaves _pathIndex alone, so on arrival Move heads for the point after the one that
  // was dropped: target 5, detour, then 6.
  MemoryMazeManager* manager = MemoryMazeManager::Instance();
  if (manager != nullptr && _entity != nullptr)
    _targetPosition = manager->GetAiRandomPosition(_entity->transform()->position());
  ++_detours;
  engine::Trace::Emit("maze_detour", {{"seat", _entity != nullptr ? _entity->playerIndex : 0}});
}

void MemoryMazeAI::Move() {
  engine::Vector3 toTarget = _targetPosition - _entity->transform()->position();
  // Height is dropped so that only the distance over the floor decides arrival.
  toTarget.y = 0;
  if (engine::Mathf::Magnitude(toTarget) >= arriveDistance) {
    if (!_entity->isDeath) SteerSeat(_entity->playerIndex, {toTarget.x, toTarget.z});
    return;
  }
  if (_entity->isDeath) return;
  _pathIndex = std::min(_pathIndex + 1, std::max(LastIndex(), 0));
  _targetPosition = PathPoint(_pathIndex);
  if (_isReborn && _pathIndex >= _lastPlayIndex) _isReborn = false;
}

void MemoryMazeAI::Step(float dt) {
  if (!isGaming || _entity == nullptr || !enabled()) return;
  // The switch timer stands still during a replay, which is what keeps detours out of it.
  if (!_isReborn) {
    _timeInterval -= dt;
    if (_timeInterval <= 0) {
      SwitchTargetPosition();
      _timeInterval = _switchTime;
      return;
    }
  }
  Move();
}

}  // namespace Vorn::Main

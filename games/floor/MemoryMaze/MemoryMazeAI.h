#pragma once
// The computer runner of a MemoryMaze seat (Easy, Medium or Hard): it follows the shortest walk
// from its corner to the diamond, cell centre after cell centre. Every switch time it either takes
// the next point of its walk early (with its difficulty's path-keeping chance) or heads for a
// random neighbouring cell, which may be a hole. After a fall it replays its walk from the start
// without detours until it is past the point where it fell, or until another runner bumps it. It
// steers only through its seat's stick, as a person does.
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class MemoryMazePlayerEntity;

class MemoryMazeAI : public ComputerSeat {
 public:
  static constexpr const char* TAG = "MemoryMazeAI";
  // Nearer than this to its target, the runner takes the next point of its walk.
  static constexpr float arriveDistance = 0.1f;

  // Plays a human seat of the running match at that level (benchmarks and seeded all-computer
  // matches); the seat stays a human one for the rules.
  static MemoryMazeAI* StandIn(int playerIndex, GameAIType level);

  void InitAI(MemoryMazePlayerEntity* entity, GameAIType gameAIType);
  void ResetAI();
  void OnDied();
  void OnReborn();
  void OnGameEnd() {}
  void OnBump() { _isReborn = false; }
  void UpdateAI(bool active) { isGaming = active; }
  void SwitchTargetPosition();
  // The frame's step, run by its runner at the start of the runner's own step: the runner then
  // moves as steered, whatever the seat's released stick said before (a stand-in on a human seat).
  void Step(float dt);

  bool isGaming = false;
  GameAIType aiType() const { return _aIType; }
  float switchTime() const { return _switchTime; }
  float determinedProbability() const { return _determinedProbability; }
  void SetDeterminedProbability(float p) { _determinedProbability = p; }
  engine::Vector3 targetPosition() const { return _targetPosition; }
  const std::vector<engine::Vector3>& pathList() const { return _pathList; }
  int pathIndex() const { return _pathIndex; }
  bool isReborn() const { return _isReborn; }
  int lastPlayIndex() const { return _lastPlayIndex; }
  int detours() const { return _detours; }
  int earlySteps() const { return _earlySteps; }

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  void Move();
  int LastIndex() const { return static_cast<int>(_pathList.size()) - 1; }
  engine::Vector3 PathPoint(int index) const;

  GameAIType _aIType = GameAIType::NotAI;
  MemoryMazePlayerEntity* _entity = nullptr;
  float _switchTime = 1;
  float _determinedProbability = 1;
  float _timeInterval = 1;
  engine::Vector3 _targetPosition{0, 0, 0};
  std::vector<engine::Vector3> _pathList;
  int _pathIndex = 1;
  bool _isReborn = false;
  int _lastPlayIndex = 0;
  int _detours = 0;
  int _earlySteps = 0;
};

}  // namespace Vorn::Main

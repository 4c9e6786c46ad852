#pragma once
// The computer player of a TrajectoryMaster seat: it waits a pause drawn from its level's range
// (the tuning's aiShootSpeed; Extra takes Hard's), presses its seat's pad at a random point of the
// press area one second before the pause ends, and releases it when the pause ends, firing when
// the clip holds a bullet. It looks at neither opponents nor bullets.
#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class TrajectoryMasterPlayerEntity;

class TrajectoryMasterAI : public ComputerSeat {
 public:
  // Plays a person's seat of the running match at that level (benchmark, balance).
  static TrajectoryMasterAI* StandIn(int playerIndex, GameAIType level);

  void OnInit(GameAIType aiType, TrajectoryMasterPlayerEntity* playerEntity);
  void Update() override;

  float tempShootTime() const { return _tempShootTime; }
  void SetTempShootTime(float seconds) { _tempShootTime = seconds; }
  engine::Vector2 shootRange() const { return {_minShootTime, _maxShootTime}; }

  GameAIType gameAIType = GameAIType::NotAI;
  bool isGaming = false;
  bool isAim = false;

 private:
  float Draw() const;

  TrajectoryMasterPlayerEntity* _player = nullptr;
  float _minShootTime = 1;
  float _maxShootTime = 1;
  float _tempShootTime = 1;
};

}  // namespace Vorn::Main

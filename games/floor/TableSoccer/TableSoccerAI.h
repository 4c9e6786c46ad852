#pragma once
// The computer keeper of a TableSoccer seat. Every _switchTime seconds (by level) it takes the
// point of its rail's line nearest the moving ball that passes closest to that line and sets off
// towards it at full speed; it runs on that way until the next re-aim or the rail's end, so it
// overshoots a target between re-aims. Until its first re-aim of a match it keeps the direction it
// had (none for a new keeper, which stands still). It moves the paddle through the seat's stick,
// as a person would.
#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class TableSoccerPlayerEntity;

class TableSoccerAI : public ComputerSeat {
 public:
  // Plays a human seat of the running match at that level (benchmarks and seeded all-computer
  // matches): attached to the seat's paddle, it keeps the goal from the next start of play on (and
  // at once when play runs). The seat stays a human one for the rules.
  static TableSoccerAI* StandIn(int playerIndex, GameAIType level);

  void InitAI(TableSoccerPlayerEntity* entity, GameAIType gameAIType);
  void ResetAI() { _timeInterval = _switchTime; }
  void OnGameEnd() { isGaming = false; }
  void UpdateAI(bool active) { isGaming = active; }
  void SwitchTargetPosition();

  // The frame's step, after every control of the frame has spoken (so a stand-in on a human seat
  // is not undone by that seat's idle stick).
  void LateUpdate() override;

  bool isGaming = false;
  float switchTime() const { return _switchTime; }
  float timeInterval() const { return _timeInterval; }
  // The direction along the rail the keeper runs (-1, 0 or 1 as local x) and its last target.
  float direction() const { return _direction; }
  engine::Vector3 target() const { return _target; }
  int reAims() const { return _reAims; }
  TableSoccerPlayerEntity* entity() const { return _entity; }

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  void Steer();

  TableSoccerPlayerEntity* _entity = nullptr;
  float _switchTime = 0.4f;
  float _timeInterval = 0.4f;
  float _direction = 0;
  engine::Vector3 _target{0, 0, 0};
  int _reAims = 0;
};

}  // namespace Vorn::Main

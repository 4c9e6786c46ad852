#pragma once
// The computer driver of a bumper car (Easy, Medium or Hard): it picks the nearest opponent, rams
// it, and every 3 seconds, when its car's HP is below its difficulty's threshold, flees from the
// nearest cars for a while. It steers only through its seat's stick, as a person does.
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class BumperCarsPlayerEntity;

class BumperCarsAI : public ComputerSeat {
 public:
  enum class BumperCarsAIState { Find = 0, Attack = 1, RunAway = 2 };

  static constexpr float checkInterval = 3;  // seconds between two flee checks
  // Seconds of ramming one car without touching it after which the driver backs off for a flight
  // and looks again: two drivers chasing each other, or one chasing a car that turns in a circle,
  // would circle for ever and never meet.
  static constexpr float chaseLimit = 4;
  // After such a chase it aims ahead of that car, by at most this many seconds of its drive.
  static constexpr float interceptAhead = 1.5f;

  // Plays a human seat of the running match at that level (benchmarks and seeded all-computer
  // matches); the seat stays a human one for the rules.
  static BumperCarsAI* StandIn(int playerIndex, GameAIType level);

  void OnInit(GameAIType gameAIType, BumperCarsPlayerEntity* playerEntity);
  void ChangeState(BumperCarsAIState state) { _aiState = state; }
  void Update() override;
  // Where it rams towards from `own`: the target, or ahead of a target it chased and missed.
  engine::Vector3 AimPoint(engine::Vector3 own) const;

  BumperCarsAIState state() const { return _aiState; }
  BumperCarsPlayerEntity* targetCar() const { return _targetCar; }
  BumperCarsPlayerEntity* missed() const { return _missed; }
  int runAwayHp() const { return _runAwayHp; }
  float runtime() const { return _runtime; }
  float curTime() const { return _curTime; }
  float coldTime() const { return _coldTime; }

  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  void Steer(engine::Vector3 direction) const;

  BumperCarsPlayerEntity* _playerEntity = nullptr;
  BumperCarsAIState _aiState = BumperCarsAIState::Find;
  BumperCarsPlayerEntity* _targetCar = nullptr;
  float _coldTime = checkInterval;
  float _runtime = 3;
  float _curTime = 0;
  float _chaseTime = 0;                       // seconds in Attack since the target was chosen
  BumperCarsPlayerEntity* _missed = nullptr;  // the car of the last chase that never met
  int _runAwayHp = 0;
};

}  // namespace Vorn::Main

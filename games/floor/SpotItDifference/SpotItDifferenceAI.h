#pragma once
// The computer player of a SpotItDifference figure (Easy, Medium or Hard): every re-targeting
// interval (Easy 0.5 s, Medium 0.3 s, Hard 0.1 s) it chooses where to walk: a random tile corner
// up to five tiles away until some figure has stood on a target tile this round, then the nearest
// target tile's centre, and always that in the round's last 5 s. A contact with another figure
// stops it for one full interval; further contacts do not stop it again until 0.1 s after it
// walked on. It steers only through its seat's stick, as a person does.
#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class SpotItDifferencePlayerEntity;

class SpotItDifferenceAI : public ComputerSeat {
 public:
  // Nearer than this to its target, the figure stands still.
  static constexpr float arriveDistance = 0.1f;
  // With this many whole seconds left or fewer, every computer heads for the nearest target.
  static constexpr int lastSeconds = 5;
  static constexpr float tempNotActiveTime = 0.1f;

  // Plays a human seat of the running match at that level (benchmarks and seeded all-computer
  // matches); the seat stays a human one for the rules.
  static SpotItDifferenceAI* StandIn(int playerIndex, GameAIType level);
  // The re-targeting interval of a level.
  static float NavTime(GameAIType level);

  void InitAI(SpotItDifferencePlayerEntity* entity, GameAIType gameAIType);
  void UpdateAI(bool active);
  void ChangeTargetPosition();
  void OnGameEnd() {}
  // A contact with another figure (entering it, or staying in it).
  void OnContact(bool entering);
  // The frame's step, run by its figure before the figure moves.
  void Step(float dt);

  bool isGaming = false;
  GameAIType aiType() const { return _aIType; }
  float navTime() const { return _navTime; }
  float timeInterval() const { return _timeInterval; }
  bool isCollisionStop() const { return _isColllisionStop; }
  float notActiveTime() const { return _notActiveTime; }
  engine::Vector3 targetPosition() const { return _targetPosition; }
  int retargets() const { return _retargets; }

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  void Steer(engine::Vector2 direction);

  GameAIType _aIType = GameAIType::NotAI;
  SpotItDifferencePlayerEntity* _entity = nullptr;
  engine::Vector3 _targetPosition{0, 0, 0};
  float _navTime = 0.5f;
  float _timeInterval = 0.5f;
  bool _isColllisionStop = false;
  float _notActiveTime = 0;
  int _retargets = 0;
  bool _headingForTarget = false;  // since this round's first target (for the trace)
};

}  // namespace Vorn::Main

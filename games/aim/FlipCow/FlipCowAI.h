#pragma once
// The computer player of a FlipCow seat. After a pause drawn from its level's range it looks at
// its cow: it taps (through the manager, as the seat's button does) unless the cow is in a zone
// where a kick would not help, then waits a whole new pause either way. The loop runs from set-up
// on; taps outside play reach the manager and move nothing.
#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class FlipCowPlayerEntity;

class FlipCowAI : public ComputerSeat {
 public:
  static constexpr const char* startJumpName = "StartJump";

  // Plays a human seat of the running match at that level (benchmarks, balance and seeded
  // all-computer matches); the seat stays a human one for the rules.
  static FlipCowAI* StandIn(int playerIndex, GameAIType level);

  void OnInit(GameAIType gameAIType, FlipCowPlayerEntity* playerEntity);
  void InitAI();
  void StartAI();
  void StartJump();
  // Whether a cow of that seat parity at `pos` taps on its look.
  bool WouldTap(bool odd, engine::Vector3 pos) const;

  engine::Vector3 Pos() const;
  float lastPause() const { return _lastPause; }
  int looks() const { return _looks; }
  int taps() const { return _taps; }

  GameAIType aiType = GameAIType::NotAI;
  float minTime = 0.3f;
  float maxTime = 1;
  engine::Vector2 left{-1.2f, 1};
  engine::Vector2 right{1.2f, -2};

 protected:
  void OnRetire() override { CancelInvoke(startJumpName); }

 private:
  FlipCowPlayerEntity* _playerEntity = nullptr;
  float _lastPause = 0;
  int _looks = 0;
  int _taps = 0;
};

}  // namespace Vorn::Main

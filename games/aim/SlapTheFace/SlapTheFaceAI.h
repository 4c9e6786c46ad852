#pragma once
// The computer player of a SlapTheFace seat: after a 0.5 s pause it picks the kind of range it
// wants from its difficulty's choice table (the row of its own face's swelling state), waits until
// its pointer is inside a range of that kind, and taps its seat, as a person's button does. When
// the kind never comes under the pointer it goes on waiting. The slapper switches it off when the
// seat is knocked out and on again at a restart.
#include "games/aim/SlapTheFace/SlapTheFaceAttackType.h"
#include "games/aim/SlapTheFace/SlapTheFaceTuning.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class SlapTheFacePlayerEntity;

class SlapTheFaceAI : public ComputerSeat {
 public:
  static constexpr float _minShootTime = 0.5f;

  // Plays a person's seat of the running match at that level (benchmarks and seeded all-computer
  // matches); the seat stays a person's for the rules and the reports.
  static SlapTheFaceAI* StandIn(int playerIndex, GameAIType level);
  // The choice table of a level: Hard's for Hard and Extra, Medium's for Medium, else Easy's.
  static const SlapTheFaceTuning::Table& TableOf(const SlapTheFaceTuning& tuning, GameAIType level);

  void OnInit(GameAIType gameAIType, SlapTheFacePlayerEntity* playerEntity);
  void Update() override;

  bool isReady() const { return _isReady; }
  float tempShootTime() const { return _tempShootTime; }
  const SlapTheFaceTuning::Table& attackProbability() const { return _attackProbability; }

  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;
  int playerIndex = 0;
  SlapTheFaceAttackType attackType = SlapTheFaceAttackType::Red;

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  float _tempShootTime = _minShootTime;
  SlapTheFacePlayerEntity* _playerEntity = nullptr;
  SlapTheFaceTuning::Table _attackProbability;
  bool _isReady = false;
};

}  // namespace Vorn::Main

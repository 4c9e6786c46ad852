#pragma once
// The computer steering of a WhackAMole hero: at its difficulty's decision interval it picks the
// nearest rat that can be whacked, preferring its own colour, walks straight at it and drops it
// once it is whacked (by anyone), sinks, is reached or the hero whacks any rat.
#include "games/arena/common/ArenaSteering.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class WhackAMoleRatEntity;

class WhackAMoleAI : public ArenaSteering {
 public:
  static constexpr float reach = 0.5f;  // a target this near is dropped

  // Plays a human seat of the running match at that level (benchmarks and seeded tests): the
  // seat's hero takes it as its steering; the seat stays a human one for the rules.
  static WhackAMoleAI* StandIn(int playerIndex, GameAIType level);

  void InitAI(int playerindex, GameAIType gameAIType);
  // Drops the target and restarts the decision interval, standing (only while acting).
  void UpdateAI();
  void FindRat();
  void OnGameEnd() override;
  void Update() override;

  // The rat being chased, while it is still shown; nullptr otherwise.
  WhackAMoleRatEntity* target() const;
  float coolTime() const { return _coolTime; }
  float curTime() const { return _curTime; }
  GameAIType aiType() const { return _aiType; }

  int playerIndex = 0;

 private:
  void SetTarget(WhackAMoleRatEntity* rat);

  GameAIType _aiType = GameAIType::NotAI;
  float _coolTime = 0.5f;
  float _curTime = 0;
  WhackAMoleRatEntity* _targetRat = nullptr;
  int _targetRatId = 0;  // the entity shown under this id must still be _targetRat
};

}  // namespace Vorn::Main

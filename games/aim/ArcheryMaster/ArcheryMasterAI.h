#pragma once
// The computer archer. At every round start it picks, by its level's table and the result of its
// previous arrow, a short aim or the human archer's head, body or leg, and sets the push speed
// that carries an arrow from its fire point to that point in 2.5 s. Short aims start 10 to 19
// units in front of the human and creep 2 to 4 units closer each time.
//
// StandIn plays a human seat of the running match the same way, but through the seat's touch
// area as a person does: it drags from its archer and lets go, at the strength a finger can give.
#include "engine/math/MathTypes.h"
#include "games/aim/ArcheryMaster/ArcheryMasterAIData.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class ArcheryMasterPlayerEntity;

class ArcheryMasterAI : public ComputerSeat {
 public:
  static constexpr float timeToTarget = 2.5f;

  // Plays human seat `playerIndex` of the running match at that level, from the manager's object
  // so that it goes on over restarts (benchmarks and seeded all-computer matches).
  static ArcheryMasterAI* StandIn(int playerIndex, GameAIType level);
  // The launch velocity that reaches `target` from `start` after `time` seconds under the 2-D
  // gravity.
  static engine::Vector2 CalculateInitialVelocity(engine::Vector2 start, engine::Vector2 target, float time);

  void OnInit(GameAIType gameAIType, ArcheryMasterPlayerEntity* playerEntity);
  void SetTarget(engine::Vector2 firePoint);
  void Update() override;

  // The row of the current aim, and the point it was taken at.
  const ArcheryMasterSingleAIData& aidataSingle() const { return _aidataSingle; }
  engine::Vector2 lastTarget() const { return _lastTarget; }
  // Names of the current aim's row and of what it aims at ("Short", "Head", "Body", "Leg",
  // "Origin"), as the trace line "archery_aim" gives them.
  const char* rowName() const { return _rowName; }
  const char* aimName() const { return _aimName; }

  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;
  engine::Vector2 lastShootNonePoint{0, 0};

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  // The seat this player shoots for and the archer it aims at.
  int Seat() const;
  ArcheryMasterPlayerEntity* Target() const;
  // Row choice, roll and target point; updates the short-aim point.
  engine::Vector2 ChooseTarget();
  void PlanStandIn();
  void DragStandIn();

  ArcheryMasterPlayerEntity* _playerEntity = nullptr;
  ArcheryMasterAIData _aidata;
  ArcheryMasterSingleAIData _aidataSingle;
  engine::Vector2 _lastTarget{0, 0};
  const char* _rowName = "None";
  const char* _aimName = "Origin";
  // Stand-in only.
  int _standInSeat = 0;
  float _standInDelay = -1;  // seconds until it drags; below 0 when nothing is planned
  engine::Vector2 _standInSpeed{0, 0};
};

}  // namespace Vorn::Main

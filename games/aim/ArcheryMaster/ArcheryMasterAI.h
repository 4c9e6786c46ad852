#pragma once
// The computer archer. At every round start it picks, by its level's table and the result of its
// previous arrow, a short aim or the human archer's head, body or leg, and sets the push speed
// that carries an arrow from its fire point to that point in 2.5 s. Short aims start 10 to 19
// units in front of the human and creep 2 to 4 units closer each time.
//
// StandIn plays a human seat of the running match through the seat's touch area, as a person
// does: it aims at the middle of the other archer, drags from its own and lets go, at the
// strength a finger can give, with a hand as unsteady as its level and now and then a fumbled
// steep shot, and reads where its last arrow fell to pull harder or softer next time. Stand-ins
// play on over restarts and end with the match (ArcheryMasterManager::ExitGame).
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
  // so that it goes on over restarts (benchmarks and seeded all-computer matches); replaces the
  // seat's earlier stand-in.
  static ArcheryMasterAI* StandIn(int playerIndex, GameAIType level);
  // Ends the stand-ins playing on that object.
  static void RetireStandIns(engine::GameObject* managerObject);
  bool isStandIn() const { return _standInSeat != 0; }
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
  // Aims taken since the player was set up.
  int aimCount() const { return _aimCount; }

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
  int _aimCount = 0;
  // Stand-in only.
  int _standInSeat = 0;
  float _standInDelay = -1;  // seconds until it drags; below 0 when nothing is planned
  engine::Vector2 _standInSpeed{0, 0};
  float _standInPull = 1;              // how much harder than the reckoning it pulls, learnt from its arrows
  engine::Vector2 _standInAim{0, 0};   // the point of its last aimed shot (zero after a fumble)
  engine::Vector2 _standInFrom{0, 0};  // and where that shot started
  engine::Vector2 _standInFell{0, 0};  // where its last arrow stopped
  bool _standInFellSeen = false;
};

}  // namespace Vorn::Main

#pragma once
// The computer player of a RevolverDuel seat. It taps through the manager exactly as a human's
// button does: Easy, Medium and Hard on a random timer; Extra watches the ring, fires at an
// opponent across the centre or a pickup on its line, answers shots and never waits longer than
// its longest pause.
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class RevolverDuelPlayerEntity;

class RevolverDuelAI : public ComputerSeat {
 public:
  // Plays a human seat of the running match at that level (benchmarks and seeded all-computer
  // matches): attached to the seat's cowboy and started. The seat stays a human one for the rules.
  static RevolverDuelAI* StandIn(int playerIndex, GameAIType level);

  void OnInit(GameAIType gameAIType, RevolverDuelPlayerEntity* playerEntity);
  void OnStartGame();
  void Shoot();
  bool IsEnemyInShootAngle(const RevolverDuelPlayerEntity* enemy, float shootAngle) const;
  bool WillBulletHitAI(const RevolverDuelPlayerEntity* entity) const;
  static float GetAngleOnCircle(engine::Vector3 position);
  static float GetAngleDifference(float angle1, float angle2);
  static bool IsAIOnItemDiagonal(engine::Vector3 aiPosition, engine::Vector3 itemPosition);
  static engine::Vector3 CalculateBulletPathIntersection(engine::Vector3 shooterPosition);
  bool IsPointInFront(engine::Vector3 point) const;
  void Update() override;

  RevolverDuelPlayerEntity* playerEntity() const { return _playerEntity; }
  float extraAICheckTime() const { return _extraAICheckTime; }
  float checkAngle() const { return _checkAngle; }
  void SetExtraAICheckTime(float t) { _extraAICheckTime = t; }
  void SetCheckAngle(float a) { _checkAngle = a; }

  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  void ExtraUpdate(float dt);

  RandomIntervalTimer _shootTimer;  // the pause between two taps of Easy, Medium and Hard
  RevolverDuelPlayerEntity* _playerEntity = nullptr;
  std::vector<RevolverDuelPlayerEntity*> _enemyList;
  float _tempCheckTime = 0;
  float _extraAICheckTime = 0.5f;
  float _checkAngle = 15;
  float _extraShootTime = 5;
  float _tempExtraShootTime = 0;
};

}  // namespace Vorn::Main

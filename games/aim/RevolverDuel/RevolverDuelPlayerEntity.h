#pragma once
// One seat's cowboy: runs round the ring at a constant angular speed facing the centre, turns
// back on every accepted tap, on touching cover and on running into another cowboy, plays its
// shot and death animations and carries the computer player of a computer seat.
#include <any>
#include <memory>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffType.h"
#include "match/MatchEnums.h"

namespace engine {
class Collider;
class LineRenderer;
class SkeletonAnimator;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class RevolverDuelAI;
class RevolverDuelBuffChangeEventArgs;
class RevolverDuelPlayerEntityData;

class RevolverDuelPlayerEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* seatRingName = "SeatRing";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void SetGamingState(bool gamingState);
  void CircleMove(engine::Vector3 center, float radius, float speed);
  void ReversalMoveRotate() { _curMoveSpeed = -_curMoveSpeed; }
  void OnShoot();
  engine::Vector3 GetShootPoint() const;
  void OnHit(int attackPlayerIndex);
  void ResetPlayer();
  void AddBuff(RevolverDuelBuffType buffType);
  void RemoveBuff(RevolverDuelBuffType buffType);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;

  float angle() const { return _angle; }
  float curMoveSpeed() const { return _curMoveSpeed; }
  RevolverDuelAI* ai() const { return _ai; }
  engine::SkeletonAnimator* skeletonAnimation() const { return _skeletonAnimation; }
  engine::Collider* collider() const { return _collider; }
  const RevolverDuelPlayerEntityData* data() const { return data_; }

  int playerIndex = 0;
  int teamIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;
  bool isDie = false;
  std::string hitAnimation;
  int collisionTime = 0;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void OnBuffChange(const RevolverDuelBuffChangeEventArgs& e);
  void SetSortingOrder(int order);

  float _defaultMoveSpeed = 1;
  float _radius = 3.2f;
  float _angle = 0;
  float _curMoveSpeed = 0;
  RevolverDuelAI* _ai = nullptr;
  engine::SkeletonAnimator* _skeletonAnimation = nullptr;
  engine::Transform* transShootPoint = nullptr;
  engine::Collider* _collider = nullptr;
  engine::LineRenderer* _seatRing = nullptr;
  RevolverDuelPlayerEntityData* data_ = nullptr;  // kept alive by the manager's list
};

}  // namespace Vorn::Main

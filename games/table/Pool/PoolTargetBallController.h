#pragma once
// The rack: builds the target balls for the seat count in the diamond (16 balls) or triangle (15)
// of the rack slots, in the controller's frame, shuffled; and finds the computer seats' aim points
// (the nearest own ball, or the point behind a ball from which it rolls into a pocket).
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class PoolTargetBallController : public engine::Behaviour {
 public:
  static constexpr const char* ballTag = "PoolTargetBall";
  static constexpr const char* atlasName = "Pool";
  static constexpr int kSlots = 28;
  // The slots the 16-ball diamond uses, in order.
  static constexpr int kDiamondSlots[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 17, 18, 24};

  void GenerateBalls(int playerCount);
  void DestroyBalls();

  // The computer's aim.
  engine::Vector3 GetAIHitPoint(int playerIndex, GameAIType aiType);
  engine::Vector3 GetNearestTargetBall(int playerIndex, engine::Vector3 cueBallPos) const;
  engine::Vector3 GetNearestHitPoint(int playerIndex);
  engine::Vector3 GetHitPoint(int playerIndex);
  void GetHitPoints(int playerIndex);
  engine::Vector3 RayCheckHitPoint(engine::Vector3 ballPos);
  static void SortTransformsByAngleToPoint(engine::Vector3 cueBall, engine::Vector3 ball,
                                           std::vector<engine::Transform*>& list);
  static engine::Vector3 CalculateHitPoint(engine::Vector3 pointA, engine::Vector3 direction, float distanceL);

  // The balls under the controller (pocketed ones still vanishing included), in child order.
  std::vector<engine::GameObject*> Balls() const;
  const std::vector<engine::Vector2>& Slots() const { return _allBallsPosList; }
  const std::vector<engine::GameObject*>& RackBalls() const { return _allBallObjs; }

  // Makes one target ball under `parent` (the template's ball).
  std::function<engine::GameObject*(engine::Transform* parent)> ballPrefab;
  float ballPrefabScale = 0.5f;
  std::vector<engine::Transform*> targetItemTfs;
  engine::Transform* cueBallTf = nullptr;
  std::vector<engine::Vector2> _allBallsPosList;
  std::vector<engine::GameObject*> _allBallObjs;
  float _ballRadius = 0;
  std::vector<engine::Vector3> _poolBallHitPosInfos;

 private:
  void SetBallsPos();
  engine::Vector3 CueBallPos() const;
};

}  // namespace Vorn::Main

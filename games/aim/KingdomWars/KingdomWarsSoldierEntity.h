#pragma once
// A marching soldier: walks from the city that sent it to its place in the wave's formation, then
// straight to the target city's marching point, which it enters when it is within reach or has
// stepped past it (the distance grew since the last frame).
#include <any>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "framework/EntityData.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorn::Main {

class KingdomWarsCityLogic;

// Show data of a soldier; the base's position is the start.
class KingdomWarsSoldierEntityData : public Vorn::EntityData {
 public:
  int playerIndex = 0;
  engine::Vector3 pathPosition{0, 0, 0};
  engine::Vector3 targetPosition{0, 0, 0};
  float moveSpeed = 1;
  KingdomWarsCityLogic* targetCity = nullptr;
};

class KingdomWarsSoldierEntity : public Vorn::Entity {
 public:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  // Tells the manager and hides the soldier.
  void HideEntity();

  int playerIndex = 0;
  bool isPath() const { return _isPath; }
  KingdomWarsCityLogic* targetCity() const { return _targetCity; }
  engine::SpriteRenderer* sprite() const { return _spriteSoldier; }

 private:
  engine::Vector3 ToLocal(engine::Vector3 world) const;
  // Turns towards a point of the parent's space and walks that way from now.
  void Face(engine::Vector3 localPoint);

  engine::SpriteRenderer* _spriteSoldier = nullptr;
  // The target and formation points in the parent's space.
  engine::Vector3 _targetPosition{0, 0, 0};
  float _moveSpeed = 1;
  float _nearDistance = 0.1f;
  bool _isNear = false;
  bool _isPath = true;
  engine::Vector3 _pathPosition{0, 0, 0};
  float _pathDistance = 0.05f;
  KingdomWarsCityLogic* _targetCity = nullptr;
  float _tempDis = 2147483648.0f;
  engine::Vector3 _heading{0, 0, 1};
};

}  // namespace Vorn::Main

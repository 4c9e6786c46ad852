#pragma once
// One arrow: a 2-D body launched by one impulse from the archer's fire point, turned along its
// velocity while it flies, stopped by the ground, a wall or a hit zone of the other archer (counted
// once), or by leaving its area, and removed a fixed time after it stops; its removal sends its
// seat's camera home.
#include <any>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "framework/Entity.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace Vorn::Main {

class ArcheryMasterArrowEntity : public Vorn::Entity, public engine::ICollisionHandler2D {
 public:
  // Seconds from stopping to removal: after leaving the area, and after a hit or the ground.
  static constexpr float outOfAreaDelay = 1;
  static constexpr float stuckDelay = 3;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void ActivateRb();
  void Push(engine::Vector2 speed);
  void SetAngle();
  void CheckArrowOverShowArea();
  void DesActivateRb(float delayTime);
  void HideObj();
  void ResetGame();

  engine::Vector3 pos() const;
  engine::Rigidbody2D* rb() const { return _rb; }
  bool isFly() const { return _isFly; }
  bool canTrigger() const { return _canTrigger; }
  bool isDeath() const { return _isDeath; }
  engine::Vector3 startPos() const { return _startPos; }
  engine::Vector2 showArea() const { return _showArea; }

  int playerIndex = 0;
  bool isGaming = false;

 private:
  engine::Rigidbody2D* _rb = nullptr;
  bool _isFly = false;
  bool _canTrigger = false;
  engine::Vector2 _showArea{0, 0};
  bool _isDeath = false;
  engine::Vector3 _startPos{0, 0, 0};
};

}  // namespace Vorn::Main

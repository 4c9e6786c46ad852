#pragma once
// A VirusShooting virus: drifts leftwards at a random slant, spins, bounces off the top and bottom
// of the field and off other viruses, wraps from the left edge back to the right, shows its hit
// points, slows and pulses when hit, and hands itself to the manager at 0 hit points.
#include <any>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "engine/tween/Tween.h"
#include "framework/Entity.h"

namespace engine {
class SphereCollider;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vorn::Main {

class VirusShootingEnemyEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* namePrefix = "VirusShootingEnemy";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;

  void TakeDamage(int damage);
  void SetSpeedCut(float time, float speed);
  void Death();

  int enemyLevel() const { return _enemyLevel; }
  int Hp() const { return _hp; }
  void SetHp(int hp);
  float speed() const { return _speed; }
  float rotateValue() const { return _rotatevalue; }
  bool isSpeedCut() const { return _isSpeedCut; }
  // The radius of its trigger on the field now (it follows the virus's scale).
  float HitRadius() const;
  bool pulsing() const { return _tween != nullptr && _tween->IsPlaying(); }
  engine::Vector3 dir{-1, 0, 0};

 private:
  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::TextMesh* _hpTxt = nullptr;
  engine::SphereCollider* _trigger = nullptr;
  int _enemyLevel = 1;
  float _speed = 1;
  int _hp = 1;
  bool _isSpeedCut = false;
  float _speedCutTime = 3;
  float _rotatevalue = 3;
  engine::Vector3 _startScale{1, 1, 1};
  engine::TweenPtr _tween;
  bool _dead = false;
};

}  // namespace Vorn::Main

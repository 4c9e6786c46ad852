#pragma once
// A MonsterRush hero: the arena hero with a body that walls stop and other heroes bump. A monster
// that touches it puts it out: it flies off along the monster's way ("die"), then lies still
// ("die2"). A computer hero remembers when a human hero last bumped into it.
#include <any>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "games/arena/common/ArenaHero.h"

namespace engine {
class Rigidbody;
}

namespace Vorn::Main {

class MonsterRushAI;

class MonsterRushPlayerEntity : public ArenaHero, public engine::ICollisionHandler {
 public:
  static constexpr const char* idleAnimation = "idle";
  static constexpr const char* dieAnimation = "die";
  static constexpr const char* deadAnimation = "die2";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Back in at its seat point, standing, for a new match.
  void ResetPlayer();
  void DoDeathAnimation();
  void StopDeathAnimation();
  void ClearRigbodyVelocity();

  MonsterRushAI* ai() const;
  bool isDeathAnimation() const { return _isDeathAnimation; }

  float collisionPlayerTime = 0;  // game time a human hero last bumped into this computer hero

 protected:
  ArenaSteering* AttachSteering(GameAIType level) override;

 private:
  engine::Rigidbody* _rigidbody = nullptr;
  bool _isDeathAnimation = false;
  float _tempDeathTime = 0;
  float _deathTime = 1.5f;
  float _deathFlySpeed = 5;
  engine::Vector3 _deathFlyRotate{0, 0, 0};
};

}  // namespace Vorn::Main

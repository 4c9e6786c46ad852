#pragma once
// One bullet: flies straight at 10 units a second along its heading from its shooter's shoot
// point. Each step casts ahead for the first solid contact and resolves it: a shooter on the
// "Player" layer (its own or a team-mate's: the bullet goes, harmless; an opponent's: one hit
// point off), a box, spike or car (the heading mirrors at the contact's normal; the tenth bounce
// ends it) or a wall (it ends). Anything else leaves it flying. The manager steps every flying
// bullet in one pass a frame: all casts first, then all moves, so the physics world brings the
// moved bullets in once rather than before each cast.
#include <any>
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"

namespace engine {
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class TrajectoryMasterPlayerEntity;

class TrajectoryMasterBulletEntity : public Vorn::Entity {
 public:
  static constexpr float speed = 10;
  static constexpr int maxBounces = 10;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Where a step of `distance` ends: at the first solid contact on the way (`collider` set), or
  // the whole way on.
  struct PlannedStep {
    engine::Vector3 to{0, 0, 0};
    engine::Collider* collider = nullptr;
    engine::Vector3 normal{0, 0, 0};
  };
  PlannedStep Plan(float distance, int64_t frame);
  void Apply(const PlannedStep& step);
  bool Flying() const { return isGaming && !_isDeath; }

  // A solid contact with `other`, its normal pointing back towards the bullet.
  void OnContact(engine::Collider* other, engine::Vector3 normal);
  void HideObj();
  // On or off as a whole (off: it stays shown, still, until restart or exit).
  void SetActive(bool active);

  TrajectoryMasterPlayerEntity* player = nullptr;
  int playerIndex = 0;
  int teamindex = 0;
  int triggerTime = 0;
  bool isGaming = false;
  bool isDeath() const { return _isDeath; }

 private:
  void Step(float distance);

  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::ParticleSystem* _bulletParticle = nullptr;
  bool _isDeath = false;
  int64_t _steppedFrame = -1;
};

}  // namespace Vorn::Main

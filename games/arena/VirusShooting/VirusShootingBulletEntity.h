#pragma once
// A VirusShooting bullet: flies to the right in its shooter's colour; on a virus it scores its
// damage for the shooter, goes, and hurts the virus; it goes when it leaves the field. A bullet has
// no physics body: it moves itself and tests its overlap with the few viruses each frame, which
// costs far less than a hundred moving trigger bodies in the physics world.
#include <any>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"

namespace engine {
class ParticleSystem;
}

namespace Vorn::Main {

class VirusShootingEnemyEntity;

class VirusShootingBulletEntity : public Vorn::Entity {
 public:
  static constexpr const char* namePrefix = "VirusShootingBullet";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void HideObj();
  void AddScore();
  int BulletDamage() const { return _bulletDamage; }
  // The first virus of the field this bullet overlaps now, or nullptr.
  VirusShootingEnemyEntity* TouchedVirus() const;

  int playerIndex = 1;

 private:
  engine::ParticleSystem* _bulletParticle = nullptr;
  engine::Vector3 _heading{1, 0, 0};  // its forward, taken when shown
  int _bulletDamage = 1;
  bool _gone = false;
};

}  // namespace Vorn::Main

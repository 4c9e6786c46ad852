#pragma once
// A VirusShooting bullet: flies to the right in its shooter's colour; on a virus it scores its
// damage for the shooter, goes, and hurts the virus; it goes when it leaves the field.
#include <any>

#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"

namespace engine {
class ParticleSystem;
}

namespace Vorn::Main {

class VirusShootingBulletEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* namePrefix = "VirusShootingBullet";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;

  void HideObj();
  void AddScore();
  int BulletDamage() const { return _bulletDamage; }

  int playerIndex = 1;

 private:
  engine::ParticleSystem* _bulletParticle = nullptr;
  int _bulletDamage = 1;
  bool _gone = false;
};

}  // namespace Vorn::Main

#pragma once
// A VirusShooting bullet: flies to the right in its shooter's colour; on a virus it scores its
// damage for the shooter, goes, and hurts the virus; it goes when it leaves the field. A bullet has
// no physics body: it moves itself and tests its overlap with the few viruses each frame, which
// costs far less than a hundred moving trigger bodies in the physics world. A bullet that went is
// parked (its object switched off) and launched again for a later shot, so a shot shows no entity;
// it keeps its place in the world and in its parent's space, so a step reads no parent.
#include <any>
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class VirusShootingEnemyEntity;

class VirusShootingBulletEntity : public Vorn::Entity {
 public:
  static constexpr const char* namePrefix = "VirusShootingBullet";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Sends the bullet off from `position` along `rotation`'s forward; its first step is the next
  // frame's, as for a bullet just shown.
  void Launch(int seat, engine::Vector3 position, engine::Quaternion rotation, int damage);
  // Switches the bullet off until its next launch.
  void Park();

  void HideObj();
  void AddScore();
  int BulletDamage() const { return _bulletDamage; }
  // The first virus of the field this bullet overlaps now, or nullptr.
  VirusShootingEnemyEntity* TouchedVirus() const;

  int playerIndex = 1;

 private:
  engine::ParticleSystem* _bulletParticle = nullptr;
  engine::SpriteRenderer* _dot = nullptr;
  engine::Vector3 _heading{1, 0, 0};       // its forward, taken at launch
  engine::Vector3 _position{0, 0, 0};      // in the world
  engine::Vector3 _local{0, 0, 0};         // the same in the parent's space
  engine::Vector3 _localHeading{1, 0, 0};  // the heading in the parent's space (the parent stays put)
  int64_t _launchFrame = -1;
  int _colourSeat = 0;  // the seat whose colour the dot and the trail wear
  int _bulletDamage = 1;
  bool _gone = false;
};

}  // namespace Vorn::Main

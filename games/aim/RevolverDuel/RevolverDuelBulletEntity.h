#pragma once
// A bullet: flies straight along its heading and resolves what its trigger touches: cover first,
// then a cowboy of another team, then a pickup; it passes its own cowboy, teammates and bullets.
#include <any>

#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"

namespace engine {
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine

namespace Vorn::Main {

class RevolverDuelPlayerEntity;

class RevolverDuelBulletEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void HideBullet();

  int playerIndex = 0;
  int teamIndex = 0;
  float speed = 20;
  float lifeTime = 3;

 protected:
  // Resolves a touched enemy cowboy; a paired bullet also tracks its twin.
  virtual void HitPlayer(RevolverDuelPlayerEntity* player);

  float _tempTime = 0;
  engine::SpriteRenderer* _spriteIcon = nullptr;
  engine::ParticleSystem* _bulletParticle = nullptr;
  bool hidden_ = false;
};

}  // namespace Vorn::Main

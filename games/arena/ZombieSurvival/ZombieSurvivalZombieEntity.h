#pragma once
// A zombie: walks straight at the nearest avatar, re-aiming every 0.5 s (keeping its heading when
// there is none), hurts an avatar it touches at most once a second, flashes when hit, reports its
// kill with the killer's seat and fades out over 0.5 s, still in the way while it fades.
#include <any>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalHPEntity.h"

namespace engine {
class Collider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class ZombieSurvivalPlayerEntity;

class ZombieSurvivalZombieEntity : public ZombieSurvivalHPEntity {
 public:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;

  void OnHit(Vorn::Entity* attacker, float damage) override;
  void OnDead(Vorn::Entity* attacker) override;
  void HideSelf();

  bool fading() const { return _isDeadTween; }
  bool flashing() const { return _isOverlay; }
  float damage() const { return _damage; }
  float moveSpeed() const { return _moveSpeed; }
  int killerSeat() const { return _beattackPlayerIndex; }

 private:
  void Touch(engine::Collider* other);
  void SetTint(const engine::Color& tint);

  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::Color _spriteMaterial = engine::Color::White();
  engine::Rigidbody* _rigidbody = nullptr;
  float _damage = 1;
  float _checkTime = 0;
  float _checkInterval = 0.5f;
  float _damageTime = 0;
  float _damageInterval = 1;
  float _moveSpeed = 0.4f;
  float _cacheMoveSpeed = 0.4f;
  float _overlayTime = 0;
  float _overlayInterval = 0.05f;
  float _tempOverlayOverTime = 0;
  float _overlayOverTime = 0.3f;
  bool _isShowOverlay = false;
  bool _isOverlay = false;
  bool _isDeadTween = false;
  int _beattackPlayerIndex = 0;
  engine::TweenPtr _fade;
};

}  // namespace Vorn::Main

#pragma once
// A ZombieSurvival avatar: walks where its stick points at full speed, turns to what its hand
// weapon shoots at (or with its stick when there is nothing to shoot), carries a hit-point bar in
// the seat colour, dies at 0 hit points and comes back where it fell after 3 s with a 3 s shield.
#include <any>

#include "engine/math/MathTypes.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalHPEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeaponType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class ZombieSurvivalShootWeapon;

class ZombieSurvivalPlayerEntity : public ZombieSurvivalHPEntity {
 public:
  static constexpr const char* playerTag = "Player";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void SetMoveRotate(engine::Vector3 moveRotate);
  void ChangeShootWeapon(ZombieSurvivalShootWeaponType shootWeaponType, int shootWeaponLevel);
  using ZombieSurvivalHPEntity::ResetHP;
  void ResetHP() override;
  void ResetPlayer();
  void LookAt(engine::Vector3 targetPosition);
  void SetGamingState(bool active);
  void SetInvincibleState(bool invincible);
  void OnHit(Vorn::Entity* attacker, float damage) override;
  void OnDead(Vorn::Entity* attacker) override;
  void UpdataHP();

  bool isDead() const { return _isDead; }
  bool isInvincible() const { return _isInvincible; }
  bool shieldShown() const;
  bool gaming() const { return isGaming; }
  ZombieSurvivalShootWeapon* weapon() const { return _shootWeapon; }
  engine::Transform* hpBar() const { return _transHP; }
  engine::Vector2 hpSize() const { return _hpSize; }
  engine::Vector3 moveRotate() const { return _moveRotate; }

  int playerIndex = 1;
  float moveSpeedScale = 1.5f;
  bool IsDamage = false;

 private:
  void OnGameStart(const GameStartEventArgs&);
  void OnGameEnd(const GameEndEventArgs&);
  void PlaceBar();

  bool isGaming = false;
  engine::Vector3 _moveRotate{0, 0, 0};
  ZombieSurvivalShootWeapon* _shootWeapon = nullptr;
  bool _isInvincible = false;
  float _invincibleTime = 0;
  float _invincibleInterval = 3;
  engine::GameObject* _objShield = nullptr;
  bool _isDead = false;
  float _deadTime = 0;
  float _deadInterval = 3;
  engine::SpriteRenderer* _spriteHead = nullptr;
  engine::SpriteRenderer* _spriteHard = nullptr;
  engine::SpriteRenderer* _spriteHard1 = nullptr;
  engine::Transform* _transHP = nullptr;
  engine::SpriteRenderer* _spriteHP = nullptr;
  float _hpWidth = 0.96f;
  engine::Vector2 _hpSize{0.96f, 0.16f};
  engine::Vector3 _hpOffset{0, 0, -0.5f};
  engine::Collider* _collider = nullptr;
  engine::Rigidbody* _rigidbody = nullptr;
};

}  // namespace Vorn::Main

#pragma once
// A VirusShooting ship: fires volleys to the right by itself while the match plays, moves by its
// player's stick within the field, takes pickups, dies at a virus's touch and, while a heart is
// left, comes back after a 3-2-1 countdown with a blinking shield.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"
#include "games/arena/VirusShooting/VirusShootingBuffType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;

class VirusShootingPlayerEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* namePrefix = "VirusShootingPlayer";
  static constexpr int maxFireRate = 5;
  static constexpr int maxDamage = 10;
  static constexpr float comebackSeconds = 3;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;

  void Move(engine::Vector2 moveVector);
  void AddBuff(VirusShootingBuffType buffType);
  void TakeDamage(int damage);
  void Death();
  void Rebirth();
  void TimeToRebirth();
  void SetInvincible(float time);
  void StartInvincibility();
  void SetUnInvincible();
  void SetTimeTxt();
  void Shoot();
  void HandleInvincibility();
  void SetGamingState(bool gamingState) { isGaming = gamingState; }

  int HP() const { return _hp; }
  int BulletDamage() const { return _bulletDamage; }
  void SetBulletDamage(int damage) { _bulletDamage = damage; }
  int CurFireRate() const { return _curFireRate; }
  void SetCurFireRate(int level);
  bool IsInvincible() const { return _isInvincible; }
  bool isDeath() const { return _isDeath; }
  bool gaming() const { return isGaming; }
  bool spriteShown() const;
  bool shieldShown() const;
  const std::string& timeText() const;
  bool timeTextShown() const;
  const std::vector<engine::Transform*>& shootPoints() const { return curShootPos; }
  // The ship's sprite as drawn, in world units (x across, y along z).
  engine::Vector2 SpriteSize() const;

  int playerIndex = 1;
  float fireRate = 0.1f;
  float curfireTime = 0;
  float speed = 5;
  float invincibilityTime = 5;
  float initialBlinkInterval = 0.2f;
  float finalBlinkInterval = 0.05f;

 private:
  void OnGameStart(const GameStartEventArgs&);
  void OnGameEnd(const GameEndEventArgs&);
  void InitShootPos();

  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::GameObject* _shieldObj = nullptr;
  engine::TextMesh* _timeTxt = nullptr;
  std::vector<engine::Transform*> _shootPoint;
  std::vector<engine::Transform*> curShootPos;
  std::vector<std::vector<engine::Transform*>> _levelShootPos;  // levels 1 to 5
  bool isGaming = false;
  bool _isDeath = false;
  int _hp = 1;
  int _bulletDamage = 1;
  int _curFireRate = 1;
  bool _isInvincible = false;
  float invincibleEndTime = 0;
  float nextBlinkTime = 0;
  int rebirthTime = 3;
};

}  // namespace Vorn::Main

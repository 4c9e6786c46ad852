#pragma once
// One seat's bumper car: a dynamic body on the arena floor steered by its seat's stick (or its
// computer driver) with the floor games' car steering, strike triggers at its front that take HP
// from the cars of other teams they touch, three damage looks, a bounce on every contact and an
// explosion at 0 HP.
#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"
#include "games/floor/common/CarSteering.h"
#include "match/MatchEnums.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class BumperCarsAI;
class BumperCarsPlayerEntityData;
class BumperCarsPlayerTrigger;
class GameEndEventArgs;
class GameStartEventArgs;

enum class BumperCarsState { None = 0, Slight = 1, Serious = 2 };

class BumperCarsPlayerEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* atlasName = "BumperCars";
  static constexpr const char* playerTag = "Player";
  static constexpr const char* floorName = "plane";
  static constexpr const char* wallName = "wall";
  // The strength of the bounce of a car that has never been steered.
  static constexpr float restingBounce = 2;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  // One steering step with a unit (or zero) stick vector.
  void Move(engine::Vector2 moveVector);
  // Multiplies the current speed; the body keeps its velocity and coasts.
  void StopMove(float speedslow);
  // A strike on the named part; true when the car's HP is 0 or less afterwards.
  bool TakeDamage(const std::string& part);
  void Death();
  void SetGamingState(bool gamingState);
  // Makes `level`'s computer driver steer this car (its own driver on a computer seat, or a
  // stand-in on a human seat); the driver lives until the car is hidden.
  BumperCarsAI* AttachDriver(GameAIType level);

  void OnCollisionEnter(const engine::Collision& collision) override;

  int HP() const { return hp; }
  void SetHP(int value);
  BumperCarsState GetBumperCarsState() const { return _bumperCarsState; }
  void SetBumperCarsState(BumperCarsState state);
  engine::Transform* Tf() const { return transform(); }
  bool isDeath() const { return _isDeath; }
  BumperCarsAI* ai() const { return _ai; }
  engine::Rigidbody* rig() const { return _rig; }
  engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer; }
  engine::ParticleSystem* dust() const { return _bumpercarDust; }
  const std::array<std::string, 3>& carSpritePath() const { return _carSpritePath; }
  CarSteering& steering() { return _steering; }
  const CarSteering& steering() const { return _steering; }

  int playerIndex = 0;
  int teamIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);

  BumperCarsPlayerEntityData* _data = nullptr;  // kept alive by the entity's show data
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::Rigidbody* _rig = nullptr;
  engine::ParticleSystem* _bumpercarDust = nullptr;
  std::vector<BumperCarsPlayerTrigger*> _triggers;
  // The steering values and heading; kept between matches, as the car object is.
  CarSteering _steering;
  std::array<std::string, 3> _carSpritePath;
  int hp = 10;
  BumperCarsState _bumperCarsState = BumperCarsState::None;
  bool _isDeath = false;
  BumperCarsAI* _ai = nullptr;
};

}  // namespace Vorn::Main

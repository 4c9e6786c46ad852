#pragma once
// One cow: a 2-D body that a tap kicks against its own gravity and sideways. Odd seats fall down
// and stand upright, even seats fall up and are turned 180 degrees; the sideways part of a kick
// turns round at every wall. Frozen outside play. A computer seat's cow carries a FlipCowAI.
#include <any>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "framework/Entity.h"
#include "match/MatchEnums.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SkeletonAnimator;
}  // namespace engine

namespace Vorn::Main {

class FlipCowAI;
class FlipCowPlayerEntityData;
class FlipCowPlayerTrigger;
class GameEndEventArgs;
class GameStartEventArgs;

class FlipCowPlayerEntity : public Vorn::Entity, public engine::ICollisionHandler2D {
 public:
  static constexpr const char* hatName = "hat";
  static constexpr const char* skeletonName = "Skeleton";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  void InitPlayer();
  void ResetGame();
  // A kick: the given direction times the kick strength, or the cow's own direction when zero.
  void AddFore(engine::Vector2 speed);
  void ShowHat(bool value);
  engine::Vector2 GetForceDir() const { return _dir; }
  void SetPlayerdirection(int playerIndex);
  // True: the body moves freely; false: it is frozen in place.
  void SetRigKinematic(bool isKinematic);
  void SetGamingState(bool gamingState);

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  engine::Vector3 Pos() const;
  engine::Rigidbody2D* Rig();
  bool hatShown() const;
  FlipCowAI* ai() const { return _ai; }
  FlipCowPlayerTrigger* trigger() const { return _flipCowPlayerTrigger; }
  GameAIType aiType() const { return _aiType; }
  float signedForce() const { return _force; }

  int playerIndex = 0;
  bool isGaming = false;

 private:
  void OnGameStart(const GameStartEventArgs&);
  void OnGameEnd(const GameEndEventArgs&);
  void SetKickParameters();

  engine::Rigidbody2D* _rig = nullptr;
  engine::GameObject* _hat = nullptr;
  FlipCowPlayerTrigger* _flipCowPlayerTrigger = nullptr;
  engine::SkeletonAnimator* _skeletonAnimator = nullptr;
  FlipCowPlayerEntityData* _playerCacheData = nullptr;
  FlipCowAI* _ai = nullptr;
  GameAIType _aiType = GameAIType::NotAI;
  engine::Vector2 _dir{0, 0};
  float _force = 0;
};

}  // namespace Vorn::Main

#pragma once
// What the heroes of the arena games share: seat, team and difficulty from the show data, the
// skin of the seat and a looping idle figure, the start and stop with the match, the joystick
// steering (face the stick's direction, walk at full speed or stand), the forward walk, and the
// computer steering of a computer seat (Easy to Hard; an Extra seat has none, so it stands).
#include <any>
#include <string>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "match/MatchEnums.h"

namespace engine {
class Collider;
class SkeletonAnimator;
}  // namespace engine

namespace Vorn::Main {

class ArenaHeroEntityData;
class ArenaSteering;
class GameEndEventArgs;
class GameStartEventArgs;

class ArenaHero : public Vorn::Entity {
 public:
  void OnHide(bool isShutdown, const std::any& userData) override;

  // The hero (and its steering) may act, or stops.
  void SetGamingState(bool active);
  // A stick's direction (zero when released): the hero faces its world direction (stick x to
  // world x, stick y to world z) and walks at full speed however far the stick is pushed; a
  // released stick stops it at once, facing where it faced.
  void SteerByStick(engine::Vector2 stick);
  // Turns the hero to look at a point, at its own height.
  void LookAtPoint(engine::Vector3 point);
  // Lets a computer steering play this hero (a human seat played by a stand-in in benchmarks and
  // seeded tests); its stick no longer steers it.
  void TakeSteering(ArenaSteering* ai);

  GameAIType gameAIType() const { return _gameAIType; }
  ArenaSteering* steering() const { return _ai; }
  engine::Collider* collider() const { return _collider; }
  engine::SkeletonAnimator* skeletonAnimation() const { return _skeletonAnimation; }
  // The animation playing on track 0, "" when none.
  std::string currentAnimation() const;

  int playerIndex = 0;
  int teamIndex = 0;
  bool isDeath = false;   // out of the match (MonsterRush)
  bool isGaming = false;  // may move
  float moveSpeed = 0;    // 0 stands, 1 walks
  float moveSpeedScale = 1.5f;

 protected:
  // From OnInit: the hero's collider, the skeleton among its children and the walking speed.
  void InitHero(engine::Collider* collider, float speedScale);
  // From OnShow: seat, team and difficulty from the data; the steering of a computer seat of Easy
  // to Hard (AttachSteering); the skin "hero<seat>", drawn from the game's atlas, with `idle`
  // looping on track 0; the match start and end subscribed. The hero stands still.
  void ShowHero(const ArenaHeroEntityData& data, const std::string& atlas, const std::string& idle);
  // From OnUpdate: the walk along the hero's forward axis while it may move and is in.
  void MoveForward(float elapsed);
  // Loops an animation on track 0.
  void PlayLoop(const std::string& animation);
  // The game's steering for a computer seat of that difficulty (Easy to Hard), attached to the
  // hero's object and initialised.
  virtual ArenaSteering* AttachSteering(GameAIType level) = 0;

  ArenaSteering* _ai = nullptr;
  engine::Collider* _collider = nullptr;
  engine::SkeletonAnimator* _skeletonAnimation = nullptr;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);

  GameAIType _gameAIType = GameAIType::NotAI;
};

}  // namespace Vorn::Main

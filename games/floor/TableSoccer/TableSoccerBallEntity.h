#pragma once
// One seat's ball: launched from its paddle when play starts, it flies straight at its speed and
// changes direction only at a paddle (that paddle's launch direction) or a corner post (towards
// the post's rebound target); anything else it flies through. A speed step of the manager takes
// effect at the next bounce or relaunch. After a goal it pauses 0.5 s, waits 2 s blinking at its
// paddle (following it) and is launched again from where the paddle stands.
#include <any>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;

class TableSoccerBallEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* spriteName = "BallSprite";
  static constexpr const char* trailName = "Trail";
  static constexpr const char* goalEffectName = "GoalEffect";
  static constexpr float goalPauseTime = 0.5f;
  static constexpr float rebornTime = 2.0f;
  static constexpr float blinkTime = 0.4f;  // one swing of the blink, five of them while reborning

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;

  // At the spawn point, stopped, facing its launch direction.
  void ResetBall();
  // The speed taken at the next bounce or relaunch.
  void ChangeSpeed(float speed) { _newMoveSpeed = speed; }
  // The current and next speed at once (a restart).
  void SetSpeed(float speed) { _moveSpeed = _newMoveSpeed = speed; }
  // Ends a goal pause or relaunch wait and its blinking where it is.
  void StopRelaunch();
  engine::Vector3 GetMoveVector(int seat) const;

  bool IsStop() const { return _isStop; }
  bool isGoaled() const { return _isGoaled; }
  bool isReborning() const { return _isReborning; }
  bool relaunching() const { return _phase != Phase::None; }
  engine::Vector3 moveDir() const { return _moveDir; }
  float moveSpeed() const { return _moveSpeed; }
  float newMoveSpeed() const { return _newMoveSpeed; }
  float rotateSpeed() const { return _rotateSpeed; }
  engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer; }
  engine::GameObject* trail() const { return _trail; }
  engine::GameObject* goalEffect() const { return _goalEffect; }
  // Bounces off paddles and posts, and goals, since the ball was shown.
  int paddleBounces() const { return _paddleBounces; }
  int pillarBounces() const { return _pillarBounces; }
  int goals() const { return _goals; }

  int playerIndex = 0;
  bool isGaming = false;

 private:
  enum class Phase { None, GoalPause, Reborning };
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void SetShown(engine::GameObject* object, bool shown);
  void StepRelaunch(float dt);
  void Bounce(engine::Vector3 direction);

  bool _isStop = true;
  bool _isGoaled = false;
  bool _isReborning = false;
  engine::Vector3 _moveDir{0, 0, 0};
  float _moveSpeed = 0;
  float _newMoveSpeed = 0;
  float _rotateSpeed = 0;
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::Transform* _tfSprite = nullptr;
  engine::GameObject* _trail = nullptr;
  engine::GameObject* _goalEffect = nullptr;
  Phase _phase = Phase::None;
  float _phaseTime = 0;
  int _paddleBounces = 0;
  int _pillarBounces = 0;
  int _goals = 0;
};

}  // namespace Vorn::Main

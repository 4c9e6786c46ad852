#pragma once
// One seat's runner: it walks along its own forward axis at moveSpeed x moveSpeedScale while play
// runs (moveSpeed from the seat's stick or the computer runner), has a round pushing body tagged
// "Player", and falls with Die: it sinks away in 1 s and is back in its corner, blinking. It
// remembers the last human runner that bumped it, so a fall within 1 s credits that runner.
#include <any>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"
#include "match/MatchEnums.h"

namespace engine {
class Renderer;
class SkeletonAnimator;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class MemoryMazeAI;

class MemoryMazePlayerEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* playerTag = "Player";
  static constexpr const char* figureName = "Figure";
  // The fall: seconds before the runner sinks, seconds it sinks, then the respawn's blinking.
  static constexpr float fallWait = 0.5f;
  static constexpr float fallSink = 0.5f;
  static constexpr float blinkTime = 0.2f;
  static constexpr int blinkLoops = 5;
  // A bump credits its human runner with a fall less than this many seconds later.
  static constexpr float bumpCredit = 1;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void ResetPlayer();
  void SetGamingState(bool active);
  void Stop();
  void Resume();
  void Die();
  // Scales the runner down to nothing over `time` seconds.
  void Disappear(float time);
  // Makes `level`'s computer runner drive this runner (its own on a computer seat, or a stand-in on
  // a human seat); it lives until the runner is hidden.
  MemoryMazeAI* AttachRunner(GameAIType level);

  MemoryMazeAI* ai() const { return _ai; }
  bool isStop() const { return _isStop; }
  bool falling() const { return _fallTime >= 0; }
  bool figureShown() const;
  engine::SkeletonAnimator* figure() const { return _skeletonAnimation; }
  MemoryMazePlayerEntity* collisionPlayer() const { return _collisionPlayer; }
  float collisionPlayerTime() const { return _collisionPlayerTime; }
  // Records a bump by `other` now, as touching its body does.
  void Bumped(MemoryMazePlayerEntity* other);

  int playerIndex = 0;
  int teamIndex = 0;
  bool isDeath = false;
  bool isGaming = false;
  float moveSpeed = 0;  // 0 or 1
  float moveSpeedScale = 1.5f;
  GameAIType aitype = GameAIType::NotAI;
  bool collisionPlayerDeath = false;
  int deathCount = 0;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void ToStart();
  void StepFall(float dt);
  void Play(const char* animation);

  engine::Vector3 _initPosition{0, 0, 0};
  engine::Quaternion _initRotation{1, 0, 0, 0};
  MemoryMazeAI* _ai = nullptr;
  engine::SkeletonAnimator* _skeletonAnimation = nullptr;
  engine::Renderer* _meshRenderer = nullptr;
  bool _isStop = false;
  MemoryMazePlayerEntity* _collisionPlayer = nullptr;
  float _collisionPlayerTime = -100;
  float _fallTime = -1;      // seconds since the fall, -1 when not falling
  float _blinkTime = -1;     // seconds into the respawn's blinking, -1 when not blinking
  float _disappearTime = 0;  // the length of a disappearance, 0 when none runs
  float _disappearLeft = 0;
};

}  // namespace Vorn::Main

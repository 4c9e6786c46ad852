#pragma once
// One seat's figure on the picture floor: it walks along its own forward axis at moveSpeed x
// moveSpeedScale while play runs (moveSpeed from the seat's stick or the computer player), has a
// round body tagged "Player", stands still from a round's end to the next round, and once out
// plays "die" and shrinks away in the fall sequence. A walking human figure samples its tile every
// 0.3 s and keeps the distinct target tiles it found; a computer figure remembers when a human
// last bumped it.
#include <any>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"
#include "match/MatchEnums.h"

namespace engine {
class SkeletonAnimator;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class SpotItDifferenceAI;

class SpotItDifferencePlayerEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* playerTag = "Player";
  static constexpr const char* figureName = "Figure";
  // Seconds between two samples of a walking human figure's tile.
  static constexpr float checkInterval = 0.3f;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

  void ResetPlayer();
  void SetGamingState(bool active);
  void Stop();
  void Resume();
  void Die();
  // Scales the figure down to nothing over `time` seconds; a figure shrunk away touches nobody.
  void Disappear(float time);
  // Makes `level`'s computer player steer this figure (its own on a computer seat, or a stand-in on
  // a human seat); it lives until the figure is hidden.
  SpotItDifferenceAI* AttachAI(GameAIType level);
  // Records a bump by `other` now, as touching its body does; `entering` for a new contact.
  void Bumped(SpotItDifferencePlayerEntity* other, bool entering);

  SpotItDifferenceAI* ai() const { return _ai; }
  bool isStop() const { return _isStop; }
  bool disappearing() const { return _disappearTime > 0; }
  GameAIType gameAIType() const { return _gameAIType; }
  engine::SkeletonAnimator* figure() const { return _skeletonAnimation; }

  int playerIndex = 0;
  int teamIndex = 0;
  bool isDeath = false;
  bool isGaming = false;
  float moveSpeed = 0;  // 0 or 1
  float moveSpeedScale = 1.5f;
  float playerColliderTime = 0;
  std::vector<std::pair<int, int>> collisionTargetList;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void ToStart();
  void Play(const char* animation);
  void SetBodyActive(bool active);

  engine::Vector3 _initPosition{0, 0, 0};
  engine::Quaternion _initRotation{1, 0, 0, 0};
  GameAIType _gameAIType = GameAIType::NotAI;
  SpotItDifferenceAI* _ai = nullptr;
  engine::SkeletonAnimator* _skeletonAnimation = nullptr;
  bool _isStop = false;
  float _checkTime = 0;
  float _disappearTime = 0;  // the length of a disappearance, 0 when none runs
  float _disappearLeft = 0;
};

}  // namespace Vorn::Main

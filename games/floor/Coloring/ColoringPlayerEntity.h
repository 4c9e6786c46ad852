#pragma once
// One seat's painter: it moves along its own forward axis at moveSpeed x moveSpeedScale while play
// runs, stops at the floor's walls (a wall its body touches holds it back from any step towards
// that wall; the contacts come from its trigger sphere), carries the brush point (where the manager paints) and the
// check point (which the computer painter tests), and carries the computer painter of an Easy,
// Medium or Hard seat.
#include <any>

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"
#include "match/MatchEnums.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ColoringAI;
class ColoringPlayerSkin;
class GameEndEventArgs;
class GameStartEventArgs;

class ColoringPlayerEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* brushPositionName = "BrushPosition";
  static constexpr const char* checkPositionName = "CheckPosition";
  static constexpr const char* playerTag = "Player";
  static constexpr const char* wallTag = "Wall";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  void ResetPlayer();
  void SetGamingState(bool active);

  engine::Vector3 BrushPosition() const;
  engine::Vector3 CheckPosition() const;
  ColoringAI* ai() const { return _ai; }
  ColoringPlayerSkin* skin() const { return _skin; }
  // Gives the painter a computer player that drives it (a stand-in on a human seat).
  void SetAI(ColoringAI* ai) { _ai = ai; }

  int playerIndex = 0;
  int teamIndex = 0;
  bool isGaming = false;
  float moveSpeed = 0;  // 0 or 1, from the seat's stick or the computer painter
  float moveSpeedScale = 1.5f;
  bool IsMoving = false;
  GameAIType aiType = GameAIType::NotAI;
  float bodyRadius = 0.3f;  // its trigger sphere's, from the template

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  // True when the body touches a wall on the side `forward` points to.
  bool WallAhead(engine::Vector3 forward) const;

  engine::Vector3 _initPosition{0, 0, 0};
  engine::Quaternion _initRotation{1, 0, 0, 0};
  ColoringAI* _ai = nullptr;
  ColoringPlayerSkin* _skin = nullptr;
  engine::Transform* _brush = nullptr;
  engine::Transform* _checkPoint = nullptr;
  engine::Vector3 _lastPosition{0, 0, 0};
  std::vector<engine::Collider*> _touchedWalls;
};

}  // namespace Vorn::Main

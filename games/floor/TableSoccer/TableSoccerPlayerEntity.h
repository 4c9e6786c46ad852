#pragma once
// One seat's goalkeeper paddle: attached to the table at its seat's rail (local x along the rail),
// it slides along its own axes by moveVector x moveSpeed x the speed factor while play runs and
// stops at the rail's ends (+-2.2). It starts each match at a random place between -1 and 1,
// carries the seat's launch point ("BallSpawn") and, on an Easy, Medium or Hard seat, the computer
// keeper.
#include <any>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "match/MatchEnums.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class TableSoccerAI;
class TableSoccerPlayerSkin;

class TableSoccerPlayerEntity : public Vorn::Entity {
 public:
  static constexpr float MinPosX = -2.2f;
  static constexpr float MaxPosX = 2.2f;
  static constexpr float SpawnMinPosX = -1.0f;
  static constexpr float SpawnMaxPosX = 1.0f;
  static constexpr const char* playerTag = "Player";
  static constexpr const char* ballSpawnName = "BallSpawn";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnAttachTo(engine::EntityLogic* parentEntity, engine::Transform* parentTransform,
                  const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  engine::Vector3 BallSpawnPosition() const;
  void SetGamingState(bool active);
  void ResetPlayer();
  // Local x / 2.2, from -1 to 1.
  float GetPositionProportion() const;
  // The rail's points at local x 2.2 and -2.2, in the world (taken when the paddle is placed on
  // its rail: the table stands still, and a keeper asks for them at every re-aim).
  engine::Vector3 GetLeftPointWorldPosition() const { return _railLeft; }
  engine::Vector3 GetRightPointWorldPosition() const { return _railRight; }

  GameAIType gameAIType() const { return _gameAIType; }
  TableSoccerAI* ai() const { return _ai; }
  TableSoccerPlayerSkin* skin() const { return _skin; }
  // Gives the paddle a computer keeper (a stand-in on a human seat).
  void SetAI(TableSoccerAI* ai) { _ai = ai; }

  int playerIndex = 0;
  int teamIndex = 0;
  bool isGaming = false;
  engine::Vector2 moveVector{0, 0};
  float moveSpeed = 0;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void PlaceOnRail();
  engine::Vector3 RailPoint(float x) const;

  float _playerMoveSpeedScale = 2;
  GameAIType _gameAIType = GameAIType::NotAI;
  TableSoccerAI* _ai = nullptr;
  TableSoccerPlayerSkin* _skin = nullptr;
  engine::Transform* _ballSpawn = nullptr;
  engine::Vector3 _railLeft{0, 0, 0};
  engine::Vector3 _railRight{0, 0, 0};
};

}  // namespace Vorn::Main

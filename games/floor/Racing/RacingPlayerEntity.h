#pragma once
// One seat's racing car: a dynamic body on the track that its seat's stick steers (the floor
// games' car steering, with the body turned at once to the stick) or that drives itself along a
// waypoint line of the track (a computer car, or a person's car given a stand-in). It counts a
// lap each time it enters the finish line from behind after having left it on its far side, ends
// its run at the track's number of laps, keeps its run clock and its contact counts, and reports
// laps, finish and clock to the manager.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"
#include "games/floor/Racing/RacingTrackMap.h"
#include "games/floor/common/CarSteering.h"
#include "match/MatchEnums.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameExitEventArgs;
class GameStartEventArgs;
class RacingAI;
class RacingCarEffectsController;
class RacingPlayerEntityData;

class RacingPlayerEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr float CollisionForce = 2.0f;
  static constexpr const char* FinishLineName = RacingTrackMap::finishLineName;
  static constexpr const char* playerTag = "Player";
  static constexpr const char* atlasName = "Racing";
  // Seconds a finished car rolls on before it is no longer driven.
  static constexpr float rollOnTime = 0.5f;
  // A stick pushed further than this turns the car's body at once.
  static constexpr float turnThreshold = 0.05f;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // One steering step of a person's car with the stick vector.
  void Move(engine::Vector2 moveVector);
  // The stick was released.
  void Stop();
  // Ends the car's run (once): its completion time is now; it stops being driven at once or
  // after rolling on for a moment.
  void GameOver(bool isStopImmediately);
  void SetStopImmediately();
  void HideCarExhaust();
  // Shows the car's clock on the timer form.
  void NoticeScoreChange();
  // One self-driving step along the car's waypoint line (the computer driver's).
  void DriveStep(float dt);
  // Makes the car drive itself along `level`'s line at its top speed: a computer car's own driver,
  // or a stand-in on a person's car (which stays a person's for the rules).
  RacingAI* AttachDriver(GameAIType level);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  int Score() const { return _score; }
  float CompletionTime() const { return _completionTime; }
  float LapTime() const { return lapTime; }
  const RacingPlayerEntityData* PlayerData() const { return _playerData; }
  int playerIndex() const;
  GameAIType gameAIType() const { return _gameAIType; }
  bool isGameOver() const { return _isGameOver; }
  bool isGaming() const { return _isGaming; }
  bool isStopImmediately() const { return _isStopImmediately; }
  bool isRunRightDirection() const { return _isRunRightDirection; }
  float moveMaxSpeed() const { return _steering.maxSpeed; }
  float currentSpeed() const { return _steering.currentSpeed; }
  engine::Vector3 moveDir() const { return _steering.heading; }
  AIThroughPointsType line() const { return _line; }
  int aiThroughPointIndex() const { return _aiThroughPointIndex; }
  engine::Rigidbody* body() const { return _playerRigidbody; }
  engine::SpriteRenderer* sprite() const { return _playerSpriteRenderer; }
  RacingCarEffectsController* effects() const { return _carEffect; }
  RacingAI* ai() const { return _ai; }

  int collisionPlayer = 0;  // contacts with other cars during the run
  int collisionMap = 0;     // contacts with anything else during the run
  float lapTime = 0;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void OnGameExit(const GameExitEventArgs& e);
  // The finish line's side the car is on: true when the line lies ahead of it.
  bool IsBehindLine(const engine::Transform& line) const;
  void TakeLine(AIThroughPointsType line);
  float TopSpeed(GameAIType level) const;

  engine::SpriteRenderer* _playerSpriteRenderer = nullptr;
  RacingCarEffectsController* _carEffect = nullptr;
  engine::Rigidbody* _playerRigidbody = nullptr;
  RacingPlayerEntityData* _playerData = nullptr;  // kept alive by the entity's show data
  // Top speed, acceleration, turn rate, speed and heading.
  CarSteering _steering;
  bool _isStopImmediately = false;
  bool _isGaming = false;
  int _score = 0;
  bool _isGameOver = false;
  float _startTime = 0;
  float _completionTime = 0;
  bool _isRunRightDirection = false;
  AIThroughPointsType _line = AIThroughPointsType::Easy;
  int _aiThroughPointIndex = 0;
  float _lapStartTime = 0;
  GameAIType _gameAIType = GameAIType::NotAI;
  GameAIType _driveLevel = GameAIType::NotAI;  // the level the car drives itself at, NotAI when steered
  RacingAI* _ai = nullptr;
};

}  // namespace Vorn::Main

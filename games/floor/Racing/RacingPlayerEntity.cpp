/*
 * Turns steering input or waypoints into a rigid body's velocity and finish-line crossings into
 * laps and a finishing time. OnShow resets the pooled state, gives a computer car its driver,
 * registers the car with the manager and subscribes to the match events. The start event sets the
 * clock; from then on Move or DriveStep feeds the shared _steering, whose velocity goes to the
 * body, while OnUpdate reports the time. The trigger callbacks count laps and call GameOver at the
 * last one, after which OnUpdate keeps the car rolling until the delayed stop. _isGaming and
 * _isGameOver gate most of these steps.
 */
#include "games/floor/Racing/RacingPlayerEntity.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/ForceMode.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "framework/UIUtils.h"
#include "games/floor/Racing/RacingAI.h"
#include "games/floor/Racing/RacingCarEffectsController.h"
#include "games/floor/Racing/RacingManager.h"
#include "games/floor/Racing/RacingPlayerEntityData.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameExitEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

namespace {

// Key shared by the delayed stop in GameOver and its cancellation in OnShow and OnHide; they must
// use the same one.
constexpr const char* kStopCall = "SetStopImmediately";

// Drops the height, so distances and angles are taken on the floor plane.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void RacingPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _playerSpriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _carEffect = gameObject()->GetComponentInChildren<RacingCarEffectsController>(true);
  _playerRigidbody = gameObject()->GetComponent<engine::Rigidbody>();
  // Only the level-independent values are read here; top speed waits for OnShow, where the car's
  // level is known.
  if (RacingManager* manager = RacingManager::Instance()) {
    _steering.acceleration = manager->CarAcceleration();
    _steering.rotationSpeed = manager->CarRotationSpeed();
  }
}

// 0 means that no seat data has arrived yet.
int RacingPlayerEntity::playerIndex() const { return _playerData != nullptr ? _playerData->PlayerIndex : 0; }

float RacingPlayerEntity::TopSpeed(GameAIType level) const {
  RacingManager* manager = RacingManager::Instance();
  if (manager == nullptr) return 0;
  switch (level) {
    case GameAIType::Easy:
      return manager->EasyAICarMaxSpeed();
    case GameAIType::Medium:
      return manager->MediumAICarMaxSpeed();
    case GameAIType::Hard:
      return manager->HardAICarMaxSpeed();
    case GameAIType::Extra:
      return manager->ExtraAICarMaxSpeed();
    // NotAI lands here: a person's car uses the general maximum.
    default:
      return manager->CarMaxSpeed();
  }
}

void RacingPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  _playerData = dynamic_cast<RacingPlayerEntityData*>(m_EntityData);
  RacingManager* manager = RacingManager::Instance();
  // Without seat data or a manager the car is neither registered nor subscribed, so no match event
  // reaches it.
  if (_playerData == nullptr || manager == nullptr) return;
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_playerSpriteRenderer, atlasName,
                                              "Player" + std::to_string(_playerData->PlayerIndex), false, "Modules");
  // A pooled object keeps its last run: every piece of it starts over.
  CancelInvoke(kStopCall);
  if (_carEffect != nullptr) {
    _carEffect->HideCarTrail();
    _carEffect->HideCarExhaust();
  }
  _isRunRightDirection = false;
  _isStopImmediately = false;
  _isGaming = false;
  _isGameOver = false;
  _steering.currentSpeed = 0;
  _steering.heading = {0, 0, 0};
  _score = 0;
  _completionTime = 0;
  lapTime = 0;
  // Puts the clock back to zero on display; it needs _playerData set and lapTime already cleared.
  NoticeScoreChange();
  if (_playerRigidbody != nullptr) {
    // Dynamic first, since a kinematic body does not follow its velocity; then the old motion is
    // cleared before the car goes to its start pose.
    _playerRigidbody->SetIsKinematic(false);
    _playerRigidbody->SetVelocity({0, 0, 0});
    _playerRigidbody->SetAngularVelocity({0, 0, 0});
    _playerRigidbody->MovePosition(_playerData->Position());
    _playerRigidbody->MoveRotation(_playerData->Rotation());
  }
  _aiThroughPointIndex = 0;
  _gameAIType = _playerData->gameAIType;
  _driveLevel = GameAIType::NotAI;
  _steering.maxSpeed = TopSpeed(_gameAIType);
  if (_gameAIType != GameAIType::NotAI) AttachDriver(_gameAIType);
  manager->OnPlayerShow(this);
  Subscribe(RacingManager::Context().events(), &RacingPlayerEntity::OnGameStart);
  Subscribe(RacingManager::Context().events(), &RacingPlayerEntity::OnGameEnd);
  Subscribe(RacingManager::Context().events(), &RacingPlayerEntity::OnGameExit);
  collisionPlayer = 0;
  collisionMap = 0;
}

// A stop still pending from the roll-on must not fire on a hidden car or in its next run.
void RacingPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  CancelInvoke(kStopCall);
  ComputerSeat::Retire(_ai);
  _driveLevel = GameAIType::NotAI;
  Vorn::Entity::OnHide(isShutdown, userData);
}

RacingAI* RacingPlayerEntity::AttachDriver(GameAIType level) {
  if (level == GameAIType::NotAI) return nullptr;
  _driveLevel = level;
  // Starts again from the level's speed, so attaching a driver twice does not multiply the random
  // factors.
  _steering.maxSpeed = TopSpeed(level);
  if (RacingManager* manager = RacingManager::Instance()) {
    const RacingTuning& tuning = manager->tuning();
    engine::RandomGenerator& random = RacingManager::Context().random();
    if (_gameAIType != GameAIType::NotAI) {
      _steering.maxSpeed *= random.Range(1 - tuning.aiPaceSpread, 1.0f);
    } else {
      _steering.maxSpeed = std::min(_steering.maxSpeed * random.Range(tuning.standInPace.x, tuning.standInPace.y),
                                    manager->CarMaxSpeed());
    }
  }
  // Hard and Extra take the main line, Easy and Medium the easy one.
  TakeLine(level == GameAIType::Hard || level == GameAIType::Extra ? AIThroughPointsType::Hard
                                                                   : AIThroughPointsType::Easy);
  _aiThroughPointIndex = 0;
  _ai = ComputerSeat::Attach<RacingAI>(gameObject());
  _ai->car = this;
  _ai->level = level;
  return _ai;
}

void RacingPlayerEntity::TakeLine(AIThroughPointsType line) { _line = line; }

void RacingPlayerEntity::OnGameStart(const GameStartEventArgs&) {
  if (_carEffect != nullptr) _carEffect->ShowCarTrail();
  _isGaming = true;
  // One clock reading serves both stamps, so lapTime and the completion time share an origin.
  _startTime = RacingManager::Now();
  _lapStartTime = _startTime;
}

// Freezes the clock and self-driving but leaves _isGameOver and the completion time alone; those
// belong to GameOver.
void RacingPlayerEntity::OnGameEnd(const GameEndEventArgs&) { _isGaming = false; }

void RacingPlayerEntity::OnGameExit(const GameExitEventArgs&) {
  _isGaming = false;
  HideCarExhaust();
}

void RacingPlayerEntity::Move(engine::Vector2 moveVector) {
  if (_isGameOver || _playerRigidbody == nullptr) return;
  // Normalised, so how far the stick is pushed affects the turn threshold below but not the speed.
  const engine::Vector3 target = engine::Mathf::Normalized(CarSteering::FloorDirection(moveVector));
  _steering.FollowHeading(target);
  _steering.Accelerate(engine::Time::deltaTime());
  _playerRigidbody->SetVelocity(_steering.Velocity());
  // A nearly centred stick leaves the body's facing as it was, though the velocity above is still
  // written.
  if (engine::Mathf::Magnitude(moveVector) > turnThreshold) {
    CarSteering::FaceAlong(*_playerRigidbody, target);
    if (_carEffect != nullptr) _carEffect->ShowCarExhaust();
  }
}

// Clears only the stored speed, so the next step accelerates from zero; the body's velocity is not
// written here.
void RacingPlayerEntity::Stop() {
  _steering.currentSpeed = 0;
  HideCarExhaust();
}

void RacingPlayerEntity::HideCarExhaust() {
  if (_carEffect != nullptr) _carEffect->HideCarExhaust();
}

void RacingPlayerEntity::NoticeScoreChange() {
  if (RacingManager* manager = RacingManager::Instance(); manager != nullptr && _playerData != nullptr) {
    manager->OnPlayerScoreChange(_playerData->PlayerIndex, lapTime);
  }
}

void RacingPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  // A finished car rolls on at its speed until it is no longer driven.
  if (_isGameOver && !_isStopImmediately && _playerRigidbody != nullptr) {
    _playerRigidbody->SetVelocity(_steering.Velocity());
  }
  if (!_isGaming || _isGameOver) return;
  // _lapStartTime does not move at a lap, so this is the time since the race started: a start at
  // 12.0 and a clock of 47.5 give 35.5 in whichever lap.
  lapTime = RacingManager::Now() - _lapStartTime;
  NoticeScoreChange();
}

void RacingPlayerEntity::DriveStep(float dt) {
  RacingManager* manager = RacingManager::Instance();
  if (!_isGaming || _isGameOver || _playerRigidbody == nullptr || manager == nullptr) return;
  const std::vector<engine::Vector3>& points = manager->GetAILine(_line);
  if (points.empty()) return;
  _steering.Accelerate(dt);
  const engine::Vector3 own = Flat(transform()->position());
  // The index may not fit the current line, so it is brought back into range before use.
  if (_aiThroughPointIndex < 0 || _aiThroughPointIndex >= static_cast<int>(points.size())) _aiThroughPointIndex = 0;
  const size_t count = points.size();
  const auto index = static_cast<size_t>(_aiThroughPointIndex);
  const engine::Vector3 at = points[index];
  // The previous point, wrapping round: index 0 of 4 gives (0 + 4 - 1) % 4 = 3. Adding count first
  // keeps the unsigned subtraction from wrapping below zero.
  const engine::Vector3 from = points[(index + count - 1) % count];
  // Reached when this close, or once past it: a car that swings wide of the point at speed would
  // otherwise circle it for good.
  const bool passed = count > 1 && glm::dot(own - at, at - from) > 0;
  // Example of a passed point: from (0,0,0) to (0,0,10) with the car at (3,0,11), the dot product
  // is 3*0 + 1*10 = 10, so the car moves on despite being off to the side. At most one point is
  // advanced per step.
  if (engine::Mathf::Distance(own, at) <= manager->tuning().waypointReach || passed) {
    _aiThroughPointIndex = static_cast<int>((index + 1) % count);
  }
  const engine::Vector3 to = points[static_cast<size_t>(_aiThroughPointIndex)];
  const engine::Vector3 direction = engine::Mathf::Normalized(to - own);
  // Turns the body gradually over dt, where Move faces it along the stick at once.
  _steering.TurnTowards(*_playerRigidbody, direction, dt);
  _steering.FollowHeading(direction);
  _playerRigidbody->SetVelocity(_steering.Velocity());
  if (_carEffect != nullptr) _carEffect->ShowCarExhaust();
}

void RacingPlayerEntity::GameOver(bool isStopImmediately) {
  // A second call must not overwrite the completion time or schedule another stop.
  if (_isGameOver) return;
  _completionTime = RacingManager::Now() - _startTime;
  if (isStopImmediately) {
    _isStopImmediately = true;
  } else {
    // Until this fires, OnUpdate keeps writing the steering velocity to the finished car.
    Invoke(kStopCall, rollOnTime, [this] { SetStopImmediately(); });
  }
  _isGameOver = true;
  HideCarExhaust();
}

void RacingPlayerEntity::SetStopImmediately() { _isStopImmediately = true; }

void RacingPlayerEntity::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (other == nullptr) return;
  // A car is tagged on its root, which carries its body.
  engine::GameObject* otherObject = collision.rigidbody != nullptr ? collision.rigidbody->gameObject() : other;
  if (otherObject->CompareTag(playerTag)) {
    const engine::Vector3 point =
        collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    // The push points away from the first contact and has the same strength at any distance.
    // Finished cars are still pushed, but their contacts are no longer counted.
    if (_playerRigidbody != nullptr) {
      _playerRigidbody->AddForce(engine::Mathf::Normalized(transform()->position() - point) * CollisionForce,
                                 engine::ForceMode::Impulse);
    }
    if (!_isGameOver) ++collisionPlayer;
  } else if (!_isGameOver) {
    ++collisionMap;
    // Only the first such contact since the car was shown is traced.
    if (collisionMap == 1 && engine::Trace::enabled()) {
      engine::Trace::Emit("racing_wall", {{"seat", playerIndex()}, {"lapTime", lapTime}});
    }
  }
}

bool RacingPlayerEntity::IsBehindLine(const engine::Transform& line) const {
  const engine::Vector3 toLine = Flat(line.position() - transform()->position());
  // Under 90 degrees means the line is still ahead, whatever the sideways offset. With the line at
  // z = 10 facing +z, a car at z = 8 gives 0 degrees (behind) and one at z = 12 gives 180 (past
  // it).
  return engine::Mathf::Angle(toLine, Flat(line.forward())) < 90;
}

void RacingPlayerEntity::OnTriggerExit(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->name() != FinishLineName) return;
  // Arms the next lap only when the car leaves on the far side. Backing out over the line disarms
  // it, so driving in again scores nothing until the car has crossed fully and come round.
  _isRunRightDirection = !IsBehindLine(*other->transform());
}

void RacingPlayerEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->name() != FinishLineName) return;
  RacingManager* manager = RacingManager::Instance();
  // The flag is false after OnShow, so the first crossing from a grid behind the line only arms
  // the count.
  if (manager == nullptr || !IsBehindLine(*other->transform()) || !_isRunRightDirection) return;
  // A run that is over counts no more laps.
  if (_isGameOver) return;
  ++_score;
  manager->AddRacingRank(_score, playerIndex());
  if (engine::Trace::enabled())
    engine::Trace::Emit("racing_lap", {{"seat", playerIndex()}, {"lap", _score}, {"lapTime", lapTime}});
  if (_score >= manager->RunLaps()) {
    // The run is closed first, so the completion time is set before the manager hears of the
    // finish.
    GameOver(false);
    manager->OnPlayerRunCompleted();
  }
  if (_driveLevel == GameAIType::Medium) {
    const RacingPlayerEntity* first = manager->GetNotAIPlayerOnOnePlayerModel();
    // _score already includes this lap: on completing lap 2, a medium car takes the hard line if
    // seat 1 has 2 laps and the easy line if it has 1. With no car in seat 1 it takes the hard
    // line.
    const bool behind = first == nullptr || first->Score() >= _score;
    TakeLine(behind ? AIThroughPointsType::Hard : AIThroughPointsType::Easy);
    // An index into the old line means nothing on the new one.
    _aiThroughPointIndex = 0;
  }
}

}  // namespace Vorn::Main

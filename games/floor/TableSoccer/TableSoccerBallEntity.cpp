/*
 * Moves the ball by hand each frame along _moveDir and lets trigger contacts replace that
 * direction or score a goal. ResetBall places the ball and takes its launch direction, and the
 * game start event or the end of a relaunch clears _isStop to let it fly. A goal starts the timed
 * phases that StepRelaunch works through from OnUpdate. The manager supplies launch points,
 * directions and speed steps, and is told of each goal.
 */
#include "games/floor/TableSoccer/TableSoccerBallEntity.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/floor/TableSoccer/TableSoccerBallEntityData.h"
#include "games/floor/TableSoccer/TableSoccerGoal.h"
#include "games/floor/TableSoccer/TableSoccerManager.h"
#include "games/floor/TableSoccer/TableSoccerPillarZone.h"
#include "games/floor/TableSoccer/TableSoccerPlayerEntity.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

void TableSoccerBallEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  // The child objects are optional: a missing one leaves its pointer null, and later uses test for
  // that.
  _tfSprite = transform()->Find(spriteName);
  if (_tfSprite != nullptr) _spriteRenderer = _tfSprite->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (engine::Transform* t = transform()->Find(trailName)) _trail = t->gameObject();
  if (engine::Transform* t = transform()->Find(goalEffectName)) _goalEffect = t->gameObject();
}

void TableSoccerBallEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  Subscribe(TableSoccerManager::Context().events(), &TableSoccerBallEntity::OnGameStart);
  Subscribe(TableSoccerManager::Context().events(), &TableSoccerBallEntity::OnGameEnd);
  if (auto* data = dynamic_cast<TableSoccerBallEntityData*>(m_EntityData)) {
    playerIndex = data->playerIndex;
    _moveSpeed = _newMoveSpeed = data->moveSpeed;
    _rotateSpeed = data->rotateSpeed;
  }
  isGaming = false;
  _isReborning = false;
  _paddleBounces = _pillarBounces = _goals = 0;
  StopRelaunch();
  // The seat has to be set by now, because ResetBall asks the manager for that seat's launch point
  // and direction.
  ResetBall();
  if (TableSoccerManager* manager = TableSoccerManager::Instance()) manager->OnBallLoaded(playerIndex, this);
}

void TableSoccerBallEntity::OnHide(bool isShutdown, const std::any& userData) {
  StopRelaunch();
  isGaming = false;
  Vorn::Entity::OnHide(isShutdown, userData);
}

void TableSoccerBallEntity::SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

engine::Vector3 TableSoccerBallEntity::GetMoveVector(int seat) const {
  TableSoccerManager* manager = TableSoccerManager::Instance();
  return manager != nullptr ? manager->GetBallMoveDegree(seat) : engine::Vector3(0, 0, 0);
}

void TableSoccerBallEntity::ResetBall() {
  SetShown(_trail, false);
  SetShown(_goalEffect, false);
  if (_tfSprite != nullptr) SetShown(_tfSprite->gameObject(), true);
  TableSoccerManager* manager = TableSoccerManager::Instance();
  transform()->SetPosition(manager != nullptr ? manager->GetBallSpawnPosition(playerIndex) : engine::Vector3(0, 0, 0));
  transform()->SetRotation(engine::Quat::Identity());
  transform()->SetLocalScale({1, 1, 1});
  // The direction is taken once, from where the paddle stands at this moment. Following the paddle
  // during the relaunch wait updates the position only.
  _moveDir = GetMoveVector(playerIndex);
  _isStop = true;
  _isGoaled = false;
}

void TableSoccerBallEntity::StopRelaunch() {
  _phase = Phase::None;
  _phaseTime = 0;
  _isReborning = false;
  // The blink may have been cut off in its hidden half, so the picture is switched back on.
  if (_spriteRenderer != nullptr) _spriteRenderer->SetEnabled(true);
}

void TableSoccerBallEntity::OnGameStart(const GameStartEventArgs&) {
  isGaming = true;
  // The ball leaves in the direction its last ResetBall took; nothing is aimed again here.
  _isStop = _isGoaled = _isReborning = false;
  SetShown(_goalEffect, false);
  SetShown(_trail, true);
}

void TableSoccerBallEntity::OnGameEnd(const GameEndEventArgs&) {
  isGaming = false;
  StopRelaunch();
  _isStop = true;
  _isGoaled = _isReborning = false;
  SetShown(_goalEffect, false);
  SetShown(_trail, false);
}

void TableSoccerBallEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  // Stepped before the movement, so a ball released in this call already flies in this frame.
  if (_phase != Phase::None) StepRelaunch(elapseSeconds);
  if (!isGaming) return;
  if (!_isStop) {
    transform()->SetPosition(transform()->position() + _moveDir * (_moveSpeed * elapseSeconds));
    if (_tfSprite != nullptr) {
      // The picture lies flat: its forward axis is the table's vertical.
      const float degrees = _moveSpeed * _rotateSpeed * elapseSeconds;
      // The spin grows with the flight speed: at speed 5, _rotateSpeed 60 and a 0.02 s frame the
      // picture turns 6 degrees.
      _tfSprite->SetLocalRotation(_tfSprite->localRotation() * engine::Quat::AngleAxis(degrees, {0, 0, 1}));
    }
  }
  // The wait overrides the position with the paddle's current launch point, so the ball slides
  // along with it.
  if (_isReborning) {
    if (TableSoccerManager* manager = TableSoccerManager::Instance())
      transform()->SetPosition(manager->GetBallSpawnPosition(playerIndex));
  }
}

void TableSoccerBallEntity::StepRelaunch(float dt) {
  _phaseTime += dt;
  if (_phase == Phase::GoalPause) {
    if (_phaseTime < goalPauseTime) return;
    _phase = Phase::Reborning;
    _phaseTime = 0;
    _isReborning = true;
    // Besides placing the ball, this clears _isGoaled, so the next goal counts again. It leaves
    // _isReborning set, and the code runs on into the blink in the same frame.
    ResetBall();
    if (_tfSprite != nullptr) SetShown(_tfSprite->gameObject(), true);
  }
  if (_phase != Phase::Reborning) return;
  if (_phaseTime < rebornTime) {
    // The blink: an on/off value swung from 1 to 0 and back, 0.4 s a swing; shown while it is 1.
    const int swing = static_cast<int>(_phaseTime / blinkTime);
    const float within = _phaseTime - static_cast<float>(swing) * blinkTime;
    const bool down = swing % 2 == 0;
    // The first swing is shown for its first half, the second for its last half: at 0.1 s on, at
    // 0.3 s off, at 0.5 s (swing 1, within 0.1) off, at 0.7 s on. The ball is thus hidden from 0.2
    // to 0.6 s.
    const bool on = down ? within < blinkTime / 2 : within >= blinkTime / 2;
    if (_spriteRenderer != nullptr) _spriteRenderer->SetEnabled(on);
    return;
  }
  StopRelaunch();
  _isStop = false;
  // A speed step that came during the pause or the wait takes effect here.
  _moveSpeed = _newMoveSpeed;
  SetShown(_trail, true);
}

// The new direction replaces the old one outright; the angle of arrival plays no part. Any pending
// speed step is taken over at the same moment.
void TableSoccerBallEntity::Bounce(engine::Vector3 direction) {
  _moveDir = direction;
  _moveSpeed = _newMoveSpeed;
}

void TableSoccerBallEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  engine::GameObject* object = other->gameObject();
  if (object->CompareTag(TableSoccerPlayerEntity::playerTag)) {
    if (auto* paddle = object->GetComponent<TableSoccerPlayerEntity>()) {
      // The seat is that of the paddle hit, not of the ball: ball 1 touching paddle 3 leaves in
      // paddle 3's launch direction.
      Bounce(GetMoveVector(paddle->playerIndex));
      ++_paddleBounces;
    }
    return;
  }
  if (auto* pillar = object->GetComponent<TableSoccerPillarZone>()) {
    engine::Vector3 to{0, 0, 0};
    if (pillar->ReboundTarget != nullptr) to = pillar->ReboundTarget->position() - transform()->position();
    float length = engine::Mathf::Magnitude(to);
    // Scaled to length 1 so that the distance to the target does not change the flight speed; the
    // test avoids dividing by nearly 0.
    Bounce(length > 1e-5f ? to / length : engine::Vector3(0, 0, 0));
    ++_pillarBounces;
    return;
  }
  auto* goal = object->GetComponent<TableSoccerGoal>();
  // Until ResetBall clears the flag, a further goal trigger costs no second point.
  if (goal == nullptr || _isGoaled) return;
  _isGoaled = true;
  ++_goals;
  TableSoccerManager::Context().PlaySound(static_cast<int>(SoundID::Goal));
  // The goal's owner comes first and loses the point; the second argument is the ball's own seat.
  if (TableSoccerManager* manager = TableSoccerManager::Instance()) manager->OnGoaled(goal->PlayerIndex, playerIndex);
  // The relaunch: stopped at once in the goal, its burst shown, ball and trail hidden.
  _isStop = true;
  _isReborning = false;
  SetShown(_goalEffect, true);
  if (_tfSprite != nullptr) SetShown(_tfSprite->gameObject(), false);
  SetShown(_trail, false);
  _phase = Phase::GoalPause;
  _phaseTime = 0;
}

}  // namespace Vorn::Main

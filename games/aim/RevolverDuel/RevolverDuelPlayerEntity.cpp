/*
 * Moves one cowboy around the ring and handles its shots, buffs and death. OnShow reads the seat
 * data and registers with the manager; game events then switch walking on and off, and buff events
 * change speed and computer settings. The sign of _curMoveSpeed is the walking direction, which
 * contacts flip and buffs preserve. OnHit takes the cowboy out and reports to the manager, while
 * ResetPlayer brings the same entity back for another round.
 */
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"

#include <cmath>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/aim/RevolverDuel/RevolverDuelAI.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelObstacleEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelSprite.h"
#include "games/aim/RevolverDuel/RevolverDuelTemplates.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

namespace {
const engine::Vector3 kOrigin{0, 0, 0};
}  // namespace

void RevolverDuelPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
  _collider = gameObject()->GetComponent<engine::Collider>();
  transShootPoint = transform()->Find("ShootPoint");
  if (engine::Transform* ring = transform()->Find(seatRingName))
    _seatRing = ring->gameObject()->GetComponent<engine::LineRenderer>();
}

// Without seat data or a running manager the cowboy stays unregistered and subscribes to nothing.
void RevolverDuelPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<RevolverDuelPlayerEntityData*>(m_EntityData);
  RevolverDuelManager* manager = RevolverDuelManager::Instance();
  if (data == nullptr || manager == nullptr) return;
  data_ = data;

  if (_collider != nullptr) _collider->SetEnabled(true);
  // Reset here as well as in ResetPlayer, since a reused entity may have died in its last life.
  isDie = false;
  _defaultMoveSpeed = manager->tuning().playerMoveSpeed;
  _radius = manager->tuning().playerRadius;
  playerIndex = data_->playerIndex;
  teamIndex = data_->playerTeamIndex;
  aiType = static_cast<GameAIType>(data_->aiType);
  manager->OnPlayerLoaded(playerIndex, this);
  if (_seatRing != nullptr) {
    engine::Color seat = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
    _seatRing->SetColors(seat, seat);
  }

  // Type 0 is a human seat and gets no computer player. Attaching happens before SetGamingState
  // below, which passes the check time and angle on to it.
  if (data_->aiType >= 1 && data_->aiType <= 4) {
    _ai = ComputerSeat::Attach<RevolverDuelAI>(gameObject());
    _ai->OnInit(aiType, this);
  }

  _curMoveSpeed = _defaultMoveSpeed;
  SetSortingOrder(2);
  if (_skeletonAnimation != nullptr) {
    _skeletonAnimation->SetSkin("cowboy" + std::to_string(playerIndex));
    // The stand-in art draws the skin as the body's sprite.
    RevolverDuelSprite::Set(_skeletonAnimation->gameObject()->GetComponent<engine::SpriteRenderer>(),
                            "cowboy" + std::to_string(playerIndex));
    _skeletonAnimation->SetAnimation(0, "idle", true);
  }
  _angle = data_->startAngle;
  SetGamingState(false);
  // A step of 0 places the cowboy at its start angle, facing the centre, without moving it on.
  CircleMove(kOrigin, _radius, 0);

  Subscribe(RevolverDuelManager::Context().events(), &RevolverDuelPlayerEntity::OnGameStart);
  Subscribe(RevolverDuelManager::Context().events(), &RevolverDuelPlayerEntity::OnGameEnd);
  Subscribe(RevolverDuelManager::Context().events(), &RevolverDuelPlayerEntity::OnBuffChange);
}

void RevolverDuelPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  // The computer player belongs to this showing only; the next OnShow attaches one again if the
  // seat needs it.
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

void RevolverDuelPlayerEntity::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }
void RevolverDuelPlayerEntity::OnGameEnd(const GameEndEventArgs&) { SetGamingState(false); }

void RevolverDuelPlayerEntity::OnBuffChange(const RevolverDuelBuffChangeEventArgs& change) {
  // The event goes to all cowboys, so each picks out its own seat.
  if (change.playerIndex != playerIndex) return;
  auto type = static_cast<RevolverDuelBuffType>(change.buffType);
  if (change.isActive) {
    AddBuff(type);
  } else {
    RemoveBuff(type);
  }
}

// Used for start, end and reset. An Extra computer player gets its normal check time and angle
// back each time, which removes what a buff had changed, and is told afterwards through
// OnStartGame.
void RevolverDuelPlayerEntity::SetGamingState(bool gamingState) {
  isGaming = gamingState;
  if (_ai == nullptr) return;
  if (_ai->aiType == GameAIType::Extra) {
    if (RevolverDuelManager* manager = RevolverDuelManager::Instance()) {
      _ai->SetExtraAICheckTime(manager->tuning().extraAICheckTime);
      _ai->SetCheckAngle(manager->tuning().minCheckAngle);
    }
  }
  _ai->OnStartGame();
}

// Places the cowboy on the circle and only then advances the angle, so a step shows at the next
// call. With radius 10 and an angle of -45 degrees it stands at about x 7.07, z -7.07. The speed
// argument is a step in radians, already multiplied by the frame time.
void RevolverDuelPlayerEntity::CircleMove(engine::Vector3 center, float radius, float speed) {
  engine::Vector3 position = center + engine::Vector3(radius * std::cos(_angle), 0, radius * std::sin(_angle));
  transform()->SetPosition(position);
  transform()->LookAt(center);
  _angle += speed;
}

void RevolverDuelPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  // OnTriggerStay counts contacts since the last update. With two or more, a cowboy wedged between
  // others stands still for this frame; the count then starts over.
  if (isGaming && !isDie && collisionTime <= 1) CircleMove(kOrigin, _radius, _curMoveSpeed * elapseSeconds);
  collisionTime = 0;
}

void RevolverDuelPlayerEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  engine::GameObject* go = other->gameObject();
  if (go->GetComponentInParent<RevolverDuelObstacleEntity>() != nullptr ||
      go->GetComponentInParent<RevolverDuelPlayerEntity>() != nullptr) {
    // Turns round at cover and at other cowboys. Other triggers, such as bullets, don't affect the
    // direction.
    _curMoveSpeed = -_curMoveSpeed;
  }
}

// Keeps touching cowboys from walking on into each other after the first turn. Only the first two
// contacts since the last update can change the direction.
void RevolverDuelPlayerEntity::OnTriggerStay(engine::Collider* other) {
  if (other == nullptr) return;
  auto* cowboy = other->gameObject()->GetComponentInParent<RevolverDuelPlayerEntity>();
  if (cowboy == nullptr || cowboy == this) return;
  if (collisionTime <= 1) {
    engine::Vector3 self = transform()->position();
    engine::Vector3 them = cowboy->transform()->position();
    float v = _curMoveSpeed;
    bool turn;
    // For positive x a positive speed raises z. At z 1 with speed 0.5 and the other at z 3, the
    // cowboy is closing in and turns to -0.5; at speed -0.5 it is already leaving.
    if (them.x > 0 && self.x > 0) {
      turn = (them.z > self.z && v > 0) || (them.z < self.z && v < 0);
    } else if (them.x < 0 && self.x < 0) {
      // For negative x the same speed lowers z, so the signs swap.
      turn = (them.z > self.z && v < 0) || (them.z < self.z && v > 0);
    } else {
      turn = (v < 0 && self.z < 0) || (v > 0 && self.z > 0);
    }
    if (turn) _curMoveSpeed = -v;
  }
  collisionTime += 1;
}

void RevolverDuelPlayerEntity::OnShoot() {
  RevolverDuelManager::Context().PlaySound(static_cast<int>(SoundID::Revolver));
  // Alternates two clips so that consecutive shots don't repeat the same one; idle is queued
  // behind.
  hitAnimation = hitAnimation == "hit" ? "hit2" : "hit";
  if (_skeletonAnimation != nullptr) {
    _skeletonAnimation->SetAnimation(0, hitAnimation, false);
    _skeletonAnimation->AddAnimation(0, "idle", true, 0.4f);
  }
}

// Falls back to the cowboy's own position when the template has no ShootPoint child.
engine::Vector3 RevolverDuelPlayerEntity::GetShootPoint() const {
  return transShootPoint != nullptr ? transShootPoint->position() : transform()->position();
}

void RevolverDuelPlayerEntity::OnHit(int attackPlayerIndex) {
  RevolverDuelManager* manager = RevolverDuelManager::Instance();
  // Ignores hits after death, so the second bullet of a pair can't report the same cowboy twice.
  if (manager == nullptr || !manager->IsGaming() || isDie) return;
  if (_ai != nullptr) _ai->SetEnabled(false);
  // Set before the manager is told, because that call may end the match and anything it triggers
  // must find this cowboy dead.
  isDie = true;
  if (_collider != nullptr) _collider->SetEnabled(false);
  manager->OnPlayerHide(playerIndex, attackPlayerIndex);
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetAnimation(0, "die", false);
  // Draws the body at order 1, beneath the living at 2.
  SetSortingOrder(1);
  EntityExtension::ShowEffect(entityManager(), RevolverDuelTemplates::bloodEffectName, transform()->position(),
                              transform()->rotation(), false);
}

// Reverses OnHit for a cowboy kept from the last round. Speed returns to its default and positive
// direction, which also drops a boots bonus, and walking waits for the next start event.
void RevolverDuelPlayerEntity::ResetPlayer() {
  isDie = false;
  if (_ai != nullptr) _ai->SetEnabled(true);
  if (_collider != nullptr) _collider->SetEnabled(true);
  _curMoveSpeed = _defaultMoveSpeed;
  if (data_ != nullptr) _angle = data_->startAngle;
  CircleMove(kOrigin, _radius, 0);
  SetGamingState(false);
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetAnimation(0, "idle", true);
  SetSortingOrder(2);
}

void RevolverDuelPlayerEntity::SetSortingOrder(int order) {
  if (_skeletonAnimation == nullptr) return;
  _skeletonAnimation->SetSortingOrder(order);
  if (auto* body = _skeletonAnimation->gameObject()->GetComponent<engine::SpriteRenderer>()) body->sortingOrder = order;
}

void RevolverDuelPlayerEntity::AddBuff(RevolverDuelBuffType buffType) {
  RevolverDuelManager* manager = RevolverDuelManager::Instance();
  // Only Extra computer players have settings that follow buffs; for the others and for humans,
  // boots are the one buff with an effect here.
  bool extra = _ai != nullptr && _ai->aiType == GameAIType::Extra && manager != nullptr;
  switch (buffType) {
    case RevolverDuelBuffType::cowboyBoots:
      // Computed from the default speed, so a repeat does not add up, and the direction is kept:
      // with a default of 1, a speed of -1 becomes -2 and stays there.
      _curMoveSpeed = _curMoveSpeed > 0 ? _defaultMoveSpeed * 2 : _defaultMoveSpeed * -2;
      if (extra) _ai->SetCheckAngle(manager->tuning().maxCheckAngle);
      break;
    case RevolverDuelBuffType::unlimitedBullet:
      if (extra) _ai->SetExtraAICheckTime(manager->tuning().extraAICheckBuffTime);
      break;
    case RevolverDuelBuffType::doubleBullet:
      if (extra) _ai->SetCheckAngle(manager->tuning().maxCheckAngle);
      break;
  }
}

// Mirrors AddBuff when the buff runs out or the match ends.
void RevolverDuelPlayerEntity::RemoveBuff(RevolverDuelBuffType buffType) {
  RevolverDuelManager* manager = RevolverDuelManager::Instance();
  bool extra = _ai != nullptr && _ai->aiType == GameAIType::Extra && manager != nullptr;
  switch (buffType) {
    case RevolverDuelBuffType::cowboyBoots:
      // Keeps the direction the cowboy has now, which may differ from the one it had when the buff
      // began.
      _curMoveSpeed = _curMoveSpeed > 0 ? _defaultMoveSpeed : -_defaultMoveSpeed;
      if (extra) _ai->SetCheckAngle(manager->tuning().minCheckAngle);
      break;
    case RevolverDuelBuffType::unlimitedBullet:
      if (extra) _ai->SetExtraAICheckTime(manager->tuning().extraAICheckTime);
      break;
    case RevolverDuelBuffType::doubleBullet:
      if (extra) _ai->SetCheckAngle(manager->tuning().minCheckAngle);
      break;
  }
}

}  // namespace Vorn::Main

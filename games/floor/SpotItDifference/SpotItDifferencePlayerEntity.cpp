/*
 * Moves one seat's figure through a match: shown at its start pose, walking while play runs,
 * halted and put back between rounds, and at last dying and shrinking away. Three flags decide
 * whether it may walk: isGaming follows the game start and end events, _isStop is set by Stop and
 * cleared by Resume, and isDeath lasts until ResetPlayer. OnUpdate then turns moveSpeed and the
 * figure's facing into steps.
 */
#include "games/floor/SpotItDifference/SpotItDifferencePlayerEntity.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/VornString.h"
#include "games/floor/SpotItDifference/SpotItDifferenceAI.h"
#include "games/floor/SpotItDifference/SpotItDifferenceManager.h"
#include "games/floor/SpotItDifference/SpotItDifferencePlayerEntityData.h"
#include "games/floor/SpotItDifference/SpotItDifferenceTemplates.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

void SpotItDifferencePlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
  if (SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance())
    moveSpeedScale = manager->playerMoveSpeedScale();
}

void SpotItDifferencePlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<SpotItDifferencePlayerEntityData*>(m_EntityData);
  SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance();
  if (data == nullptr || manager == nullptr) return;
  playerIndex = data->playerIndex;
  teamIndex = data->playerTeamIndex;
  _initPosition = data->Position();
  _initRotation = data->Rotation();
  _gameAIType = data->aiType;
  // A pooled object keeps the speed of the manager it was made for; take the running one's.
  moveSpeedScale = manager->playerMoveSpeedScale();
  // These three levels bring a computer player of their own. It is attached before ResetPlayer
  // runs, which switches it off until play starts.
  if (_gameAIType == GameAIType::Easy || _gameAIType == GameAIType::Medium || _gameAIType == GameAIType::Hard)
    AttachAI(_gameAIType);
  manager->OnPlayerLoaded(playerIndex, this);
  // Seat 2 wears "hero2"; the same name picks both the skeleton's skin and the sprite in the
  // atlas.
  const std::string skin = VornString::Format("hero{0}", playerIndex);
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetSkin(skin);
  // The stand-in skeleton draws through its sprite: the seat's own picture.
  if (auto* sprite =
          _skeletonAnimation != nullptr ? _skeletonAnimation->GetComponent<engine::SpriteRenderer>() : nullptr)
    sprite->SetSprite(SpotItDifferenceTemplates::atlasName, skin);
  ResetPlayer();
  // The events are taken up after the reset, so its isGaming = false cannot overwrite a start.
  Subscribe(SpotItDifferenceManager::Context().events(), &SpotItDifferencePlayerEntity::OnGameStart);
  Subscribe(SpotItDifferenceManager::Context().events(), &SpotItDifferencePlayerEntity::OnGameEnd);
}

void SpotItDifferencePlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  // The computer player belongs to one showing of the figure; the next OnShow attaches one again
  // if its seat data asks for it.
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

SpotItDifferenceAI* SpotItDifferencePlayerEntity::AttachAI(GameAIType level) {
  _ai = ComputerSeat::Attach<SpotItDifferenceAI>(gameObject());
  _ai->InitAI(this, level);
  return _ai;
}

// Undoes what a round did to the figure: its place, the scale left by a shrinking, and the
// velocity from pushes, which would otherwise carry it off its start.
void SpotItDifferencePlayerEntity::ToStart() {
  transform()->SetPosition(_initPosition);
  transform()->SetRotation(_initRotation);
  transform()->SetLocalScale({1, 1, 1});
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

void SpotItDifferencePlayerEntity::Play(const char* animation) {
  // A skeleton without the animation keeps playing what it has.
  if (_skeletonAnimation != nullptr && _skeletonAnimation->HasAnimation(animation))
    _skeletonAnimation->SetAnimation(0, animation, true);
}

void SpotItDifferencePlayerEntity::SetBodyActive(bool active) {
  for (engine::Collider* collider : gameObject()->GetComponents<engine::Collider>()) collider->SetEnabled(active);
}

void SpotItDifferencePlayerEntity::ResetPlayer() {
  ToStart();
  isDeath = false;
  isGaming = false;
  _isStop = false;
  moveSpeed = 0;
  _checkTime = 0;
  // A time far in the past, so that a figure nobody has bumped yet does not look recently bumped.
  playerColliderTime = -100;
  // A shrinking of the last match does not reach into this one.
  _disappearTime = 0;
  SetBodyActive(true);
  Play("idle");
  collisionTargetList.clear();
  if (_ai != nullptr) _ai->UpdateAI(false);
}

void SpotItDifferencePlayerEntity::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }

void SpotItDifferencePlayerEntity::OnGameEnd(const GameEndEventArgs&) {
  SetGamingState(false);
  if (_ai != nullptr) _ai->OnGameEnd();
}

void SpotItDifferencePlayerEntity::SetGamingState(bool active) {
  isGaming = active;
  if (_ai != nullptr) _ai->UpdateAI(active);
}

void SpotItDifferencePlayerEntity::Stop() {
  // isGaming and moveSpeed stay as they are; this flag alone keeps OnUpdate from moving the
  // figure.
  _isStop = true;
  if (_ai != nullptr) _ai->UpdateAI(false);
}

void SpotItDifferencePlayerEntity::Resume() {
  // A figure that is out stays where it fell when the others return to their start; it takes
  // ResetPlayer to revive it.
  if (isDeath) return;
  ToStart();
  _isStop = false;
  collisionTargetList.clear();
  _checkTime = 0;
  if (_ai != nullptr) _ai->UpdateAI(true);
}

void SpotItDifferencePlayerEntity::Die() {
  isDeath = true;
  moveSpeed = 0;
  Play("die");
}

void SpotItDifferencePlayerEntity::Disappear(float time) {
  // Without a positive time the figure is gone at once. Otherwise OnUpdate does the shrinking, and
  // the colliders stay on until its last step.
  if (!(time > 0)) {
    transform()->SetLocalScale({0, 0, 0});
    SetBodyActive(false);
    return;
  }
  _disappearTime = time;
  _disappearLeft = time;
}

void SpotItDifferencePlayerEntity::Bumped(SpotItDifferencePlayerEntity* other, bool entering) {
  if (other == nullptr || other == this) return;
  // The time is noted only on a computer seat touched by a human seat; the computer player below
  // is told of a touch by either kind.
  if (_gameAIType != GameAIType::NotAI && other->gameAIType() == GameAIType::NotAI)
    playerColliderTime = SpotItDifferenceManager::Now();
  if (_ai != nullptr) _ai->OnContact(entering);
}

void SpotItDifferencePlayerEntity::OnCollisionEnter(const engine::Collision& collision) {
  // A collider may sit on a child object, so the body's object is preferred: the root carries the
  // tag and this entity.
  engine::GameObject* other =
      collision.rigidbody != nullptr ? collision.rigidbody->gameObject() : collision.gameObject();
  if (other == nullptr || !other->CompareTag(playerTag)) return;
  Bumped(other->GetComponent<SpotItDifferencePlayerEntity>(), true);
}

void SpotItDifferencePlayerEntity::OnCollisionStay(const engine::Collision& collision) {
  engine::GameObject* other =
      collision.rigidbody != nullptr ? collision.rigidbody->gameObject() : collision.gameObject();
  if (other == nullptr || !other->CompareTag(playerTag)) return;
  // A lasting contact is passed on as not new and leaves playerColliderTime at the moment the
  // contact began.
  if (_ai != nullptr) _ai->OnContact(false);
}

void SpotItDifferencePlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  // Stands ahead of the walking checks, so a dead or stopped figure shrinks too: 0.2 s into a time
  // of 0.5 s its scale is 0.3 / 0.5 = 0.6.
  if (_disappearTime > 0) {
    _disappearLeft = std::max(_disappearLeft - elapseSeconds, 0.0f);
    const float s = _disappearLeft / _disappearTime;
    transform()->SetLocalScale({s, s, s});
    if (_disappearLeft <= 0) {
      _disappearTime = 0;
      SetBodyActive(false);
    }
  }
  // The computer player steers first, so the figure moves as steered in this frame.
  if (_ai != nullptr) _ai->Step(elapseSeconds);
  // Standing still also halts the sampling below; _checkTime keeps its count until the figure
  // walks on.
  if (!isGaming || isDeath || _isStop || moveSpeed == 0) return;
  // With moveSpeed 1, a scale of 1.5 and a frame of 0.02 s, the step is 0.03 units.
  transform()->SetPosition(transform()->position() +
                           transform()->forward() * (moveSpeed * moveSpeedScale * elapseSeconds));
  if (_gameAIType != GameAIType::NotAI) return;
  _checkTime += elapseSeconds;
  // With frames of 0.16 s the second brings the count to 0.32 and takes a sample. The count
  // restarts at 0 and drops the rest, so samples are at least 0.3 s apart.
  if (_checkTime >= checkInterval) {
    _checkTime = 0;
    if (SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance())
      manager->IsTargetPic(transform()->position(), collisionTargetList);
  }
}

}  // namespace Vorn::Main

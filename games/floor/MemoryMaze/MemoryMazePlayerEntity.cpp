/*
 * Runs one runner from show to hide. OnShow copies the seat's data, registers with the manager and
 * subscribes to the match's start and end, which switch isGaming for the runner and its computer
 * runner. Each update first advances the fall, blink and shrink timers, then steps the computer
 * runner, and last moves the transform if play runs and the runner is neither dead nor stopped.
 * Die starts a fall and StepFall finishes it by putting the runner back on the start pose OnShow
 * stored.
 */
#include "games/floor/MemoryMaze/MemoryMazePlayerEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/VornString.h"
#include "games/floor/MemoryMaze/MemoryMazeAI.h"
#include "games/floor/MemoryMaze/MemoryMazeManager.h"
#include "games/floor/MemoryMaze/MemoryMazePlayerEntityData.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

void MemoryMazePlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
  if (_skeletonAnimation != nullptr) _meshRenderer = _skeletonAnimation->GetComponent<engine::SpriteRenderer>();
}

void MemoryMazePlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<MemoryMazePlayerEntityData*>(m_EntityData);
  MemoryMazeManager* manager = MemoryMazeManager::Instance();
  if (data == nullptr || manager == nullptr) return;
  playerIndex = data->playerIndex;
  teamIndex = data->playerTeamIndex;
  _initPosition = data->Position();
  _initRotation = data->Rotation();
  moveSpeedScale = data->playerMoveSpeedScale;
  aitype = data->aiType;
  isGaming = false;
  // Attached before the manager is told of this runner, so OnPlayerLoaded already finds ai() set
  // on a seat of these three levels.
  if (aitype == GameAIType::Easy || aitype == GameAIType::Medium || aitype == GameAIType::Hard) AttachRunner(aitype);
  manager->OnPlayerLoaded(playerIndex, this);
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetSkin(VornString::Format("hero{0}", playerIndex));
  if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(_meshRenderer))
    sprite->SetSprite(MemoryMazeManager::atlasName, "hero" + std::to_string(playerIndex));
  // Comes after the start pose is stored, since it places the runner there, and leaves isGaming
  // false until the start event.
  ResetPlayer();
  Subscribe(MemoryMazeManager::Context().events(), &MemoryMazePlayerEntity::OnGameStart);
  Subscribe(MemoryMazeManager::Context().events(), &MemoryMazePlayerEntity::OnGameEnd);
}

void MemoryMazePlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

MemoryMazeAI* MemoryMazePlayerEntity::AttachRunner(GameAIType level) {
  _ai = ComputerSeat::Attach<MemoryMazeAI>(gameObject());
  _ai->InitAI(this, level);
  return _ai;
}

void MemoryMazePlayerEntity::ToStart() {
  transform()->SetPosition(_initPosition);
  transform()->SetRotation(_initRotation);
  // Falling and disappearing both leave the scale shrunk, so the start pose includes full size.
  // The body's speeds go too, or an old push would carry the runner on from its corner.
  transform()->SetLocalScale({1, 1, 1});
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

void MemoryMazePlayerEntity::Play(const char* animation) {
  if (_skeletonAnimation != nullptr && _skeletonAnimation->HasAnimation(animation))
    _skeletonAnimation->SetAnimation(0, animation, true);
}

void MemoryMazePlayerEntity::ResetPlayer() {
  deathCount = 0;
  collisionPlayerDeath = false;
  _collisionPlayer = nullptr;
  _collisionPlayerTime = -100;
  ToStart();
  isDeath = false;
  isGaming = false;
  _isStop = false;
  moveSpeed = 0;
  // A fall of the last match does not reach into this one.
  _fallTime = -1;
  _blinkTime = -1;
  // Ends a disappearance still running; otherwise OnUpdate would go on shrinking the runner just
  // restored to full size.
  _disappearTime = 0;
  if (_meshRenderer != nullptr) _meshRenderer->SetEnabled(true);
  Play("idle");
}

void MemoryMazePlayerEntity::OnGameStart(const GameStartEventArgs&) {
  if (_ai != nullptr) _ai->ResetAI();
  SetGamingState(true);
}

void MemoryMazePlayerEntity::OnGameEnd(const GameEndEventArgs&) {
  SetGamingState(false);
  if (_ai != nullptr) _ai->OnGameEnd();
}

void MemoryMazePlayerEntity::SetGamingState(bool active) {
  isGaming = active;
  if (_ai != nullptr) _ai->isGaming = active;
}

// Holds the runner while its isGaming stays as it was, so Resume need only lift _isStop for a
// stick-driven runner.
void MemoryMazePlayerEntity::Stop() {
  _isStop = true;
  if (_ai != nullptr) _ai->isGaming = false;
}

void MemoryMazePlayerEntity::Resume() {
  if (isDeath) return;
  ToStart();
  _isStop = false;
  if (_ai != nullptr) _ai->isGaming = true;
}

void MemoryMazePlayerEntity::Die() {
  if (isDeath) return;
  isDeath = true;
  Play("die");
  _fallTime = 0;
  // A fall during the respawn's blinking ends the blinking, and the figure is switched on in case
  // it was in a hidden phase.
  _blinkTime = -1;
  if (_meshRenderer != nullptr) _meshRenderer->SetEnabled(true);
  if (_ai != nullptr) _ai->OnDied();
  // Bumped at 12.0 s, a fall at 12.5 s credits the other runner and one at 13.0 s does not. The
  // flag goes on the bumper, not on the fallen runner.
  if (_collisionPlayer != nullptr && MemoryMazeManager::Now() - _collisionPlayerTime < bumpCredit)
    _collisionPlayer->collisionPlayerDeath = true;
  deathCount += 1;
  if (engine::Trace::enabled()) {
    const engine::Vector3 p = transform()->position();
    engine::Trace::Emit(
        "maze_fall",
        {{"seat", playerIndex}, {"falls", deathCount}, {"x", p.x}, {"z", p.z}, {"bumped", collisionPlayerDeath}});
  }
}

void MemoryMazePlayerEntity::Disappear(float time) {
  // Written as a negation so that NaN also lands here; the division in OnUpdate then sees a length
  // above zero.
  if (!(time > 0)) {
    transform()->SetLocalScale({0, 0, 0});
    return;
  }
  _disappearTime = time;
  _disappearLeft = time;
}

void MemoryMazePlayerEntity::Bumped(MemoryMazePlayerEntity* other) {
  if (other == nullptr || other == this) return;
  // A computer runner's bump is not recorded and leaves an earlier human bump in force.
  if (other->aitype == GameAIType::NotAI) {
    _collisionPlayerTime = MemoryMazeManager::Now();
    _collisionPlayer = other;
  }
  if (_ai != nullptr) _ai->OnBump();
}

void MemoryMazePlayerEntity::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other =
      collision.rigidbody != nullptr ? collision.rigidbody->gameObject() : collision.gameObject();
  if (other == nullptr || !other->CompareTag(playerTag)) return;
  Bumped(other->GetComponent<MemoryMazePlayerEntity>());
}

bool MemoryMazePlayerEntity::figureShown() const { return _meshRenderer == nullptr || _meshRenderer->enabled(); }

void MemoryMazePlayerEntity::StepFall(float dt) {
  if (_fallTime >= 0) {
    _fallTime += dt;
    // Tested before the sinking, so a long frame past both bounds respawns instead of giving a
    // negative scale.
    if (_fallTime >= fallWait + fallSink) {
      _fallTime = -1;
      ToStart();
      isDeath = false;
      _isStop = false;
      Play("idle");
      _blinkTime = 0;
      engine::Trace::Emit("maze_respawn", {{"seat", playerIndex}});
      if (_ai != nullptr) _ai->OnReborn();
    } else if (_fallTime >= fallWait) {
      // At 0.75 s this is 1 - 0.25 / 0.5 = 0.5, half size.
      float s = 1 - (_fallTime - fallWait) / fallSink;
      transform()->SetLocalScale({s, s, s});
    }
  }
  if (_blinkTime >= 0) {
    _blinkTime += dt;
    bool shown = true;
    if (_blinkTime >= blinkTime * blinkLoops) {
      _blinkTime = -1;
    } else {
      // A value tweened from 1 to 0 and back, once per loop; the figure shows while it rounds to 1.
      int loop = static_cast<int>(_blinkTime / blinkTime);
      float u = _blinkTime / blinkTime - static_cast<float>(loop);
      // Even loops start shown and odd ones start hidden: with 0.2 s loops the figure shows until
      // 0.1 s, is gone until 0.3 s and shows again until 0.5 s.
      shown = loop % 2 == 0 ? u < 0.5f : u >= 0.5f;
    }
    if (_meshRenderer != nullptr) _meshRenderer->SetEnabled(shown);
  }
}

void MemoryMazePlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  StepFall(elapseSeconds);
  if (_disappearTime > 0) {
    _disappearLeft = std::max(_disappearLeft - elapseSeconds, 0.0f);
    // Two seconds asked and 0.5 s gone gives 1.5 / 2 = 0.75. Running after StepFall, this scale
    // wins over the sinking's.
    const float s = _disappearLeft / _disappearTime;
    transform()->SetLocalScale({s, s, s});
    if (_disappearLeft <= 0) _disappearTime = 0;
  }
  if (_ai != nullptr) _ai->Step(elapseSeconds);
  if (!isGaming || isDeath || _isStop || moveSpeed == 0) return;
  transform()->SetPosition(transform()->position() +
                           transform()->forward() * (moveSpeed * moveSpeedScale * elapseSeconds));
}

}  // namespace Vorn::Main

/*
 * Carries a hero through a match: OnShow clears its state and hands it, with its steering if it
 * has one, to the manager, and OnUpdate moves it on. A monster's trigger marks it out, switches
 * its collider off and starts the death flight, which OnUpdate carries and ends by the clock. From
 * then on isDeath stays set until ResetPlayer or the next OnShow. Collisions with other heroes
 * only leave a time stamp on computer heroes.
 */
#include "games/arena/MonsterRush/MonsterRushPlayerEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "games/arena/MonsterRush/MonsterRushAI.h"
#include "games/arena/MonsterRush/MonsterRushManager.h"
#include "games/arena/MonsterRush/MonsterRushMonsterEntity.h"
#include "games/arena/MonsterRush/MonsterRushPlayerEntityData.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

void MonsterRushPlayerEntity::OnInit(const std::any& userData) {
  ArenaHero::OnInit(userData);
  _rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
  MonsterRushManager* manager = MonsterRushManager::Instance();
  InitHero(gameObject()->GetComponent<engine::Collider>(),
           manager != nullptr ? manager->tuning().playerMoveSpeedScale : moveSpeedScale);
}

void MonsterRushPlayerEntity::OnShow(const std::any& userData) {
  ArenaHero::OnShow(userData);
  const auto* data = dynamic_cast<const MonsterRushPlayerEntityData*>(m_EntityData);
  MonsterRushManager* manager = MonsterRushManager::Instance();
  // With other show data or no manager the hero is not registered, and the resets below do not
  // run.
  if (data == nullptr || manager == nullptr) return;
  ShowHero(*data, MonsterRushManager::atlasName, idleAnimation);
  // ai() is null for a seat without a MonsterRushAI, so only heroes steered by one are added here.
  if (MonsterRushAI* steering = ai()) manager->AddAI(steering);
  isDeath = false;
  _isDeathAnimation = false;
  collisionPlayerTime = 0;
  if (_collider != nullptr) _collider->SetEnabled(true);
  ClearRigbodyVelocity();
  manager->OnPlayerLoaded(playerIndex, this);
}

// The level and seat are set before the steering is returned, so the caller gets one that is ready
// to use.
ArenaSteering* MonsterRushPlayerEntity::AttachSteering(GameAIType level) {
  auto* ai = ComputerSeat::Attach<MonsterRushAI>(gameObject());
  ai->InitAI(level, playerIndex);
  return ai;
}

MonsterRushAI* MonsterRushPlayerEntity::ai() const { return dynamic_cast<MonsterRushAI*>(_ai); }

void MonsterRushPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ArenaHero::OnUpdate(elapseSeconds, realElapseSeconds);
  MoveForward(elapseSeconds);
  if (!_isDeathAnimation) return;
  // The direction is fixed at the touch. At 5 units a second for 1.5 seconds the flight covers
  // about 7.5 units, more than the 5 between the default walls.
  transform()->Translate(_deathFlyRotate * (_deathFlySpeed * elapseSeconds), true);
  _tempDeathTime += elapseSeconds;
  if (_tempDeathTime >= _deathTime) StopDeathAnimation();
}

void MonsterRushPlayerEntity::OnTriggerEnter(engine::Collider* other) {
  MonsterRushManager* manager = MonsterRushManager::Instance();
  // isDeath makes the first touch the only one that counts, so a second monster cannot report the
  // same hero out again.
  if (other == nullptr || manager == nullptr || !manager->IsGaming() || isDeath) return;
  auto* monster = other->gameObject()->GetComponentInParent<MonsterRushMonsterEntity>();
  if (monster == nullptr) return;
  isDeath = true;
  if (_collider != nullptr) _collider->SetEnabled(false);
  // Kept as a value, so the flight goes on the same way whatever the monster does next.
  _deathFlyRotate = monster->transform()->forward();
  MonsterRushManager::Context().PlaySound(static_cast<int>(SoundID::Hit));
  DoDeathAnimation();
  // Told last, when isDeath, the collider and the flight are already set.
  manager->PlayerDie(playerIndex);
}

void MonsterRushPlayerEntity::OnCollisionEnter(const engine::Collision& collision) {
  MonsterRushManager* manager = MonsterRushManager::Instance();
  // Only a computer hero goes on from here, and only a human hero's bump sets its time.
  if (gameAIType() == GameAIType::NotAI || manager == nullptr || !manager->IsGaming() || isDeath) return;
  engine::GameObject* other = collision.gameObject();
  auto* hero = other != nullptr ? other->GetComponentInParent<MonsterRushPlayerEntity>() : nullptr;
  if (hero != nullptr && hero != this && hero->gameAIType() == GameAIType::NotAI) {
    collisionPlayerTime = MonsterRushManager::Now();
  }
}

void MonsterRushPlayerEntity::DoDeathAnimation() {
  _isDeathAnimation = true;
  _tempDeathTime = 0;
  PlayLoop(dieAnimation);
}

// Ends the flight only: isDeath stays set and the collider stays off.
void MonsterRushPlayerEntity::StopDeathAnimation() {
  _isDeathAnimation = false;
  PlayLoop(deadAnimation);
}

void MonsterRushPlayerEntity::ResetPlayer() {
  isDeath = false;
  SetGamingState(false);
  moveSpeed = 0;
  _isDeathAnimation = false;
  collisionPlayerTime = 0;
  if (_collider != nullptr) _collider->SetEnabled(true);
  if (m_EntityData != nullptr) {
    transform()->SetPosition(m_EntityData->Position());
    transform()->SetRotation(m_EntityData->Rotation());
  }
  PlayLoop(idleAnimation);
  // A push left over from the last match would otherwise carry the hero off its seat point.
  ClearRigbodyVelocity();
}

void MonsterRushPlayerEntity::ClearRigbodyVelocity() {
  if (_rigidbody == nullptr) return;
  _rigidbody->SetVelocity({0, 0, 0});
  _rigidbody->SetAngularVelocity({0, 0, 0});
}

}  // namespace Vorn::Main

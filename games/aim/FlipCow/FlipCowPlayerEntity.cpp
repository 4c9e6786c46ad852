/*
 * Runs one cow from show to hide. OnInit looks up the child parts once, OnShow takes the seat from
 * the show data, and InitPlayer sets what depends on it and subscribes to the match events. Those
 * events go through SetGamingState, which frees or freezes the body and opens or closes AddFore
 * together. A kick combines _dir and _force, whose signs come from the seat; wall hits negate _dir
 * and ResetGame restores it.
 */
#include "games/aim/FlipCow/FlipCowPlayerEntity.h"

#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/aim/FlipCow/FlipCowAI.h"
#include "games/aim/FlipCow/FlipCowManager.h"
#include "games/aim/FlipCow/FlipCowPlayerEntityData.h"
#include "games/aim/FlipCow/FlipCowPlayerTrigger.h"
#include "games/aim/FlipCow/FlipCowSprite.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

void FlipCowPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  if (engine::Transform* hat = transform()->Find(hatName)) _hat = hat->gameObject();
  _flipCowPlayerTrigger = gameObject()->GetComponentInChildren<FlipCowPlayerTrigger>(true);
  _skeletonAnimator = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
}

engine::Rigidbody2D* FlipCowPlayerEntity::Rig() {
  if (_rig == nullptr) _rig = gameObject()->GetComponent<engine::Rigidbody2D>();
  return _rig;
}

engine::Vector3 FlipCowPlayerEntity::Pos() const { return transform()->position(); }

bool FlipCowPlayerEntity::hatShown() const { return _hat != nullptr && _hat->activeSelf(); }

void FlipCowPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // With show data of another type the cow keeps its former seat and InitPlayer is skipped, so it
  // does not join the manager.
  _playerCacheData = dynamic_cast<FlipCowPlayerEntityData*>(m_EntityData);
  if (_playerCacheData == nullptr) return;
  playerIndex = _playerCacheData->playerIndex;
  InitPlayer();
}

// Needs playerIndex and _playerCacheData from OnShow: the skin, the gravity and the signs of the
// kick are derived from the seat.
void FlipCowPlayerEntity::InitPlayer() {
  FlipCowManager* manager = FlipCowManager::Instance();
  _aiType = _playerCacheData->aiType;
  transform()->SetPosition(_playerCacheData->startPos);
  // Every computer level plays; Extra takes its own pause range or Hard's.
  if (_aiType != GameAIType::NotAI) {
    _ai = ComputerSeat::Attach<FlipCowAI>(gameObject());
    _ai->OnInit(_aiType, this);
  }
  if (_skeletonAnimator != nullptr) {
    const std::string skinName = "cow" + std::to_string(playerIndex);
    engine::SkeletonSkin skin("playerSkin");
    if (const engine::SkeletonData* data = _skeletonAnimator->data()) {
      // Without data or a matching skin the empty skin is still set, so no former seat's skin
      // stays on.
      if (const engine::SkeletonSkin* cow = data->FindSkin(skinName)) skin.AddSkin(*cow);
    }
    _skeletonAnimator->SetSkin(skin);
    _skeletonAnimator->SetSlotsToSetupPose();
    // The stand-in art draws the skin as the body's sprite.
    FlipCowSprite::Set(_skeletonAnimator->gameObject()->GetComponent<engine::SpriteRenderer>(), skinName);
  }
  SetPlayerdirection(playerIndex);
  SetRigKinematic(false);
  isGaming = false;
  SetKickParameters();
  ShowHat(false);
  if (_flipCowPlayerTrigger != nullptr) _flipCowPlayerTrigger->SetPlayerIndex(playerIndex);
  if (manager != nullptr) manager->AddPlayerEntity(playerIndex, this);
  Subscribe(FlipCowManager::Context().events(), &FlipCowPlayerEntity::OnGameStart);
  Subscribe(FlipCowManager::Context().events(), &FlipCowPlayerEntity::OnGameEnd);
}

// With force 2000 and forceDir (0.3, 0), seat 1 gets _dir (-0.3, 0) and _force 2000, so its own
// kick is 2000 * (-0.3, 1) = (-600, 2000). Seat 2 gets (0.3, 0) and -2000, which gives (-600,
// -2000). Without a manager both fields keep their former values.
void FlipCowPlayerEntity::SetKickParameters() {
  FlipCowManager* manager = FlipCowManager::Instance();
  if (manager == nullptr) return;
  // Both halves kick against their own gravity; the sideways part starts as -force * forceDir.
  const bool odd = playerIndex % 2 == 1;
  _dir = odd ? -manager->GetForceDir() : manager->GetForceDir();
  _force = odd ? manager->GetForce() : -manager->GetForce();
}

void FlipCowPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  isGaming = false;
  Vorn::Entity::OnHide(isShutdown, userData);
}

// Undoes what play changes: the place, the _dir turned by walls, the hat and the score trigger,
// which SetPlayerIndex arms again. The cow then stays frozen until SetGamingState(true).
void FlipCowPlayerEntity::ResetGame() {
  SetRigKinematic(false);
  isGaming = false;
  if (_playerCacheData != nullptr) transform()->SetPosition(_playerCacheData->startPos);
  SetKickParameters();
  ShowHat(false);
  if (_flipCowPlayerTrigger != nullptr) _flipCowPlayerTrigger->SetPlayerIndex(playerIndex);
  SetPlayerdirection(_playerCacheData != nullptr ? _playerCacheData->playerIndex : playerIndex);
}

void FlipCowPlayerEntity::AddFore(engine::Vector2 speed) {
  if (!isGaming) return;
  engine::Rigidbody2D* rig = Rig();
  if (rig == nullptr) return;
  // Each kick starts from rest, so its effect does not depend on how fast the cow was falling.
  rig->SetVelocity({0, 0});
  // A direction shorter than about 0.00001 counts as zero. A given one is multiplied by the signed
  // force, so for an even seat (0, 1) pushes down.
  const bool none = speed.x * speed.x + speed.y * speed.y < 1e-10f;
  engine::Vector2 force = none ? _force * (engine::Vector2(0, 1) + _dir) : speed * _force;
  rig->AddForce(force, engine::ForceMode2D::Force);
  if (engine::Trace::enabled()) engine::Trace::Emit("flipcow_kick", {{"seat", playerIndex}});
}

void FlipCowPlayerEntity::ShowHat(bool value) {
  if (_hat != nullptr && _hat->activeSelf() != value) _hat->SetActive(value);
}

// The odd test has to agree with the one in SetKickParameters, or a kick would push the cow along
// its gravity.
void FlipCowPlayerEntity::SetPlayerdirection(int seat) {
  const bool odd = seat % 2 == 1;
  transform()->SetLocalEulerAngles({0, 0, odd ? 0.0f : 180.0f});
  if (engine::Rigidbody2D* rig = Rig()) rig->SetGravityScale(odd ? 1.0f : -1.0f);
}

void FlipCowPlayerEntity::SetRigKinematic(bool isKinematic) {
  engine::Rigidbody2D* rig = Rig();
  if (rig == nullptr) return;
  rig->SetIsKinematic(!isKinematic);
  // A kinematic body still moves by its velocity, so both speeds are cleared or a frozen cow would
  // drift on.
  if (!isKinematic) {
    rig->SetVelocity({0, 0});
    rig->SetAngularVelocity(0);
  }
}

void FlipCowPlayerEntity::SetGamingState(bool gamingState) {
  SetRigKinematic(gamingState);
  isGaming = gamingState;
}

void FlipCowPlayerEntity::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }
void FlipCowPlayerEntity::OnGameEnd(const GameEndEventArgs&) { SetGamingState(false); }

void FlipCowPlayerEntity::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.collider == nullptr) return;
  if (collision.collider->gameObject()->name().find("Wall") == std::string::npos) return;
  // Either wall turns the kick: seat 1 goes from (-0.3, 0) to (0.3, 0), so its next push is (600,
  // 2000). Floor, ceiling and other cows do not have "Wall" in their names and change nothing.
  _dir = -_dir;
}

}  // namespace Vorn::Main

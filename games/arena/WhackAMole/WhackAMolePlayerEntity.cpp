/*
 * Connects a hero to the rats and to its computer steering. A trigger contact only files a claim;
 * the rat settles its claims in its own update and calls Whack on the winner, which plays the hit
 * and leaves the scoring to the rat's Hide. Movement runs from OnUpdate, and isGaming gates both
 * contact and whack.
 */
#include "games/arena/WhackAMole/WhackAMolePlayerEntity.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "games/arena/WhackAMole/WhackAMoleAI.h"
#include "games/arena/WhackAMole/WhackAMoleManager.h"
#include "games/arena/WhackAMole/WhackAMolePlayerEntityData.h"
#include "games/arena/WhackAMole/WhackAMoleRatEntity.h"
#include "games/arena/WhackAMole/WhackAMoleSprite.h"

namespace Vorn::Main {

void WhackAMolePlayerEntity::OnInit(const std::any& userData) {
  ArenaHero::OnInit(userData);
  engine::Transform* trigger = transform()->Find(triggerName);
  WhackAMoleManager* manager = WhackAMoleManager::Instance();
  InitHero(trigger != nullptr ? trigger->gameObject()->GetComponent<engine::Collider>() : nullptr,
           manager != nullptr ? manager->tuning().playerMoveSpeedScale : moveSpeedScale);
}

void WhackAMolePlayerEntity::OnShow(const std::any& userData) {
  ArenaHero::OnShow(userData);
  const auto* data = dynamic_cast<const WhackAMolePlayerEntityData*>(m_EntityData);
  // Show data of another type ends here: the hero is neither set up nor added to the manager.
  if (data == nullptr) return;
  ShowHero(*data, WhackAMoleSprite::atlasName, idleAnimation);
  if (WhackAMoleManager* manager = WhackAMoleManager::Instance()) manager->AddPlayer(this);
}

ArenaSteering* WhackAMolePlayerEntity::AttachSteering(GameAIType level) {
  auto* ai = ComputerSeat::Attach<WhackAMoleAI>(gameObject());
  ai->InitAI(playerIndex, level);
  return ai;
}

WhackAMoleAI* WhackAMolePlayerEntity::ai() const { return dynamic_cast<WhackAMoleAI*>(_ai); }

void WhackAMolePlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ArenaHero::OnUpdate(elapseSeconds, realElapseSeconds);
  MoveForward(elapseSeconds);
}

void WhackAMolePlayerEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !isGaming) return;
  // The rat is looked up from the touched object through its parents, so contact with anything
  // that is not part of a rat is ignored.
  if (auto* rat = other->gameObject()->GetComponentInParent<WhackAMoleRatEntity>()) rat->Claim(this);
}

void WhackAMolePlayerEntity::Whack(WhackAMoleRatEntity* rat) {
  if (rat == nullptr || !rat->canclick || !isGaming) return;
  if (_skeletonAnimation != nullptr) {
    _skeletonAnimation->SetAnimation(0, hitAnimation, false);
    // Queued behind the one-shot hit, so the hero returns to idling without a timer.
    _skeletonAnimation->AddAnimation(0, idleAnimation, true, 0);
  }
  rat->Hide(playerIndex);
  // Hide has already cleared the rat's canclick, so the steering looks for its next target with
  // this one spent.
  if (WhackAMoleAI* steering = ai()) steering->UpdateAI();
}

}  // namespace Vorn::Main

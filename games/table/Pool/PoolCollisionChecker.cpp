/*
 * Handles balls that enter a pocket's trigger, telling them apart by tag. A target ball scores for
 * the seat that owns it and is destroyed after shrinking; the cue ball raises a foul and is kept
 * for further play. In both cases the collider is switched off at once, and that disabled collider
 * also marks a ball as already potted, so a second entry is ignored.
 */
#include "games/table/Pool/PoolCollisionChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "games/table/Pool/PoolBall.h"
#include "games/table/Pool/PoolCueBall.h"
#include "games/table/Pool/PoolCueBallFoulEventArgs.h"
#include "games/table/Pool/PoolManager.h"
#include "games/table/Pool/PoolTargetBallController.h"

namespace Vorn::Main {

namespace {

// Clears both velocities before sleeping, so a body that is woken later starts from rest.
void Still(engine::GameObject* ball) {
  if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->Sleep();
  }
}

}  // namespace

void PoolCollisionChecker::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  engine::GameObject* ball = other->gameObject();
  if (ball->CompareTag(PoolTargetBallController::ballTag))
    PotTargetBall(ball);
  else if (ball->CompareTag(PoolCueBall::tag))
    PotCueBall(ball);
}

void PoolCollisionChecker::PotTargetBall(engine::GameObject* ball) {
  auto* collider = ball->GetComponent<engine::SphereCollider>();
  if (collider == nullptr || !collider->enabled()) return;  // already on its way out
  const auto* owner = ball->GetComponent<PoolBall>();
  // The point goes to the ball's owner, whoever played the shot; a ball without a PoolBall still
  // vanishes but scores nothing.
  if (PoolManager* manager = PoolManager::Instance(); manager != nullptr && owner != nullptr)
    manager->AddScore(owner->PlayerIndex());
  Still(ball);
  // Must come after the enabled check above and before the tween, so the ball cannot score again
  // while it shrinks.
  collider->SetEnabled(false);
  if (m_hidePos != nullptr) ball->transform()->SetPosition(m_hidePos->position());
  if (effectObj != nullptr) effectObj->SetActive(true);
  // Copied to a local so that the completion captures the effect itself and does not reach through
  // this object.
  engine::GameObject* effect = effectObj;
  engine::Tweens::Scale(ball->transform(), 0.0f, vanishTime)->OnComplete([ball, effect] {
    engine::GameObject::Destroy(ball);
    if (effect != nullptr) effect->SetActive(false);
  });
}

void PoolCollisionChecker::PotCueBall(engine::GameObject* ball) {
  auto* collider = ball->GetComponent<engine::SphereCollider>();
  if (collider == nullptr || !collider->enabled()) return;
  Still(ball);
  // The collider is made solid before it is disabled, so it no longer acts as a trigger when it is
  // enabled again below.
  collider->SetIsTrigger(false);
  collider->SetEnabled(false);
  // Fired when the ball is already still and its collider off, but before it is moved and shrunk.
  if (PoolManager* manager = PoolManager::Instance()) manager->context().Fire(this, PoolCueBallFoulEventArgs::Create());
  if (m_hidePos != nullptr) ball->transform()->SetPosition(m_hidePos->position());
  if (effectObj != nullptr) effectObj->SetActive(true);
  engine::GameObject* effect = effectObj;
  // The same ball object returns to play, so its body is woken and its collider enabled only once
  // the shrinking is over; until then further pocket entries are ignored.
  engine::Tweens::Scale(ball->transform(), 0.0f, vanishTime)->OnComplete([ball, collider, effect] {
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->WakeUp();
    collider->SetEnabled(true);
    if (effect != nullptr) effect->SetActive(false);
  });
}

}  // namespace Vorn::Main

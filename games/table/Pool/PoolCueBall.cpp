/*
 * Shows whose turn it is round the cue ball, freezes and frees the ball, and judges the first
 * target ball a shot touches. The verdict goes into the manager's IsFoul, which
 * PoolManager::CheckRoundPlay reads when it settles the shot. HasCheckFirstCollision latches at
 * that touch and is not cleared here, so it has to be false again before another shot can be
 * judged.
 */
#include "games/table/Pool/PoolCueBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "games/table/Pool/PoolBall.h"
#include "games/table/Pool/PoolManager.h"
#include "games/table/Pool/PoolTargetBallController.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

void PoolCueBall::ShowIndicator() {
  if (m_cueBallIndicator == nullptr) return;
  PoolManager* manager = PoolManager::Instance();
  const int seat =
      manager != nullptr && manager->CurrentPlayerData() != nullptr ? manager->CurrentPlayerData()->PlayerIndex : 0;
  m_cueBallIndicator->color = GameCommonUtils::GetPlayerColor(seat);
  engine::Transform* ring = m_cueBallIndicator->transform();
  // Ends a scaling still running on the ring, so a shrink from HideIndicator does not fight the
  // new growth.
  engine::TweenManager::Get().Kill(ring);
  engine::Tweens::Scale(ring, 1.4f, 1.0f);
  m_cueBallIndicator->gameObject()->SetActive(true);
}

void PoolCueBall::HideIndicator() {
  if (m_cueBallIndicator == nullptr) return;
  engine::Transform* ring = m_cueBallIndicator->transform();
  engine::TweenManager::Get().Kill(ring);
  engine::Tweens::Scale(ring, 0.0f, 0.5f);
  m_cueBallIndicator->gameObject()->SetActive(false);
}

void PoolCueBall::SetCueBallPhysicsEnabled(bool isEnabled) {
  auto* body = gameObject()->GetComponent<engine::Rigidbody>();
  auto* collider = gameObject()->GetComponent<engine::SphereCollider>();
  // The speeds are cleared on the way into the frozen state, so no old motion is left to resume.
  if (body != nullptr && !isEnabled) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  if (body != nullptr) body->SetIsKinematic(!isEnabled);
  if (collider != nullptr) collider->SetIsTrigger(!isEnabled);
}

void PoolCueBall::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  // Cushions and other untagged objects return before the latch is set, so they do not use up the
  // check.
  if (other == nullptr || HasCheckFirstCollision || !other->CompareTag(PoolTargetBallController::ballTag)) return;
  HasCheckFirstCollision = true;
  PoolManager* manager = PoolManager::Instance();
  const auto* ball = other->GetComponent<PoolBall>();
  if (ball == nullptr || manager == nullptr) return;
  const PoolPlayerData* shooter = manager->CurrentPlayerData();
  manager->IsFoul = shooter == nullptr || ball->PlayerIndex() != shooter->PlayerIndex;
}

}  // namespace Vorn::Main

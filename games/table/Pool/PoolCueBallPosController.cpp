/*
 * Runs the placement as a single pass: Enable freezes the ball and calls the finished listeners
 * within the same call, and the listener put in by Start calls Disable. Start therefore has to run
 * before Enable for this class to free the ball itself.
 */
#include "games/table/Pool/PoolCueBallPosController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/table/Pool/PoolCueBall.h"
#include "games/table/Pool/PoolManager.h"

namespace Vorn::Main {

void PoolCueBallPosController::Start() {
  if (PoolManager* manager = PoolManager::Instance()) m_defaultBallsY = manager->BallRadius();
  // Goes in at the front, so listeners already in the list find the physics back on when they are
  // called.
  m_OnChoosingPositionFinished.insert(m_OnChoosingPositionFinished.begin(), [this] { OnFinishedInternal(); });
}

void PoolCueBallPosController::Enable() {
  m_isEnabled = true;
  if (m_cueBall != nullptr) m_cueBall->SetCueBallPhysicsEnabled(false);
  // A copy: a listener may change the state machines that own these callbacks.
  const std::vector<std::function<void()>> listeners = m_OnChoosingPositionFinished;
  for (const auto& listener : listeners) listener();
}

void PoolCueBallPosController::Disable() {
  m_isEnabled = false;
  if (m_cueBall != nullptr) m_cueBall->SetCueBallPhysicsEnabled(true);
}

void PoolCueBallPosController::SetCueBall() {
  if (m_cueBall != nullptr) m_cueBall->transform()->SetLocalScale(engine::Vector3(0.5f));
}

}  // namespace Vorn::Main

#pragma once
// The cue ball (tag "PoolCueBall"): one for the whole match, shared by every seat. Its first touch
// of a target ball in a shot decides the foul of touching another seat's ball first; its turn
// indicator, a ring in the colour of the seat at turn, grows round it while a shot is awaited.
#include "engine/core/Behaviour.h"
#include "engine/physics3d/ICollisionHandler.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class PoolCueBall : public engine::Behaviour, public engine::ICollisionHandler {
 public:
  static constexpr const char* tag = "PoolCueBall";

  void ShowIndicator();
  void HideIndicator();
  void SetCueBallPhysicsEnabled(bool isEnabled);
  void OnCollisionEnter(const engine::Collision& collision) override;

  engine::SpriteRenderer* m_cueBallIndicator = nullptr;
  bool HasCheckFirstCollision = false;
};

}  // namespace Vorn::Main

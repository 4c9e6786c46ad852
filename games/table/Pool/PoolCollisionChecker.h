#pragma once
// A pocket (a trigger on the table's edge). A target ball that enters it scores for its owner and
// vanishes at the pocket; the cue ball that enters it is a foul: it stays shrunk at the pocket until
// the match puts it back on its spot.
#include "engine/core/Behaviour.h"
#include "engine/physics3d/ICollisionHandler.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class PoolCollisionChecker : public engine::Behaviour, public engine::ICollisionHandler {
 public:
  static constexpr float vanishTime = 0.6f;

  void OnTriggerEnter(engine::Collider* other) override;

  engine::Transform* m_hidePos = nullptr;
  engine::GameObject* effectObj = nullptr;

 private:
  void PotTargetBall(engine::GameObject* ball);
  void PotCueBall(engine::GameObject* ball);
};

}  // namespace Vorn::Main

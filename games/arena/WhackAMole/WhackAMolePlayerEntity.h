#pragma once
// A WhackAMole hero: the arena hero (steered by a stick or its computer steering) whose trigger
// claims a rat it walks into while the rat is up; the rat lets the nearest claimer whack it, which
// then plays "hit" once and idles again.
#include <any>

#include "engine/physics3d/ICollisionHandler.h"
#include "games/arena/common/ArenaHero.h"

namespace Vorn::Main {

class WhackAMoleAI;
class WhackAMoleRatEntity;

class WhackAMolePlayerEntity : public ArenaHero, public engine::ICollisionHandler {
 public:
  static constexpr const char* triggerName = "Trigger";
  static constexpr const char* idleAnimation = "idle2";
  static constexpr const char* hitAnimation = "hit";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter(engine::Collider* other) override;
  // Whacks the rat (it scores for this hero), plays "hit" and has the computer steering, if any,
  // look for another.
  void Whack(WhackAMoleRatEntity* rat);

  WhackAMoleAI* ai() const;

 protected:
  ArenaSteering* AttachSteering(GameAIType level) override;
};

}  // namespace Vorn::Main

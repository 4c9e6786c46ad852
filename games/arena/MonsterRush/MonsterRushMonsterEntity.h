#pragma once
// A monster: walks in along its lane, stands, rushes across and hides itself, whether the match
// still runs or not; its trigger puts out a hero it touches.
#include <any>

#include "framework/Entity.h"

namespace engine {
class SkeletonAnimator;
}

namespace Vorn::Main {

class MonsterRushMonsterEntity : public Vorn::Entity {
 public:
  enum class MonsterRushMonsterState { inside = 0, wait = 1, push = 2 };

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  MonsterRushMonsterState state() const { return _monsterState; }

 private:
  float _insideTime = 2;
  float _waitTime = 2;
  float _pushSpeed = 2;
  float _pushTime = 2;
  float _tempTime = 0;
  MonsterRushMonsterState _monsterState = MonsterRushMonsterState::inside;
  engine::SkeletonAnimator* _skeletonAnimation = nullptr;
};

}  // namespace Vorn::Main

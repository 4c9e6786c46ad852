/*
 * Takes one monster through three timed phases: it walks in, stands, then walks on and hides
 * itself. Speed and times come from the manager's spawn data, and hiding reports the id back so a
 * running match takes it off its list.
 */
#include "games/arena/MonsterRush/MonsterRushMonsterEntity.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/arena/MonsterRush/MonsterRushManager.h"
#include "games/arena/MonsterRush/MonsterRushMonsterEntityData.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

void MonsterRushMonsterEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
}

void MonsterRushMonsterEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetAnimation(0, "run", true);
  if (const auto* data = dynamic_cast<const MonsterRushMonsterEntityData*>(m_EntityData)) {
    _insideTime = data->insideTime;
    _waitTime = data->waitTime;
    _pushSpeed = data->pushSpeed;
    _pushTime = data->pushTime;
  }
  _monsterState = MonsterRushMonsterState::inside;
  _tempTime = _insideTime;
}

void MonsterRushMonsterEntity::OnHide(bool isShutdown, const std::any& userData) {
  if (MonsterRushManager* manager = MonsterRushManager::Instance()) manager->OnMonsterHide(Id());
  Vorn::Entity::OnHide(isShutdown, userData);
}

void MonsterRushMonsterEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  // A phase ends on the update after its time runs out, and that update doesn't move: 1 s in steps
  // of 0.4 s goes 0.6, 0.2, -0.2, and the fourth update switches to waiting.
  if (_tempTime <= 0) {
    switch (_monsterState) {
      case MonsterRushMonsterState::inside:
        _monsterState = MonsterRushMonsterState::wait;
        _tempTime = _waitTime;
        break;
      case MonsterRushMonsterState::wait:
        _monsterState = MonsterRushMonsterState::push;
        _tempTime = _pushTime;
        break;
      case MonsterRushMonsterState::push:
        MatchEntities::Hide(this);
        break;
    }
    return;
  }
  _tempTime -= elapseSeconds;
  // The step is along the monster's own z axis, so the yaw given at spawn decides which way it
  // walks.
  if (_monsterState != MonsterRushMonsterState::wait) transform()->Translate({0, 0, _pushSpeed * elapseSeconds});
}

}  // namespace Vorn::Main

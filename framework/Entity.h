#pragma once
// Base of every entity logic of the game. On show it takes its EntityData, names the entity
// "[Entity <id>]" and applies the data's local position and rotation.
#include <any>

#include "engine/app/EntityLogic.h"
#include "framework/EntityData.h"

namespace engine {
class Animation;  // clip animations: none in the engine yet
class Animator;
}  // namespace engine

namespace Vorn {

class Entity : public engine::EntityLogic {
 public:
  Vorn::EntityData* EntityData() const { return m_EntityData; }

  engine::Animation* CachedAnimation() const { return mCachedAnimation; }
  void SetCachedAnimation(engine::Animation* a) { mCachedAnimation = a; }
  engine::Animator* CachedAnimator() const { return mCachedAnimator; }
  void SetCachedAnimator(engine::Animator* a) { mCachedAnimator = a; }

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;

 protected:
  Vorn::EntityData* m_EntityData = nullptr;
  // Keeps shared show data alive while the entity holds it.
  std::any mShowData;
  int m_sortingOrder = 0;

 private:
  engine::Animation* mCachedAnimation = nullptr;
  engine::Animator* mCachedAnimator = nullptr;
};

}  // namespace Vorn

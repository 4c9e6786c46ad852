/*
 * Prepares an entity in two stages: init looks up the animator once, then each show reads the show
 * data and applies its name and local pose.
 */
#include "framework/Entity.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/VornString.h"

namespace Vorn {

void Entity::OnInit(const std::any& userData) {
  engine::EntityLogic::OnInit(userData);
  // The engine has no clip-animation component, so CachedAnimation stays empty.
  mCachedAnimation = nullptr;
  mCachedAnimator = gameObject()->GetComponentInChildren<engine::Animator>(false);
}

void Entity::OnShow(const std::any& userData) {
  engine::EntityLogic::OnShow(userData);
  m_EntityData = Vorn::EntityData::From(userData);
  // Copying the any keeps a shared_ptr inside it alive, so m_EntityData stays valid; a plain
  // pointer stays the caller's to keep alive.
  mShowData = m_EntityData != nullptr ? userData : std::any();
  if (m_EntityData == nullptr) {
    engine::Log::Error("Entity data is invalid.");
    return;
  }
  SetName(VornString::Format("[Entity {0}]", Id()));
  CachedTransform()->SetLocalPosition(m_EntityData->Position());
  CachedTransform()->SetLocalRotation(m_EntityData->Rotation());
}

}  // namespace Vorn

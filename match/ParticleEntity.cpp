/*
 * Runs a particle effect as an entity that hides itself once its particle system reports a stop,
 * and that can be attached to a parent entity.
 */
#include "match/ParticleEntity.h"

#include "engine/app/EntityComponent.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "framework/EntityExtensionBase.h"
#include "match/ParticleEntityData.h"

namespace Vorn::Main {

engine::ParticleSystem* ParticleEntity::Particles() const {
  return gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void ParticleEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // Other user data ends the setup here: no stop callback is installed and nothing is attached.
  auto* data = dynamic_cast<ParticleEntityData*>(m_EntityData);
  if (data == nullptr) return;
  if (engine::ParticleSystem* ps = Particles()) {
    ps->main.loop = data->isLoop;
    // The callback stop action makes the system report its end through onStopped.
    ps->main.stopAction = engine::ParticleSystemStopAction::Callback;
    ps->onStopped = [this] { OnParticleStopped(); };
  }
  // A parent id of 0 means no parent.
  if (data->ParentEntityId() != 0 && entityManager() != nullptr) {
    entityManager()->AttachEntity(Id(), data->ParentEntityId());
  }
}

void ParticleEntity::OnParticleStopped() {
  // The system may report its stop after the entity went away or was hidden with its object.
  if (!Available() || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return;
  EntityExtensionBase::HideEntity(entityManager(), this);
}

}  // namespace Vorn::Main

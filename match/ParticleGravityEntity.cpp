/*
 * Lets the base show the effect first, then puts the show data's gravity, rotation and scale on
 * top.
 */
#include "match/ParticleGravityEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "match/ParticleEntityGravityData.h"

namespace Vorn::Main {

void ParticleGravityEntity::OnShow(const std::any& userData) {
  ParticleEntity::OnShow(userData);
  auto* data = dynamic_cast<ParticleEntityGravityData*>(m_EntityData);
  // Show data of another type leaves the effect as the base showed it.
  if (data == nullptr) return;
  if (engine::ParticleSystem* ps = Particles()) ps->main.gravityModifier = data->gravityScale;
  transform()->SetRotation(data->Rotation());
  transform()->SetLocalScale(data->scale);
}

}  // namespace Vorn::Main

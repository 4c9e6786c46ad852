#include "match/ParticleDelayEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "match/ParticleDelayEntityData.h"

namespace Vorn::Main {

void ParticleDelayEntity::OnShow(const std::any& userData) {
  ParticleEntity::OnShow(userData);
  if (auto* data = dynamic_cast<ParticleDelayEntityData*>(m_EntityData)) {
    transform()->SetLocalScale(data->scale);
    delayTime = data->delayTime;
  }
  gameObject()->SetActive(false);
}

// The entity manager updates shown entities whether their object is active or not.
void ParticleDelayEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ParticleEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  delayTime -= elapseSeconds;
  if (delayTime < 0 && !gameObject()->activeSelf()) gameObject()->SetActive(true);
}

}  // namespace Vorn::Main

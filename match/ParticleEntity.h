#pragma once
// An effect entity: its particle system loops as the show data says and, when it stops by itself,
// the entity hides. Shown as a child effect, it hangs on its parent entity.
#include <any>

#include "framework/Entity.h"

namespace engine {
class ParticleSystem;
}

namespace Vorn::Main {

class ParticleEntity : public Vorn::Entity {
 public:
  void OnShow(const std::any& userData) override;

 protected:
  engine::ParticleSystem* Particles() const;

 private:
  void OnParticleStopped();
};

}  // namespace Vorn::Main

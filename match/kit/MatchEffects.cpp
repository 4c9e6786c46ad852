/*
 * Builds one-shot particle effects in code and registers the shared blood splat with a game's
 * module. The module calls for no object at registration: it only stores the builder, which takes
 * the parent and returns the new root.
 */
#include "match/kit/MatchEffects.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "match/EntityExtension.h"

namespace Vorn::Main {

namespace {

engine::GameObject* BuildBloodSplat(engine::Transform* parent) {
  return MatchEffects::BuildBurst(MatchEffects::bloodSplat, parent,
                                  {0.5f, 0.4f, 2, 0.15f, {0.7f, 0.05f, 0.05f, 1}, 12});
}

}  // namespace

engine::GameObject* MatchEffects::BuildBurst(const std::string& name, engine::Transform* parent, const Burst& burst) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = burst.duration;
  particles->main.startLifetime = burst.lifetime;
  particles->main.startSpeed = burst.speed;
  particles->main.startSize = burst.size;
  particles->main.startColor = burst.color;
  // With no continuous rate, the single burst at time 0 is the only source of particles, so
  // exactly burst.count are asked for.
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, burst.count}};
  particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  return root;
}

void MatchEffects::RegisterBloodSplat(GameModule& module) {
  // The final true is unlessPresent: a splat another game registered stays in place and remains
  // that game's to unregister.
  module.Template(EntityExtension::EffectAssetPath(bloodSplat), BuildBloodSplat, true);
}

}  // namespace Vorn::Main

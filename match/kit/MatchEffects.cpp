#include "match/kit/MatchEffects.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "match/EntityExtension.h"

namespace Vorn::Main {

namespace {

engine::GameObject* BuildBloodSplat(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(MatchEffects::bloodSplat, parent);
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.5f;
  particles->main.startLifetime = 0.4f;
  particles->main.startSpeed = 2;
  particles->main.startSize = 0.15f;
  particles->main.startColor = engine::Color(0.7f, 0.05f, 0.05f, 1);
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 12}};
  particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  return root;
}

}  // namespace

void MatchEffects::RegisterBloodSplat(GameModule& module) {
  module.Template(EntityExtension::EffectAssetPath(bloodSplat), BuildBloodSplat, true);
}

}  // namespace Vorn::Main

#pragma once
// Effect templates more than one game shows, registered through the game's module unless another
// game registered them first (GameModule::Template with unlessPresent), so each game can be
// registered alone and the first one registered keeps the builder.
#include <string>

#include "engine/math/Color.h"
#include "match/kit/GameModule.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class MatchEffects {
 public:
  // A short red burst where a figure is hit.
  static constexpr const char* bloodSplat = "BloodSplatDirectional2D";

  static void RegisterBloodSplat(GameModule& module);

  // A one-shot burst of particles from a small sphere: what a game's hit or stun effect draws.
  struct Burst {
    float duration = 0.5f;
    float lifetime = 0.4f;  // of each particle
    float speed = 2;
    float size = 0.15f;
    engine::Color color{1, 1, 1, 1};
    int count = 12;
  };
  static engine::GameObject* BuildBurst(const std::string& name, engine::Transform* parent, const Burst& burst);
};

}  // namespace Vorn::Main

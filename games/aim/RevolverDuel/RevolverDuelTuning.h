#pragma once
// The game's tuning data (data/Modules/RevolverDuel/RevolverDuelTuning.json): ring geometry, cover
// spawn list, computer pauses per difficulty, body sizes and animation lengths. A missing or
// malformed file is logged and the built-in values are used.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

struct RevolverDuelTuning {
  struct Spawn {
    std::string name;
    engine::Vector3 position{0, 0, 0};
    float rotationY = 0;
  };

  static constexpr const char* assetPath = "Assets/GameMain/VResources/Modules/RevolverDuel/RevolverDuelTuning.json";

  float playerRadius = 3.2f;
  float playerMoveSpeed = 0.8f;
  float cowboyBodyRadius = 0.35f;
  float shootPointForward = 0.4f;
  std::vector<Spawn> obstacleSpawnList{{"revolverduel_box", {-1.2f, 0, 0}, 0}, {"revolverduel_box", {0, 0, -1.2f}, 45}};
  engine::Vector3 coverSize{0.6f, 0.6f, 0.6f};
  float pickupRadius = 0.3f;
  float bulletRadius = 0.08f;
  std::vector<engine::Vector2> aiShootSpeed{{1.2f, 2.5f}, {0.8f, 1.6f}, {0.4f, 1.0f}};
  std::vector<std::pair<std::string, float>> animations{{"idle", 1.0f}, {"hit", 0.4f}, {"hit2", 0.4f}, {"die", 0.8f}};

  // Parses the JSON text over the built-in values; false (and a logged error) when it is not usable.
  bool Parse(const std::string& text);
  // The tuning read through the asset registry, or the built-in values.
  static RevolverDuelTuning Load();
};

}  // namespace Vorn::Main

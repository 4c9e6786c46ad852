#pragma once
// Sprites of the game's atlas ("TrajectoryMaster" under "Modules"), drawn at their atlas size.
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"

namespace Vorn::Main {

class TrajectoryMasterSprite {
 public:
  static constexpr const char* atlasName = "TrajectoryMaster";

  static void Set(engine::SpriteRenderer* renderer, const std::string& spriteName, bool nativeSize = true) {
    if (renderer != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlasName, spriteName, nativeSize, "Modules");
  }
};

}  // namespace Vorn::Main

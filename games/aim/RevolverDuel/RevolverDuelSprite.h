#pragma once
// Sprites of the game's atlas ("RevolverDuel" under "Modules"), drawn at their atlas size.
#include <string>

#include "framework/UIUtils.h"

namespace Vorn::Main {

class RevolverDuelSprite {
 public:
  static constexpr const char* atlasName = "RevolverDuel";

  static void Set(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlasName, spriteName, true, "Modules");
  }
};

}  // namespace Vorn::Main

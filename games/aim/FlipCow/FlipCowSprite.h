#pragma once
// Sprites of the game's atlas ("FlipCow" under "Modules").
#include <string>

#include "framework/UIUtils.h"

namespace Vorn::Main {

class FlipCowSprite {
 public:
  static constexpr const char* atlasName = "FlipCow";

  // Sets the sprite, keeping the renderer's drawn size.
  static void Set(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlasName, spriteName, false, "Modules");
  }
};

}  // namespace Vorn::Main

#pragma once
// Sprites of the game's atlas ("GoldMiner" under "Modules"), drawn at the size their renderer is given.
#include <string>

#include "framework/UIUtils.h"

namespace Vorn::Main {

class GoldMinerSprite {
 public:
  static constexpr const char* atlasName = "GoldMiner";

  static void Set(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlasName, spriteName, false, "Modules");
  }
};

}  // namespace Vorn::Main

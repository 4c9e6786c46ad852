#pragma once
// Sprites of the game's atlas ("TableSoccer" under "Modules").
#include <string>

#include "framework/UIUtils.h"

namespace Vorn::Main {

class TableSoccerSprite {
 public:
  static constexpr const char* atlasName = "TableSoccer";

  // Sprite renderers keep the size the template gave them.
  static void Set(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlasName, spriteName, false, "Modules");
  }
  static std::string Path(const std::string& spriteName) { return std::string(atlasName) + "/" + spriteName; }
};

}  // namespace Vorn::Main

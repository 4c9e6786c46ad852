#pragma once
// Sprites of the game's atlas ("WhackAMole" under "Modules"), drawn at the size their template
// gives.
#include <string>

#include "framework/UIUtils.h"

namespace Vorn::Main {

class WhackAMoleSprite {
 public:
  static constexpr const char* atlasName = "WhackAMole";
  static constexpr const char* hole = "hole";
  static constexpr const char* door = "door";
  static constexpr const char* floor = "floor";
  static constexpr const char* wall = "wall";

  static void Set(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlasName, spriteName, false, "Modules");
  }
};

}  // namespace Vorn::Main

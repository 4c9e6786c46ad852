#pragma once
// Sprites of the game's atlas drawn at the size their template gave them, whatever the picture's
// own size.
#include <string>

#include "engine/render/SpriteRenderer.h"

namespace Vorn::Main {

class RevolverDuelSprite {
 public:
  static constexpr const char* atlasName = "RevolverDuel";

  static void Set(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer == nullptr) return;
    engine::Vector2 size = renderer->size();
    renderer->SetSprite(atlasName, spriteName);
    renderer->SetSize(size);
  }
};

}  // namespace Vorn::Main

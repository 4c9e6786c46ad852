#pragma once
// Sprites of the game's atlas ("Realty" under "Modules"): on a sprite renderer at the size it has,
// and a figure's skin drawn by the sprite of the same name.
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"

namespace Vorn::Main {

class RealtySprite {
 public:
  static constexpr const char* atlasName = "Realty";

  static void Set(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlasName, spriteName, false, "Modules");
  }
  // The animator's skin, and the renderer beside it showing the skin's picture.
  static void Skin(engine::SkeletonAnimator* animator, const std::string& skin) {
    if (animator == nullptr) return;
    animator->SetSkin(skin);
    Set(animator->gameObject()->GetComponent<engine::SpriteRenderer>(), skin);
  }
  // "Realty/<sprite>", for pictures drawn by name.
  static std::string Path(const std::string& spriteName) { return std::string(atlasName) + "/" + spriteName; }
};

}  // namespace Vorn::Main

/*
 * Looks sprites up by name in a map that an open atlas fills on demand, so asking twice returns
 * the same shared object.
 */
#include "engine/render/SpriteAtlas.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) {
  auto it = sprites_.find(spriteName);
  if (it != sprites_.end()) return it->second;
  if (!open_ || spriteName.empty()) return nullptr;
  auto s = std::make_shared<Sprite>(spriteName, name_, Rect{0, 0, defaultSpriteSize.x, defaultSpriteSize.y},
                                    Vector2{0.5f, 0.5f}, defaultPixelsPerUnit);
  sprites_.emplace(spriteName, s);
  return s;
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  // A sprite already held under this name is replaced, though earlier holders keep the old one.
  sprites_[sprite->name()] = std::move(sprite);
}

}  // namespace engine

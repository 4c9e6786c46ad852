#pragma once
// A named set of sprites. An atlas described by a data file holds exactly the sprites listed
// there; an atlas without one is "open": any sprite name asked for exists, at the default size.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  static constexpr float kDefaultSpritePixels = 128.0f;

  explicit SpriteAtlas(std::string name, bool open = true) : name_(std::move(name)), open_(open) {}

  const std::string& name() const { return name_; }
  bool open() const { return open_; }
  // The sprite of that name, or nullptr when a closed atlas lacks it.
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName);
  void Add(std::shared_ptr<Sprite> sprite);
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  const std::map<std::string, std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  float defaultPixelsPerUnit = 100.0f;
  Vector2 defaultSpriteSize{kDefaultSpritePixels, kDefaultSpritePixels};

 private:
  std::string name_;
  bool open_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine

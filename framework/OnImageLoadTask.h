#pragma once
// A request waiting for its sprite atlas: an image or a sprite renderer to fill with a sprite,
// or a callback that wants the atlas itself.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
}  // namespace engine

namespace Vorn {

struct OnImageLoadTask {
  engine::Image* Img = nullptr;
  engine::SpriteRenderer* Renderer = nullptr;
  std::weak_ptr<int> alive;  // the object of Img or Renderer still exists
  bool SetNativeSize = false;
  std::string AtlasImageName;
  std::function<void(std::shared_ptr<engine::SpriteAtlas>)> AtlasCallback;
  std::function<void(std::shared_ptr<engine::Sprite>)> SpriteCallback;
};

}  // namespace Vorn

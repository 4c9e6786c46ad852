/*
 * Builds a sprite over a run-time texture, taking its name from the texture and leaving its atlas
 * name empty; a null texture gives an unnamed one.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>(texture ? texture->name : std::string(), std::string(), rect, pivot, pixelsPerUnit);
  s->texture_ = std::move(texture);
  return s;
}

}  // namespace engine

#pragma once
// Draws a sprite's picture (an emoji through SDL2_ttf with the colour emoji font, a shape, or
// the emoji on the shape) into a texture of the sprite's size, once, when it is first drawn.
#include <memory>
#include <string>

#include "engine/render/SpritePicture.h"

namespace engine {

class Texture2D;

class PictureMaker {
 public:
  // The colour emoji font's file (overridable with the environment variable VORN_EMOJI_FONT).
  static std::string EmojiFontPath();
  // The picture at width x height pixels; nullptr when nothing of it could be drawn (an emoji
  // without its font, or a sequence the font has no glyph for, is logged once per text).
  static std::shared_ptr<Texture2D> Make(const SpritePicture& picture, int width, int height);
};

}  // namespace engine

#pragma once
// What an atlas entry says its sprite looks like: an emoji (a sequence of code points drawn with
// the colour emoji font), a named shape, or both (the emoji on top of the shape), and a tint.
// The tint colours the shape; an emoji alone is multiplied by it.
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct SpritePicture {
  enum class Shape { None, Disc, Ring, Rounded, Diamond, Star, Heart, Triangle, Bullet };

  std::string emoji;  // UTF-8; empty: none
  Shape shape = Shape::None;
  std::optional<Color> tint;
  // Share of the sprite's smaller side the emoji takes (default: all of it alone, 0.72 on a shape).
  std::optional<float> emojiScale;

  bool empty() const { return emoji.empty() && shape == Shape::None; }

  // "1F920", "1F3C3 200D 2642 FE0F", "U+2B50": hexadecimal code points separated by spaces,
  // commas or '-'; nullopt when a piece is not a valid code point.
  static std::optional<std::string> EmojiFromCodePoints(const std::string& text);
  // "disc", "ring", "rounded" (a rounded rectangle over the whole sprite), "diamond", "star",
  // "heart", "triangle", "bullet" (a cartridge standing up, over the whole sprite); nullopt for
  // another name.
  static std::optional<Shape> ShapeFromName(const std::string& name);
};

}  // namespace engine

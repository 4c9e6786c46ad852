#pragma once
// What the window shows now: a copy of the draw list it was rasterised from, the hand-over
// counts of the textures that list draws and the screen size. A new frame whose list, textures
// and size are all the same would put the same pixels on the screen, so the window need not
// draw or present it.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/DrawList.h"

namespace engine {

class ShownFrame {
 public:
  // Whether `list` at `screen` would draw exactly what is shown; false before anything was.
  bool Matches(const DrawList& list, Vector2Int screen) const;
  void Remember(const DrawList& list, Vector2Int screen);
  // The screen lost what it showed (exposed, resized): the next frame is drawn whatever it holds.
  void Forget() { valid_ = false; }

  static bool SameItem(const DrawItem& a, const DrawItem& b);

 private:
  bool valid_ = false;
  Vector2Int screen_{0, 0};
  std::vector<DrawItem> items_;
  std::vector<std::pair<const void*, int>> textures_;  // texture, applyCount, in list order
};

}  // namespace engine

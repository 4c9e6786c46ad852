#pragma once
// Fills a DrawList into an RGBA image: items in (layer, order) order, ties as added; triangles
// with interpolated vertex colours, alpha-blended; sprites as stand-in shapes (a colour derived
// from the sprite name, a darker rim and the name's short label); run-time textures sampled by
// their texture coordinates; texts in the packaged font with alignment, <color> tags and clipping.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"

namespace engine {

class SoftwareRenderer {
 public:
  void Render(const DrawList& list, Image& target, Color32 clear = {0, 0, 0, 255});

  // The stand-in colour of a sprite name (stable across runs and machines) and its label.
  static Color32 SpriteColor(const std::string& name);
  static std::string SpriteLabel(const std::string& name);

  FontCache& fonts() { return fonts_; }

 private:
  struct Clip { int x0, y0, x1, y1; };  // screen pixels, inclusive-exclusive
  Clip ClipOf(const DrawItem& item, const Image& target) const;
  void DrawTriangles(const DrawItem& item, Image& target);
  void DrawText(const DrawItem& item, Image& target);
  void DrawLabel(const DrawItem& item, Image& target, Color32 base);
  void BlitMask(const TextMask& mask, int left, int top, Color color, const Clip& clip, Image& target);
  FontCache fonts_;
};

}  // namespace engine

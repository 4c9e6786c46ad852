#pragma once
// Fills a DrawList into an RGBA image: items in (layer, order) order, ties as added; triangles
// with interpolated vertex colours, alpha-blended; sprites as stand-in shapes (a colour derived
// from the sprite name, a darker rim and the name's short label); run-time textures sampled by
// their texture coordinates; texts in the packaged font with alignment, <color> tags and clipping.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/RasterImage.h"

namespace engine {

class SoftwareRenderer {
 public:
  // Large images are drawn in row bands by up to `threads` threads (1: on the caller's thread).
  void Render(const DrawList& list, RasterImage& target, Color32 clear = {0, 0, 0, 255});
  int threads = 4;

  // The stand-in colour of a sprite name (stable across runs and machines) and its label.
  static Color32 SpriteColor(const std::string& name);
  static std::string SpriteLabel(const std::string& name);

  FontCache& fonts() { return fonts_; }

 private:
  struct Clip { int x0, y0, x1, y1; };  // screen pixels, inclusive-exclusive
  // The item's clip inside the image and the row band [band.y0, band.y1) being drawn.
  Clip ClipOf(const DrawItem& item, const RasterImage& target, const Clip& band) const;
  void DrawBand(const std::vector<const DrawItem*>& items, RasterImage& target, const Clip& band);
  void DrawTriangles(const DrawItem& item, RasterImage& target, const Clip& band);
  void DrawText(const DrawItem& item, RasterImage& target, const Clip& band);
  void DrawLabel(const DrawItem& item, RasterImage& target, Color32 base, const Clip& band);
  void BlitMask(const TextMask& mask, int left, int top, Color color, const Clip& clip, RasterImage& target);
  FontCache fonts_;
};

}  // namespace engine

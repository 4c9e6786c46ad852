#pragma once
// Fills a DrawList into an RGBA image: items in (layer, order) order, ties as added; triangles
// with interpolated vertex colours, alpha-blended; sprites without a picture as stand-in shapes
// (a colour derived from the sprite name and a darker rim); UI panels rounded and shaded;
// textures and pictures sampled by their texture coordinates; texts in the packaged fonts with
// alignment, <color> tags and clipping.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/RasterImage.h"
#include "engine/render/RenderWorkers.h"

namespace engine {

class Texture2D;

class SoftwareRenderer {
 public:
  // Large images are drawn in row bands by up to `threads` threads (1: on the caller's thread),
  // kept from one picture to the next.
  void Render(const DrawList& list, RasterImage& target, Color32 clear = {0, 0, 0, 255});
  int threads = 4;

  // The stand-in colour of a sprite name (stable across runs and machines).
  static Color32 SpriteColor(const std::string& name);

  FontCache& fonts() { return fonts_; }

 private:
  struct Clip { int x0, y0, x1, y1; };  // screen pixels, inclusive-exclusive
  // The item's clip inside the image and the row band [band.y0, band.y1) being drawn.
  Clip ClipOf(const DrawItem& item, const RasterImage& target, const Clip& band) const;
  void DrawBand(const std::vector<const DrawItem*>& items, size_t first, RasterImage& target, const Clip& band);
  // The colour of an item that covers the whole picture in one opaque colour, drawn as its fill.
  std::optional<Color32> CoverColor(const DrawItem& item, const RasterImage& target) const;
  void DrawTriangles(const DrawItem& item, RasterImage& target, const Clip& band);
  void DrawText(const DrawItem& item, RasterImage& target, const Clip& band);
  // An axis-aligned quad: its edges in screen pixels and the texture coordinates at its
  // lower-left and upper-right corners.
  struct QuadBox {
    float lx, ly, hx, hy;
    Vector2 uvLo, uvHi;
  };
  static std::optional<QuadBox> AlignedQuad(const DrawItem& item);
  void DrawTexturedQuad(const QuadBox& box, const Color& tint, const Texture2D& tex, const Clip& clip, RasterImage& target);
  void DrawPanel(const QuadBox& box, const Color& color, const DrawItem& item, const Clip& clip, RasterImage& target);
  void BlitMask(const TextMask& mask, int left, int top, Color color, const Clip& clip, RasterImage& target);
  FontCache fonts_;
  RenderWorkers workers_;
};

}  // namespace engine

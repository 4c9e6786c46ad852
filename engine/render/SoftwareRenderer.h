#pragma once
// Fills a DrawList into an RGBA image: items in (layer, order) order, ties as added; triangles
// with interpolated vertex colours, alpha-blended; sprites without a picture as stand-in shapes
// (a colour derived from the sprite name and a darker rim); UI panels rounded and shaded;
// textures and pictures sampled by their texture coordinates; texts in the packaged fonts with
// alignment, <color> tags and clipping.
#include <array>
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
  // Large images are drawn in strips of rows by up to `threads` threads (1: on the caller's
  // thread), kept from one picture to the next.
  void Render(const DrawList& list, RasterImage& target, Color32 clear = {0, 0, 0, 255});
  int threads = 4;
  // Textured triangles keep, strip by strip, which texel each pixel shows while their corners,
  // clip and texture size stay the same, so a still view reads texels instead of interpolating.
  // Off: every pixel interpolated afresh (the same picture, slower).
  bool keepTexelRuns = true;
  // Strip by strip, what opaque pictures and rectangles above it hide entirely is not drawn,
  // what they hide in part is drawn only in the columns they leave, and the clear leaves out what
  // they cover. Off: every item drawn whole (the same picture, slower).
  bool skipHidden = true;
  // Of the last picture: the items left out in some strip as hidden, and the pixels the clear
  // left to the items that cover them.
  int64_t hiddenItemCount() const;
  int64_t unclearedPixelCount() const;

  // The stand-in colour of a sprite name (stable across runs and machines).
  static Color32 SpriteColor(const std::string& name);

  FontCache& fonts() { return fonts_; }

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };  // screen pixels, inclusive-exclusive
  // The item's clip inside the image and the row band [band.y0, band.y1) being drawn.
  Clip ClipOf(const DrawItem& item, const RasterImage& target, const Clip& band) const;
  // A line of text laid out once per picture: its mask and the mask's top-left corner.
  struct PlacedRun {
    const TextMask* mask;
    int left, top;  // upright
    Color color;
    // A turned text: the sine and cosine of its angle and the centre it turns about; the mask is
    // sampled at each covered pixel turned back upright.
    float sin = 0, cos = 1;
    Vector2 centre{0, 0};
    bool turned() const { return sin != 0 || cos != 1; }
    // The screen box the run covers, turned: [x0, x1) x [y0, y1).
    void Bounds(int& x0, int& y0, int& x1, int& y1) const;
  };
  // Lays out a text item, appending its runs to placed_; false when nothing of it is drawn.
  bool LayOutText(const DrawItem& item);
  // The colour of an item that covers the whole picture in one opaque colour, drawn as its fill.
  std::optional<Color32> CoverColor(const DrawItem& item, const RasterImage& target) const;
  // An item whose drawing writes every pixel of `box` opaquely whatever lies beneath, where a
  // textured one writes a pixel so only where the texel it shows is opaque.
  struct Cover {
    Clip box;
    const Texture2D* tex = nullptr;
    float vLo = 0, ly = 0, dv = 0;  // texel row of pixel row y: floor((vLo + (y + 0.5 - ly) * dv) * th)
    int64_t u0 = 0, step = 0;       // texel column of pixel x: (u0 + step * (x - box.x0)) >> 16
    int txLo = 0, txHi = 0;         // the texel columns the pixel columns show
  };
  std::optional<Cover> CoverOf(const DrawItem& item, const RasterImage& target) const;
  struct StripVisibility;
  // Adds to `out` (sorted, disjoint column ranges) the columns in which the cover writes rows
  // [band.y0, band.y1), all inside its box, opaquely; vis lends its texel range buffers.
  static void CoveredColumns(const Cover& cover, const Clip& band, std::vector<std::array<int, 2>>& out,
                             StripVisibility& vis);
  // An item drawn in columns [x0, x1) of a strip.
  struct DrawJob {
    uint32_t item;
    int x0, x1;
  };
  // Strip s's items that are not hidden, in drawing order, each in the columns that covers above
  // it leave, after clearing what none of them covers.
  const std::vector<DrawJob>& VisibleItems(int s, const Clip& band, RasterImage& target, Color32 clear);
  // Whether an item partly under covers is drawn only in the columns they leave: when that gives
  // the same pixels for less work.
  enum class Narrowing : uint8_t { Never, Any };
  Narrowing NarrowingOf(const DrawItem& item) const;
  // Pixels [x, x + count) of a row that all show one texel.
  struct TexelRun {
    int32_t x, count;
    uint32_t texel;
  };
  // The texel runs of one textured triangle inside one strip, and what they were found from.
  struct TexelRunSet {
    std::array<int64_t, 6> corners;
    std::array<float, 6> uv;
    int tw, th;
    bool repeat;
    Clip clip;
    uint64_t frame;                                   // the last picture that drew the triangle
    bool built = false;                               // runs found (from the second picture on)
    std::vector<std::pair<uint32_t, uint32_t>> rows;  // per row of the triangle: [begin, end) in runs
    std::vector<TexelRun> runs;
  };
  using TexelRunCache = std::vector<TexelRunSet>;
  void DrawTriangles(const DrawItem& item, RasterImage& target, const Clip& band, TexelRunCache* runCache);
  // The runs placed for order_[slot], clipped to the item and the strip.
  void DrawText(const DrawItem& item, size_t slot, RasterImage& target, const Clip& band);
  // An axis-aligned quad: its edges in screen pixels and the texture coordinates at its
  // lower-left and upper-right corners.
  struct QuadBox {
    float lx, ly, hx, hy;
    Vector2 uvLo, uvHi;
  };
  static std::optional<QuadBox> AlignedQuad(const DrawItem& item);
  // The rectangle of an item the one-colour rectangle path fills: four corners of one colour on
  // the axes, split {0, 1, 2, 0, 2, 3}, no texture (its texture coordinates are not read).
  static std::optional<QuadBox> OneColorRect(const DrawItem& item);
  void DrawTexturedQuad(const QuadBox& box, const Color& tint, const Texture2D& tex, const Clip& clip,
                        RasterImage& target);
  void DrawPanel(const QuadBox& box, const Color& color, const DrawItem& item, const Clip& clip, RasterImage& target);
  void BlitMask(const TextMask& mask, int left, int top, Color color, const Clip& clip, RasterImage& target);
  void BlitTurnedMask(const PlacedRun& run, const Clip& clip, RasterImage& target);
  FontCache fonts_;
  RenderWorkers workers_;
  // Kept between pictures so a frame allocates nothing once they have grown.
  std::vector<const DrawItem*> order_;
  std::vector<PlacedRun> placed_;
  std::vector<size_t> placedFirst_;            // per item of order_ (and one past the last)
  std::vector<std::vector<uint32_t>> strips_;  // per strip, the items of order_ it may touch
  std::vector<TexelRunCache> texelRuns_;       // per strip; each strip is drawn by one thread at a time
  std::vector<std::array<int, 2>> columns_;    // per item of order_: the columns [x0, x1) it may write
  std::vector<int32_t> coverOf_;               // per item of order_: its entry in covers_, or -1
  std::vector<Narrowing> narrowing_;           // per item of order_
  std::vector<Cover> covers_;
  struct StripVisibility {
    std::vector<DrawJob> kept;                         // the items drawn, back to front
    std::vector<DrawJob> gaps;                         // one item's columns between covers, left to right
    std::vector<std::array<int, 2>> covered;           // sorted, disjoint column ranges covered opaquely
    std::vector<std::array<int, 4>> partial;           // a cover over some rows: rows [y0, y1), columns [x0, x1)
    std::vector<std::array<int, 2>> part;              // column ranges being put together
    std::vector<int> bounds;                           // rows where the set of covers changes
    std::vector<std::array<int, 2>> texels, narrowed;  // texel column ranges opaque in every row so far
    int64_t hidden = 0, uncleared = 0;
  };
  std::vector<StripVisibility> visibility_;  // per strip
  uint64_t frame_ = 0;
};

}  // namespace engine

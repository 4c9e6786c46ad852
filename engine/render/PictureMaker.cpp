/*
 * Turns a sprite picture into a texture on the CPU. Make paints the shape and then the emoji onto
 * one canvas of premultiplied floats, each blended over what is already there, and at the end
 * converts the result to straight alpha with the bottom row first. Shapes are sampled point by
 * point with inside tests in DrawShape, while glyphs are rendered by SDL2_ttf in RenderEmoji and
 * resampled by DrawScaled. The font is shared by the whole process, so it is opened and used only
 * under FontMutex.
 */
#include "engine/render/PictureMaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TtfLibrary.h"

namespace engine {

namespace {
// SDL2, loaded by the first caller that needs it (see SdlLibrary); callers here run only once
// it is.
const SdlLibrary& Sdl() { return *SdlLibrary::Get(); }
}  // namespace

namespace {

using Shape = SpritePicture::Shape;

// Premultiplied RGBA in 0..1, rows from the top.
struct Canvas {
  int w = 0, h = 0;
  std::vector<std::array<float, 4>> px;
  Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, {0, 0, 0, 0}) {}
  // Source-over blending for premultiplied colours: the new colour is added and the old one keeps
  // the share 1 - alpha. Half-transparent white (0.5, 0.5, 0.5, 0.5) over opaque red gives (1,
  // 0.5, 0.5, 1). Points off the canvas are dropped, so callers may overrun its edges.
  void Over(int x, int y, const std::array<float, 4>& s) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    auto& d = px[static_cast<size_t>(y) * w + x];
    float k = 1 - s[3];
    for (int i = 0; i < 4; ++i) d[i] = s[i] + d[i] * k;
  }
};

// Even-odd test: a ray to the right flips the answer at each edge it crosses. An edge counts only
// when exactly one of its ends lies above y, so a vertex shared by two edges is not counted twice
// and a horizontal edge never reaches the division by yj - yi.
bool InPolygon(const std::vector<std::pair<float, float>>& poly, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    auto [xi, yi] = poly[i];
    auto [xj, yj] = poly[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

const std::vector<std::pair<float, float>>& StarPolygon() {
  static const std::vector<std::pair<float, float>> star = [] {
    std::vector<std::pair<float, float>> p;
    for (int i = 0; i < 10; ++i) {
      // Tips at radius 1 alternate with notches at 0.45, 36 degrees apart, starting straight up.
      // The shift of 0.08 centres the star: its top tip lies at 0.92 and its two lowest at about
      // -0.89.
      float r = i % 2 ? 0.45f : 1.0f;
      float a = 3.14159265f / 2 + i * 3.14159265f / 5;
      p.push_back({r * std::cos(a), r * std::sin(a) - 0.08f});
    }
    return p;
  }();
  return star;
}

// Whether (u, v) (the shape's square mapped to [-1, 1], v up) lies inside the shape.
bool Inside(Shape s, float u, float v) {
  switch (s) {
    case Shape::Disc:
      return u * u + v * v <= 1;
    case Shape::Ring: {
      float d = u * u + v * v;
      return d <= 1 && d >= 0.62f * 0.62f;
    }
    case Shape::Diamond:
      return std::fabs(u) + std::fabs(v) <= 1;
    case Shape::Star:
      return InPolygon(StarPolygon(), u, v);
    case Shape::Heart: {
      // The scaling and shift fit the heart curve into the square: on the middle axis it reaches
      // from v = -0.96 up to v = 0.64.
      float x = u * 1.2f, y = v * 1.25f + 0.2f;
      float a = x * x + y * y - 1;
      return a * a * a - x * x * y * y * y <= 0;
    }
    case Shape::Triangle:
      // The half width grows evenly from 0 at the tip (v = 0.9) to 0.95 at the base (v = -0.8).
      return v >= -0.8f && v <= 0.9f && std::fabs(u) <= (0.9f - v) / 1.7f * 0.95f;
    default:
      return false;
  }
}

// Rounded rectangle over the whole picture, radius a quarter of the smaller side.
bool InsideRounded(float x, float y, float w, float h, float inset) {
  // The corner radius shrinks with the inset, so the inner edge runs parallel to the outer one: a
  // 64 x 64 picture has radius 16 at inset 0 and 14 at inset 2. An inset that leaves no area is
  // caught by the range test below, before clamp could get reversed bounds.
  float r = std::max(0.0f, std::min(w, h) * 0.25f - inset);
  float x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
  if (x < x0 || x > x1 || y < y0 || y > y1) return false;
  float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A cartridge standing up in the whole picture: a round nose on a straight case (y down).
bool InsideBullet(float x, float y, float w, float h, float inset) {
  float half = w * 0.36f - inset, cx = w / 2, nose = h * 0.38f;
  if (half <= 0 || std::fabs(x - cx) > half || y > h - h * 0.04f - inset) return false;
  if (y >= nose + inset * 0.5f) return true;
  // The nose is half an ellipse. dy is 0 where it joins the case and reaches 1 at y = inset, so
  // the outline is as thick at the tip as the inset asks.
  float dy = (nose + inset * 0.5f - y) / (nose - inset * 0.5f), dx = (x - cx) / half;
  return dx * dx + dy * dy <= 1;
}

// Takes 4 x 4 samples per pixel. Samples inside the shape give the pixel's coverage, and those
// also inside the shrunken core decide how much of it is fill and how much is outline. With 12
// samples inside and 6 of them in the core, coverage is 0.75 and the colour is half fill, half
// outline.
void DrawShape(Canvas& c, Shape shape, const Color& tint) {
  const float side = static_cast<float>(std::min(c.w, c.h));
  const float rim = std::max(1.0f, side / 24.0f);  // outline width in pixels
  const float ox = (c.w - side) / 2, oy = (c.h - side) / 2;
  constexpr int kSub = 4;
  for (int y = 0; y < c.h; ++y) {
    // Lighter at the top, darker at the bottom.
    float light = 1.12f - 0.24f * (y + 0.5f) / c.h;
    for (int x = 0; x < c.w; ++x) {
      int outer = 0, inner = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          float px = x + (sx + 0.5f) / kSub, py = y + (sy + 0.5f) / kSub;
          bool in, core;
          if (shape == Shape::Rounded || shape == Shape::Bullet) {
            auto test = shape == Shape::Rounded ? InsideRounded : InsideBullet;
            in = test(px, py, static_cast<float>(c.w), static_cast<float>(c.h), 0);
            core = test(px, py, static_cast<float>(c.w), static_cast<float>(c.h), rim);
          } else {
            // Maps the centred square to -1..1 and turns v upwards, since canvas rows run down. A
            // picture that is not square leaves its extra width or height empty.
            float u = (px - ox) / side * 2 - 1, v = 1 - (py - oy) / side * 2;
            in = Inside(shape, u, v);
            // Scaling the point up by k is the same as shrinking the shape: at side 48 the rim is
            // 2 pixels, so k is 48 / 44. Scaling alone would move a ring's inner edge the wrong
            // way, so its limits are set by radius.
            float k = side / (side - 2 * rim), rimN = 2 * rim / side, d = u * u + v * v;
            // A ring has its outline on both edges.
            core = shape == Shape::Ring ? d <= (1 - rimN) * (1 - rimN) && d >= (0.62f + rimN) * (0.62f + rimN)
                                        : Inside(shape, u * k, v * k);
          }
          outer += in;
          inner += in && core;
        }
      // Besides saving work, this keeps the division by outer below from meeting zero.
      if (!outer) continue;
      float cover = static_cast<float>(outer) / (kSub * kSub), coreShare = static_cast<float>(inner) / outer;
      // The outline has a fixed shade of 0.68, and only the fill follows the light. Channels are
      // capped at 1 before alpha is multiplied in, so a premultiplied colour never exceeds its
      // alpha.
      float shadeK = light * coreShare + 0.68f * (1 - coreShare);
      float a = tint.a * cover;
      c.Over(x, y,
             {std::min(1.0f, tint.r * shadeK) * a, std::min(1.0f, tint.g * shadeK) * a,
              std::min(1.0f, tint.b * shadeK) * a, a});
    }
  }
}

std::mutex& FontMutex() {
  static std::mutex m;
  return m;
}

// The emoji font, opened once for the process (nullptr when it is not there).
TTF_Font* EmojiFont() {
  static TTF_Font* font = nullptr;
  static bool tried = false;
  if (tried) return font;
  // Set before the first attempt, so a failure is remembered too: later calls return nullptr
  // without trying or logging again. These statics have no lock of their own, so the caller must
  // hold FontMutex.
  tried = true;
  std::string path = PictureMaker::EmojiFontPath();
  if (!std::ifstream(path).good()) {
    Log::Warning("Emoji font not found: " + path + " (pictures fall back to their shapes)");
    return nullptr;
  }
  const TtfLibrary* ttf = TtfLibrary::Get();
  if (!ttf) return nullptr;
  if (ttf->Init() != 0) {
    Log::Error(std::string("Font library failed to start: ") + Sdl().GetError());
    return nullptr;
  }
  // A bitmap font: its one strike is picked whatever the size asked.
  font = ttf->OpenFont(path.c_str(), 109);
  if (!font) Log::Error(std::string("Cannot open the emoji font: ") + Sdl().GetError());
  return font;
}

// The emoji's glyphs cropped to their visible pixels, premultiplied, rows from the top.
std::optional<Canvas> RenderEmoji(const std::string& text) {
  std::lock_guard lock(FontMutex());
  TTF_Font* font = EmojiFont();
  if (!font) return std::nullopt;
  SDL_Surface* s = TtfLibrary::Get()->RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return std::nullopt;
  // RGBA32 puts the bytes in memory as R, G, B, A on any platform, which the reads through `at`
  // depend on. Rows are stepped by pitch because they may be padded beyond w * 4 bytes.
  SDL_Surface* rgba = Sdl().ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  Sdl().FreeSurface(s);
  if (!rgba) return std::nullopt;
  Sdl().LockSurface(rgba);
  // The bounds start inverted, so the first visible pixel sets all four, and x1 stays -1 when
  // there is none. Alpha of 8 or less is ignored, so a faint fringe does not widen the crop. A
  // glyph with nothing visible returns an empty optional, just like a failed render.
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  auto at = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (at(x, y)[3] > 8) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  std::optional<Canvas> out;
  if (x1 >= x0) {
    out.emplace(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const uint8_t* p = at(x, y);
        float a = p[3] / 255.0f;
        out->px[static_cast<size_t>(y - y0) * out->w + (x - x0)] = {p[0] / 255.0f * a, p[1] / 255.0f * a,
                                                                    p[2] / 255.0f * a, a};
      }
  }
  Sdl().UnlockSurface(rgba);
  Sdl().FreeSurface(rgba);
  return out;
}

// Draws `src` scaled into the box (left, top, bw, bh) of `dst` by averaging the source area
// under each pixel.
void DrawScaled(Canvas& dst, const Canvas& src, float left, float top, float bw, float bh, const Color& tint) {
  const float sx = src.w / bw, sy = src.h / bh;
  int ix0 = static_cast<int>(std::floor(left)), iy0 = static_cast<int>(std::floor(top));
  int ix1 = static_cast<int>(std::ceil(left + bw)), iy1 = static_cast<int>(std::ceil(top + bh));
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      // The area of the source that this pixel covers, cut to the source's bounds.
      float fx0 = (x - left) * sx, fx1 = (x + 1 - left) * sx, fy0 = (y - top) * sy, fy1 = (y + 1 - top) * sy;
      fx0 = std::max(fx0, 0.0f);
      fy0 = std::max(fy0, 0.0f);
      fx1 = std::min(fx1, static_cast<float>(src.w));
      fy1 = std::min(fy1, static_cast<float>(src.h));
      if (fx1 <= fx0 || fy1 <= fy0) continue;
      std::array<float, 4> sum{0, 0, 0, 0};
      for (int yy = static_cast<int>(fy0); yy < static_cast<int>(std::ceil(fy1)); ++yy) {
        // Each source row and column counts by the length of its overlap: a span from 1.5 to 3
        // takes half of row 1 and all of row 2.
        float wy = std::min(fy1, yy + 1.0f) - std::max(fy0, static_cast<float>(yy));
        for (int xx = static_cast<int>(fx0); xx < static_cast<int>(std::ceil(fx1)); ++xx) {
          float wx = std::min(fx1, xx + 1.0f) - std::max(fx0, static_cast<float>(xx));
          const auto& p = src.px[static_cast<size_t>(yy) * src.w + xx];
          for (int i = 0; i < 4; ++i) sum[i] += p[i] * wx * wy;
        }
      }
      // Divides by the full area, not the part left after clamping, so pixels partly outside the
      // box fade. With left = 0.5 and sx = 2, pixel 0 covers only one of its two source columns
      // and gets half the alpha.
      float area = sx * sy;
      std::array<float, 4> s{sum[0] / area * tint.r * tint.a, sum[1] / area * tint.g * tint.a,
                             sum[2] / area * tint.b * tint.a, sum[3] / area * tint.a};
      dst.Over(x, y, s);
    }
}

}  // namespace

std::string PictureMaker::EmojiFontPath() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VORN_EMOJI_FONT"); env && *env) return env;
  return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

std::shared_ptr<Texture2D> PictureMaker::Make(const SpritePicture& picture, int width, int height) {
  if (picture.empty() || width < 1 || height < 1) return nullptr;
  width = std::min(width, 1024);
  height = std::min(height, 1024);
  Canvas canvas(width, height);
  bool drawn = false;
  if (picture.shape != Shape::None) {
    DrawShape(canvas, picture.shape, picture.tint.value_or(Color::White()));
    drawn = true;
  }
  if (!picture.emoji.empty()) {
    std::optional<Canvas> glyph = RenderEmoji(picture.emoji);
    if (glyph) {
      // An emoji on its own fills the smaller side; on a shape it takes 0.72 of it, leaving the
      // shape visible around it.
      float share = picture.emojiScale.value_or(picture.shape == Shape::None ? 1.0f : 0.72f);
      float box = std::min(width, height) * std::clamp(share, 0.05f, 1.0f);
      // The smaller ratio keeps the proportions: in a box of 92, a 100 x 80 glyph becomes 92 x
      // 73.6.
      float k = std::min(box / glyph->w, box / glyph->h);
      float bw = glyph->w * k, bh = glyph->h * k;
      // With a shape, the tint has already coloured that shape, so the emoji keeps its own
      // colours.
      Color tint = picture.shape == Shape::None ? picture.tint.value_or(Color::White()) : Color::White();
      DrawScaled(canvas, *glyph, (width - bw) / 2, (height - bh) / 2, bw, bh, tint);
      drawn = true;
    } else {
      // A separate lock, since RenderEmoji has released FontMutex by the time it returns.
      static std::mutex m;
      static std::set<std::string> reported;
      std::lock_guard lock(m);
      if (reported.insert(picture.emoji).second) Log::Warning("No emoji picture for \"" + picture.emoji + "\"");
    }
  }
  if (!drawn) return nullptr;
  auto tex = Texture2D::Create(width, height);
  std::vector<Color> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Flips the rows, so y = 0 reads the canvas's last row, and undoes the premultiplication:
      // (0.25, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5). Zero alpha is handled apart to avoid dividing
      // by it.
      const auto& p = canvas.px[static_cast<size_t>(height - 1 - y) * width + x];
      float a = p[3];
      pixels[static_cast<size_t>(y) * width + x] =
          a > 0 ? Color(std::min(1.0f, p[0] / a), std::min(1.0f, p[1] / a), std::min(1.0f, p[2] / a), std::min(1.0f, a))
                : Color(0, 0, 0, 0);
    }
  tex->SetPixels(pixels);
  tex->Apply();
  return tex;
}

}  // namespace engine

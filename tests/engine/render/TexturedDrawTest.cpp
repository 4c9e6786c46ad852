// Textured quads drawn by the software renderer beside a slow reference that tests every pixel
// centre on its own: magnified, unscaled and shrunk pictures, mirrored, clipped at each side of
// the image and by a clip rectangle, partly transparent and tinted, turned, and of no area. The pictures
// are drawn on one thread and in strips on four, which must agree pixel for pixel; floors seen in
// perspective drawn from kept texel runs agree with the same drawn pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr Color32 kBackground{20, 40, 60, 255};

// A picture of w x h texels: clear, half-transparent and opaque texels in a pattern, each texel
// a colour of its own.
std::shared_ptr<Texture2D> Pattern(int w, int h) {
  auto tex = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int kind = (x * 7 + y * 3) % 5;
      const float a = kind == 0 ? 0.0f : kind == 1 ? 128 / 255.0f : 1.0f;
      tex->SetPixel(x, y, Color((x * 37 % 256) / 255.0f, (y * 53 % 256) / 255.0f, ((x + y) * 29 % 256) / 255.0f, a));
    }
  tex->Apply();
  return tex;
}

DrawItem& AddPicture(DrawList& list, const Vector2 corners[4], const Texture2D& tex, const Color& tint, int64_t order) {
  DrawItem& item = list.AddQuad(corners, tint, 0, order);
  item.texture = &tex;
  return item;
}

// The list drawn over kBackground into a 300 x 400 image on `threads` threads.
RasterImage Drawn(const DrawList& list, int threads) {
  SoftwareRenderer r;
  r.threads = threads;
  RasterImage img(300, 400);
  r.Render(list, img, kBackground);
  return img;
}

// The integer source-over blend of an axis-aligned picture, tinted.
void BlendTexel(Color32& d, Color32 t, Color32 tint) {
  const unsigned a = t.a * tint.a / 255;
  if (a == 0) return;
  const unsigned s[3] = {t.r * tint.r / 255u, t.g * tint.g / 255u, t.b * tint.b / 255u};
  if (a == 255) {
    d = {static_cast<uint8_t>(s[0]), static_cast<uint8_t>(s[1]), static_cast<uint8_t>(s[2]), 255};
    return;
  }
  const unsigned ia = 255 - a;
  d = {static_cast<uint8_t>((s[0] * a + d.r * ia + 127) / 255), static_cast<uint8_t>((s[1] * a + d.g * ia + 127) / 255),
       static_cast<uint8_t>((s[2] * a + d.b * ia + 127) / 255), static_cast<uint8_t>(a + (d.a * ia + 127) / 255)};
}

struct AlignedCase {
  const char* name;
  float lx, ly, w, h;  // the quad in screen pixels (integers, so no pixel centre is on a texel border)
  int tw, th;          // texels: w / tw is 8, 4, 1 or 2/3
  Color tint;
  Vector2 clipMin{1, 1}, clipMax{0, 0};
};

TEST(TexturedDraw, AlignedPicturesMatchTheReference) {
  const AlignedCase cases[] = {
      {"magnified eight times", 40, 60, 80, 96, 10, 12, Color::White()},
      {"magnified four times, tinted", 100, 150, 64, 48, 16, 12, {0.5f, 1, 0.25f, 0.8f}},
      {"unscaled", 30, 200, 40, 30, 40, 30, Color::White()},
      {"shrunk", 150, 20, 40, 60, 60, 90, {1, 1, 1, 0.5f}},
      {"past the left side", -37, 100, 80, 64, 10, 8, Color::White()},
      {"past the right side", 250, 100, 80, 64, 20, 16, Color::White()},
      {"past the bottom", 60, -45, 64, 96, 8, 12, Color::White()},
      {"past the top", 60, 340, 64, 96, 16, 24, Color::White()},
      {"over the whole image", -100, -100, 500, 600, 5, 6, Color::White()},
      {"in a clip rectangle", 50, 50, 160, 160, 20, 20, Color::White(), {70.3f, 90.7f}, {180.2f, 131.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tex = Pattern(c.tw, c.th);
    DrawList list;
    const Vector2 corners[4] = {{c.lx, c.ly}, {c.lx, c.ly + c.h}, {c.lx + c.w, c.ly + c.h}, {c.lx + c.w, c.ly}};
    DrawItem& item = AddPicture(list, corners, *tex, c.tint, 0);
    item.clipMin = c.clipMin;
    item.clipMax = c.clipMax;
    for (int threads : {1, 4}) {
      SCOPED_TRACE(threads);
      const RasterImage img = Drawn(list, threads);
      const bool clipped = c.clipMin.x <= c.clipMax.x;
      const int cx0 = clipped ? static_cast<int>(std::ceil(c.clipMin.x - 0.5f)) : 0;
      const int cx1 = clipped ? static_cast<int>(std::ceil(c.clipMax.x - 0.5f)) : img.width();
      const int cy0 = clipped ? static_cast<int>(std::ceil(c.clipMin.y - 0.5f)) : 0;
      const int cy1 = clipped ? static_cast<int>(std::ceil(c.clipMax.y - 0.5f)) : img.height();
      const Color32 tint = c.tint.ToColor32();
      int wrong = 0, drawn = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          Color32 want = kBackground;
          const double px = x + 0.5 - c.lx, py = y + 0.5 - c.ly;
          if (px >= 0 && px < c.w && py >= 0 && py < c.h && x >= cx0 && x < cx1 && y >= cy0 && y < cy1) {
            const int tx = static_cast<int>(px * c.tw / c.w), ty = static_cast<int>(py * c.th / c.h);
            BlendTexel(want, tex->uploaded()[static_cast<size_t>(ty) * c.tw + tx], tint);
            ++drawn;
          }
          if (img.AtScreen(x, y) != want && ++wrong <= 3)
            ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(img.AtScreen(x, y).r) << " for " << int(want.r);
        }
      EXPECT_EQ(wrong, 0);
      EXPECT_GT(drawn, 0);
    }
  }
}

// A picture whose rows hold runs of clear, see-through and opaque texels of lengths 1 to 7,
// the see-through ones of several alphas.
std::shared_ptr<Texture2D> Runs(int w, int h) {
  auto tex = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int len = 1 + y % 7, kind = (x / len + y) % 3;
      const float a = kind == 0 ? 0.0f : kind == 1 ? ((x * 40 + 1) % 255) / 255.0f : 1.0f;
      tex->SetPixel(x, y, Color((x * 23 % 256) / 255.0f, (y * 41 % 256) / 255.0f, ((x * y) % 256) / 255.0f, a));
    }
  tex->Apply();
  return tex;
}

struct SteppedCase {
  const char* name;
  float lx, ly, hx, hy;  // the quad in screen pixels
  int tw, th;
  Vector2 uvLo{0, 0}, uvHi{1, 1};  // texture coordinates at the lower-left and upper-right corners
  Color tint = Color::White();
  Vector2 clipMin{1, 1}, clipMax{0, 0};
};

// An aligned picture drawn over `want` (W x H, rows from the bottom) as its pixels are defined
// one by one: in each row the texel index starts from the first pixel drawn and steps in 16.16
// fixed point, clamped to the texture.
void SteppedReference(const SteppedCase& c, const Texture2D& tex, int W, int H, std::vector<Color32>& want) {
  const bool clipped = c.clipMin.x <= c.clipMax.x;
  const int cx0 = clipped ? std::max(0, static_cast<int>(std::ceil(c.clipMin.x - 0.5f))) : 0;
  const int cx1 = clipped ? std::min(W, static_cast<int>(std::ceil(c.clipMax.x - 0.5f))) : W;
  const int cy0 = clipped ? std::max(0, static_cast<int>(std::ceil(c.clipMin.y - 0.5f))) : 0;
  const int cy1 = clipped ? std::min(H, static_cast<int>(std::ceil(c.clipMax.y - 0.5f))) : H;
  const int x0 = std::max(cx0, static_cast<int>(std::ceil(c.lx - 0.5f))),
            x1 = std::min(cx1, static_cast<int>(std::ceil(c.hx - 0.5f)));
  const int y0 = std::max(cy0, static_cast<int>(std::ceil(c.ly - 0.5f))),
            y1 = std::min(cy1, static_cast<int>(std::ceil(c.hy - 0.5f)));
  const float du = (c.uvHi.x - c.uvLo.x) / (c.hx - c.lx), dv = (c.uvHi.y - c.uvLo.y) / (c.hy - c.ly);
  const int64_t step = std::llround(du * c.tw * 65536.0);
  const Color32 tint = c.tint.ToColor32();
  for (int y = y0; y < y1; ++y) {
    const float v = c.uvLo.y + (y + 0.5f - c.ly) * dv;
    const int ty = std::clamp(static_cast<int>(std::floor(v * c.th)), 0, c.th - 1);
    const int64_t u0 = std::llround((c.uvLo.x + (x0 + 0.5f - c.lx) * du) * c.tw * 65536.0);
    for (int x = x0; x < x1; ++x) {
      const int64_t tx = std::clamp<int64_t>((u0 + (x - x0) * step) >> 16, 0, c.tw - 1);
      BlendTexel(want[static_cast<size_t>(y) * W + x], tex.uploaded()[static_cast<size_t>(ty) * c.tw + tx], tint);
    }
  }
}

TEST(TexturedDraw, AlignedPicturesAtAnyScaleMatchTheSteppedReference) {
  // Magnified by less than twice (texels of one or two pixels), about twice, unscaled and
  // shrunk; mirrored either way; at fractional positions; past each side of the image, in a clip
  // rectangle and with texture coordinates past the texture's edges (its edge texels repeated).
  const SteppedCase cases[] = {
      {"unscaled at whole pixels", 20, 30, 90, 80, 70, 50},
      {"unscaled at half pixels", 20.5f, 30.5f, 90.5f, 80.5f, 70, 50},
      {"magnified 1.5 times", 10.2f, 40.7f, 130.2f, 160.7f, 80, 80},
      {"magnified 1.97 times", 5.538f, 16.615f, 294.46f, 370.3f, 147, 180},
      {"magnified twice", 12, 14, 172, 134, 80, 60},
      {"magnified 2.3 times", 31.3f, 20.1f, 238.3f, 250.1f, 90, 100},
      {"magnified four times, tinted", 40, 60, 200, 220, 40, 40, {0, 0}, {1, 1}, {0.5f, 1, 0.25f, 0.8f}},
      {"magnified 20 times, tinted", 10.5f, 20, 290.5f, 380, 14, 18, {0, 0}, {1, 1}, {0.9f, 0.4f, 1, 0.7f}},
      {"magnified 20 times, mirrored", 10.5f, 20, 290.5f, 380, 14, 18, {1, 0}, {0, 1}},
      {"shrunk to 0.7", 15.3f, 25.9f, 225.3f, 305.9f, 300, 400},
      {"shrunk to half", 0, 0, 150, 200, 300, 400},
      {"mirrored, magnified 1.97 times", 5.538f, 16.615f, 294.46f, 370.3f, 147, 180, {1, 0}, {0, 1}},
      {"mirrored, magnified three times", 20.4f, 30, 200.4f, 180, 60, 50, {1, 0}, {0, 1}},
      {"mirrored, shrunk", 10, 10, 110, 310, 150, 400, {1, 0}, {0, 1}},
      {"mirrored, tinted, magnified 1.5 times",
       10.2f,
       40.7f,
       130.2f,
       160.7f,
       80,
       80,
       {1, 0},
       {0, 1},
       {0.3f, 0.8f, 1, 0.9f}},
      {"upside down, magnified 1.3 times", 30, 30, 160, 160, 100, 100, {0, 1}, {1, 0}},
      {"tinted see-through, magnified 1.5 times", 50, 50, 200, 275, 100, 150, {0, 0}, {1, 1}, {1, 0.6f, 0.9f, 0.5f}},
      {"past the left side", -57.3f, 100, 120, 250, 90, 100},
      {"past the right side, mirrored", 180.6f, 100, 391.2f, 250, 110, 60, {1, 0}, {0, 1}},
      {"past the bottom", 60, -45.5f, 200, 100, 70, 80},
      {"past the top", 60, 320.2f, 200, 480.9f, 100, 90},
      {"in a clip rectangle",
       50,
       50,
       250,
       250,
       110,
       130,
       {0, 0},
       {1, 1},
       Color::White(),
       {70.3f, 90.7f},
       {180.2f, 131.5f}},
      {"coordinates past the edges", 40, 40, 260, 300, 60, 70, {-0.2f, -0.1f}, {1.3f, 1.15f}},
      {"mirrored, coordinates past the edges", 40, 40, 260, 300, 60, 70, {1.25f, -0.1f}, {-0.3f, 1.15f}},
      {"coordinates far past the edges, a step of many texels",
       40,
       40,
       140,
       140,
       60,
       70,
       {-15149.5f, 0},
       {14850.5f, 1}},
      {"one texel wide", 30, 30, 130, 230, 1, 40},
  };
  // Each over the plain background, and over a picture whose rows are alike four by four (so a
  // row of the same texels as the row below it may or may not have held the same pixels).
  auto under = Pattern(300, 100);
  const Vector2 whole[4] = {{0, 0}, {0, 400}, {300, 400}, {300, 0}};
  for (const auto& c : cases)
    for (bool underlay : {false, true}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(underlay ? "over a picture" : "over the background");
      auto tex = Runs(c.tw, c.th);
      DrawList list;
      if (underlay) AddPicture(list, whole, *under, Color::White(), -1);
      const Vector2 corners[4] = {{c.lx, c.ly}, {c.lx, c.hy}, {c.hx, c.hy}, {c.hx, c.ly}};
      DrawItem& item = AddPicture(list, corners, *tex, c.tint, 0);
      for (auto& v : item.vertices)
        v.uv = {c.uvLo.x + (c.uvHi.x - c.uvLo.x) * v.uv.x, c.uvLo.y + (c.uvHi.y - c.uvLo.y) * v.uv.y};
      item.clipMin = c.clipMin;
      item.clipMax = c.clipMax;
      RasterImage img(300, 400);
      std::vector<Color32> want(static_cast<size_t>(img.width()) * img.height(), kBackground);
      if (underlay)
        for (int y = 0; y < img.height(); ++y)
          for (int x = 0; x < img.width(); ++x)
            BlendTexel(want[static_cast<size_t>(y) * img.width() + x],
                       under->uploaded()[static_cast<size_t>(y / 4) * 300 + x], {255, 255, 255, 255});
      const std::vector<Color32> before = want;
      SteppedReference(c, *tex, img.width(), img.height(), want);
      for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        SoftwareRenderer r;
        r.threads = threads;
        r.Render(list, img, kBackground);
        int wrong = 0, drawn = 0;
        for (int y = 0; y < img.height(); ++y)
          for (int x = 0; x < img.width(); ++x) {
            const size_t k = static_cast<size_t>(y) * img.width() + x;
            const Color32 got = img.AtScreen(x, y);
            drawn += want[k] != before[k];
            if (got != want[k] && ++wrong <= 3)
              ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(got.r) << "," << int(got.a) << " for "
                            << int(want[k].r) << "," << int(want[k].a);
          }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(drawn, 0);
      }
    }
}

TEST(TexturedDraw, TexelRunsFollowWhatIsApplied) {
  // Rectangles of clear, see-through and opaque texels applied one after another, alone and
  // several at once: the runs kept are those of the whole texture applied afresh.
  auto tex = Runs(50, 20);
  uint32_t seed = 5;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  for (int round = 0; round < 40; ++round) {
    std::vector<Texture2D::Rect> rects;
    for (int k = 0; k < 1 + round % 3; ++k) {
      const Texture2D::Rect r{static_cast<int>(next() % 56) - 3, static_cast<int>(next() % 24) - 2,
                              static_cast<int>(next() % 12), static_cast<int>(next() % 6)};
      const float a = std::array<float, 3>{0.0f, 0.5f, 1.0f}[next() % 3];
      for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) tex->SetPixel(x, y, Color(0.3f, 0.6f, 0.9f, a));
      rects.push_back(r);
    }
    tex->Apply(rects);
    auto fresh = Texture2D::Create(50, 20);
    fresh->SetPixels(tex->GetPixels());
    fresh->Apply();
    ASSERT_EQ(tex->uploadedRunEnds(), fresh->uploadedRunEnds()) << "round " << round;
  }
}

// The float blend the renderer applies to a turned picture's texel (vertex colour white).
Color32 BlendFloat(Color32 d, Color32 t) {
  if (t.a == 0) return d;
  if (t.a == 255) return {t.r, t.g, t.b, 255};
  const double a = t.a / 255.0, ia = 1 - a;
  auto mix = [&](uint8_t dst, uint8_t src) { return static_cast<uint8_t>(src * a + dst * ia + 0.5); };
  return {mix(d.r, t.r), mix(d.g, t.g), mix(d.b, t.b), static_cast<uint8_t>(a * 255 + d.a * ia + 0.5)};
}

TEST(TexturedDraw, TurnedPicturesMatchTheReference) {
  // Quads turned about their centres, several crossing the image's sides; pixels whose centre
  // lies on a triangle's edge or a texel's border are left out (rounding decides them).
  struct Turned {
    Vector2 centre;
    float half, angle;
    int tw, th;
  };
  const Turned quads[] = {{{150, 200}, 90, 0.4f, 12, 9},
                          {{40, 60}, 70, 2.2f, 30, 30},
                          {{280, 380}, 60, 4.0f, 50, 40},
                          {{150, 10}, 50, 5.5f, 7, 7},
                          {{10, 300}, 45, 1.0f, 100, 90}};
  for (const auto& q : quads) {
    SCOPED_TRACE(q.angle);
    auto tex = Pattern(q.tw, q.th);
    Vector2 c[4];
    const Vector2 local[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int i = 0; i < 4; ++i)
      c[i] = q.centre + Vector2(q.half * (local[i].x * std::cos(q.angle) - local[i].y * std::sin(q.angle)),
                                q.half * (local[i].x * std::sin(q.angle) + local[i].y * std::cos(q.angle)));
    DrawList list;
    AddPicture(list, c, *tex, Color::White(), 0);
    for (int threads : {1, 4}) {
      SCOPED_TRACE(threads);
      const RasterImage img = Drawn(list, threads);
      int wrong = 0, checked = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          // Texture coordinates of the pixel centre from the quad's own axes.
          const double px = x + 0.5 - q.centre.x, py = y + 0.5 - q.centre.y;
          const double lx = (px * std::cos(q.angle) + py * std::sin(q.angle)) / q.half;
          const double ly = (-px * std::sin(q.angle) + py * std::cos(q.angle)) / q.half;
          const double u = (lx + 1) / 2, v = (ly + 1) / 2, margin = 0.02 / q.half;
          const double diag = lx - ly;  // the shared edge of the two triangles
          if (std::fabs(u) < margin || std::fabs(u - 1) < margin || std::fabs(v) < margin ||
              std::fabs(v - 1) < margin || std::fabs(diag) < margin * 2)
            continue;
          const double fu = u * q.tw - std::floor(u * q.tw), fv = v * q.th - std::floor(v * q.th);
          if (fu < 1e-3 || fu > 1 - 1e-3 || fv < 1e-3 || fv > 1 - 1e-3) continue;
          Color32 want = kBackground;
          if (u > 0 && u < 1 && v > 0 && v < 1)
            want = BlendFloat(kBackground,
                              tex->uploaded()[static_cast<size_t>(v * q.th) * q.tw + static_cast<int>(u * q.tw)]);
          const Color32 got = img.AtScreen(x, y);
          ++checked;
          const bool close = std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 &&
                             std::abs(got.b - want.b) <= 1 && std::abs(got.a - want.a) <= 1;
          if (!close && ++wrong <= 3)
            ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(got.r) << " for " << int(want.r);
        }
      EXPECT_EQ(wrong, 0);
      EXPECT_GT(checked, 10000);
    }
  }
}

TEST(TexturedDraw, QuadsOfNoAreaDrawNothing) {
  auto tex = Pattern(4, 4);
  const Vector2 point[4] = {{50, 50}, {50, 50}, {50, 50}, {50, 50}};
  const Vector2 line[4] = {{10, 20}, {10, 20}, {200, 300}, {200, 300}};
  const Vector2 flat[4] = {{30, 80}, {30, 80}, {250, 80}, {250, 80}};
  for (const Vector2* corners : {point, line, flat}) {
    DrawList list;
    AddPicture(list, corners, *tex, Color::White(), 0);
    list.AddQuad(corners, Color::Red(), 0, 1);
    list.AddQuad(corners, Color::Green(), 0, 2, "stand_in");
    const RasterImage img = Drawn(list, 4);
    RasterImage clear(300, 400, kBackground);
    EXPECT_EQ(img.bytes(), clear.bytes());
  }
}

TEST(TexturedDraw, StripsOnSeveralThreadsDrawTheSamePicture) {
  // Pictures magnified, shrunk and turned, over and across the strip borders, with texts.
  auto small = Pattern(6, 5), large = Pattern(90, 70);
  DrawList list;
  uint32_t seed = 11;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  for (int i = 0; i < 150; ++i) {
    const float cx = next() % 720, cy = next() % 1280, r = 10 + next() % 120, a = (i % 3) ? (next() % 628) / 100.0f : 0;
    Vector2 c[4];
    for (int k = 0; k < 4; ++k) {
      const float t = a + 3.926991f + k * 1.5707963f;
      c[k] = {cx + r * std::cos(t), cy + r * std::sin(t)};
    }
    AddPicture(list, c, i % 2 ? *small : *large, {1, 1, 1, (i % 4) ? 1.0f : 0.6f}, i);
    if (i % 15 == 0) {
      DrawItem t;
      t.kind = DrawItem::Kind::Text;
      t.order = i;
      t.text = "Round " + std::to_string(i);
      t.rectMin = {cx - 80, cy - 30};
      t.rectMax = {cx + 80, cy + 30};
      t.fontSize = 40;
      list.Add(t);
    }
  }
  SoftwareRenderer one, four;
  one.threads = 1;
  four.threads = 4;
  RasterImage a(720, 1280), b(720, 1280);
  one.Render(list, a);
  four.Render(list, b);
  EXPECT_EQ(a.bytes(), b.bytes());
}

TEST(TexturedDraw, FloorsSeenInPerspectiveKeepTheirTexelsFromFrameToFrame) {
  // A floor as a tilted camera shows it: a quad narrower at the top, its texture partly clear,
  // repeated or clamped, across the image's sides and in a clip rectangle. Drawn with the texel
  // runs kept from frame to frame and with every pixel interpolated afresh, over frames where
  // the view stays, the texture changes and the floor moves; the two must agree pixel for pixel.
  struct Floor {
    const char* name;
    float bottomHalf, topHalf, bottom, top;  // half widths and rows of the quad's two sides
    float uvScale;                           // above 1: the texture repeats (or clamps)
    TextureWrapMode wrap;
    Vector2 clipMin{1, 1}, clipMax{0, 0};
  };
  const Floor floors[] = {
      {"seen from straight above", 300, 300, 200, 1100, 1, TextureWrapMode::Clamp},
      {"tilted a little", 340, 260, 150, 1150, 1, TextureWrapMode::Clamp},
      {"tilted far, past both sides", 520, 120, -40, 900, 2.5f, TextureWrapMode::Repeat},
      {"tilted, past the top and bottom", 400, 200, -90, 1400, 3, TextureWrapMode::Clamp},
      {"tilted, in a clip rectangle",
       330,
       180,
       100,
       1200,
       1.5f,
       TextureWrapMode::Repeat,
       {120.4f, 300.6f},
       {610.2f, 990.5f}},
  };
  for (const auto& f : floors) {
    SCOPED_TRACE(f.name);
    auto tex = Pattern(37, 53);
    tex->wrapMode = f.wrap;
    auto build = [&](float shift) {
      DrawList list;
      const Vector2 c[4] = {{360 - f.bottomHalf + shift, f.bottom},
                            {360 - f.topHalf + shift, f.top},
                            {360 + f.topHalf + shift, f.top},
                            {360 + f.bottomHalf + shift, f.bottom}};
      DrawItem& item = AddPicture(list, c, *tex, Color::White(), 0);
      for (auto& v : item.vertices) v.uv = v.uv * f.uvScale - Vector2(0.25f, 0.25f) * (f.uvScale - 1);
      item.clipMin = f.clipMin;
      item.clipMax = f.clipMax;
      return list;
    };
    SoftwareRenderer kept, fresh;
    kept.threads = fresh.threads = 4;
    fresh.keepTexelRuns = false;
    RasterImage a(720, 1280), b(720, 1280);
    auto same = [&](const DrawList& list, const char* frame) {
      SCOPED_TRACE(frame);
      kept.Render(list, a, kBackground);
      fresh.Render(list, b, kBackground);
      EXPECT_EQ(a.bytes(), b.bytes());
    };
    const DrawList still = build(0);
    same(still, "first");
    same(still, "the view unchanged");
    for (int x = 0; x < 37; x += 3) tex->SetPixel(x, x % 53, Color(0.9f, 0.2f, 0.1f, x % 2 ? 1.0f : 0.4f));
    tex->Apply();
    same(still, "texels painted");
    same(build(7.3f), "the floor moved");
    same(build(7.3f), "the moved floor still");
    same(build(7.3f), "the moved floor still again");
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Columns (screen x) that hold ink of the given item.
std::pair<int, int> InkColumns(const RasterImage& img) {
  int lo = img.width(), hi = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.AtScreen(x, y).r > 128) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  return {lo, hi};
}

TEST(SoftwareRenderer, TranslucentQuadsBlendOnceAcrossTheirDiagonal) {
  for (float angle : {0.0f, 0.3f, 1.1f}) {
    SCOPED_TRACE(angle);
    DrawList list;
    Vector2 c[4];
    const Vector2 centre(40, 40);
    const Vector2 local[4] = {{-20, -20}, {-20, 20}, {20, 20}, {20, -20}};
    for (int i = 0; i < 4; ++i)
      c[i] = centre + Vector2(local[i].x * std::cos(angle) - local[i].y * std::sin(angle),
                              local[i].x * std::sin(angle) + local[i].y * std::cos(angle));
    list.AddQuad(c, {1, 1, 1, 0.5f}, 0, 0);
    RasterImage img(80, 80);
    SoftwareRenderer r;
    r.Render(list, img, {0, 0, 0, 255});
    int half = 0, other = 0;
    for (int y = 28; y < 52; ++y)
      for (int x = 28; x < 52; ++x) {
        Color32 p = img.AtScreen(x, y);
        if (p.r == 128 && p.g == 128)
          ++half;
        else
          ++other;
      }
    EXPECT_EQ(other, 0);  // no pixel drawn twice or missed inside
    EXPECT_EQ(half, 24 * 24);
  }
}

TEST(SoftwareRenderer, ItemsDrawInLayerThenOrderWithTiesAsAdded) {
  DrawList list;
  Vector2 c[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  list.AddQuad(c, Color::Red(), 1, 0);
  list.AddQuad(c, Color::Green(), 0, 9);
  list.AddQuad(c, Color::Blue(), 1, 0);  // same key as red, added later: on top
  list.AddQuad(c, Color::White(), 0, 10);
  RasterImage img(10, 10);
  SoftwareRenderer r;
  r.Render(list, img);
  EXPECT_EQ(img.AtScreen(5, 5), (Color32{0, 0, 255, 255}));
}

TEST(SoftwareRenderer, TextAlignsInItsRectAndStaysInsideTheClip) {
  SoftwareRenderer r;
  if (!r.fonts().available()) GTEST_SKIP() << "font not installed";
  auto draw = [&](int alignment, Vector2 clipMin = {1, 1}, Vector2 clipMax = {0, 0}) {
    DrawList list;
    DrawItem t;
    t.kind = DrawItem::Kind::Text;
    t.text = "Wide";
    t.fontSize = 20;
    t.textColor = Color::White();
    t.rectMin = {20, 10};
    t.rectMax = {180, 50};
    t.alignment = alignment;
    t.clipMin = clipMin;
    t.clipMax = clipMax;
    list.Add(t);
    RasterImage img(200, 60);
    r.Render(list, img);
    return img;
  };
  auto left = InkColumns(draw(3)), centre = InkColumns(draw(4)), right = InkColumns(draw(5));
  EXPECT_GE(left.first, 20);
  EXPECT_LT(left.first, 26);
  EXPECT_LE(right.second, 180);
  EXPECT_GT(right.second, 172);
  EXPECT_NEAR((centre.first + centre.second) / 2.0, 100, 4);
  auto clipped = InkColumns(draw(4, {0, 0}, {100, 60}));
  EXPECT_LE(clipped.second, 99);
  EXPECT_EQ(clipped.first, centre.first);
  // Rich-text colour tags colour their run and are not drawn as text.
  DrawList list;
  DrawItem t;
  t.kind = DrawItem::Kind::Text;
  t.text = "<color=#00FF00>GG</color>";
  t.fontSize = 24;
  t.rectMin = {0, 0};
  t.rectMax = {200, 60};
  list.Add(t);
  RasterImage img(200, 60);
  r.Render(list, img);
  int green = 0, red = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      Color32 p = img.AtScreen(x, y);
      green += p.g > 200 && p.r < 50;
      red += p.r > 100;
    }
  EXPECT_GT(green, 20);
  EXPECT_EQ(red, 0);
  auto ink = [&](const std::string& text) {
    DrawList l;
    DrawItem d = t;
    d.text = text;
    d.textColor = Color::White();
    l.Add(d);
    RasterImage im(200, 60);
    r.Render(l, im);
    auto cols = InkColumns(im);
    return cols.second - cols.first;
  };
  EXPECT_EQ(ink("GG"), ink("<color=#FFFFFF>GG</color>"));
}

// A run the UI text laid out already (a coloured name, say) is one line even when the font draws
// it a little wider than the layout measured; plain text in a narrow rect wraps between characters.
TEST(SoftwareRenderer, TurnedTextIsTheUprightTextTurnedAboutItsCentre) {
  SoftwareRenderer r;
  if (!r.fonts().available()) GTEST_SKIP() << "font not installed";
  // "Lg" in a 120 x 40 box centred at (100, 50): 180 degrees is the upright picture mirrored
  // through the centre, 90 degrees stands it on end.
  auto draw = [&](float angle) {
    DrawList list;
    DrawItem t;
    t.kind = DrawItem::Kind::Text;
    t.text = "Lg";
    t.fontSize = 30;
    t.textColor = Color::White();
    t.rectMin = {40, 30};
    t.rectMax = {160, 70};
    t.angle = angle;
    list.Add(t);
    RasterImage img(200, 100);
    r.Render(list, img);
    return img;
  };
  const RasterImage upright = draw(0), turned = draw(180), standing = draw(90);
  int ink = 0, matched = 0;
  int minX = 200, maxX = 0, minY = 100, maxY = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const bool on = upright.AtScreen(x, y).r > 128;
      ink += on;
      matched += on && turned.AtScreen(199 - x, 99 - y).r > 64;
      if (standing.AtScreen(x, y).r > 128) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
  ASSERT_GT(ink, 50);
  EXPECT_GT(matched, ink * 9 / 10);
  EXPECT_EQ(turned.AtScreen(60, 50).r, 0) << "the turned text is not drawn upright as well";
  EXPECT_GT(maxY - minY, maxX - minX) << "a quarter turn stands the line on end";
}

TEST(SoftwareRenderer, LaidOutRunsStayOnOneLine) {
  SoftwareRenderer r;
  if (!r.fonts().available()) GTEST_SKIP() << "font not installed";
  auto inkRows = [&](bool wrap) {
    DrawList list;
    DrawItem t;
    t.kind = DrawItem::Kind::Text;
    t.text = "HardBot2";
    t.fontSize = 20;
    t.rectMin = {10, 40};
    t.rectMax = {50, 64};  // narrower than the word
    t.alignment = 3;
    t.wrap = wrap;
    list.Add(t);
    RasterImage img(200, 104);
    r.Render(list, img);
    int top = 104, bottom = -1;
    for (int y = 0; y < 104; ++y)
      for (int x = 0; x < 200; ++x)
        if (img.AtScreen(x, y).r > 100) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top;
  };
  EXPECT_LT(inkRows(false), 24);  // one line of a 20 px font
  EXPECT_GT(inkRows(true), 30);   // two or more
}

TEST(SoftwareRenderer, BandsOnSeveralThreadsDrawTheSamePicture) {
  // Rotated sprites, rounded panels, translucent panels and texts crossing the band borders.
  DrawList list;
  uint32_t seed = 7;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  for (int i = 0; i < 120; ++i) {
    float cx = next() % 360, cy = next() % 640, r = 20 + next() % 40, a = (next() % 628) / 100.0f;
    Vector2 c[4];
    for (int k = 0; k < 4; ++k) {
      float t = a + k * 1.5707963f;
      c[k] = {cx + r * std::cos(t), cy + r * std::sin(t)};
    }
    list.AddQuad(c, {1, 1, 1, (i % 3) ? 1.0f : 0.6f}, 0, i, "s" + std::to_string(i % 9));
    if (i % 7 == 0) {
      Vector2 box[4] = {{cx - r, cy - r}, {cx - r, cy + r}, {cx + r, cy + r}, {cx + r, cy - r}};
      DrawItem& panel = list.AddQuad(box, {0.4f, 0.6f, 0.9f, (i % 2) ? 1.0f : 0.7f}, 0, i);
      panel.panel = true;
      panel.cornerRadius = 12;
      panel.shade = 0.3f;
    }
    if (i % 10 == 0) {
      DrawItem t;
      t.kind = DrawItem::Kind::Text;
      t.order = i;
      t.text = "Score " + std::to_string(i);
      t.rectMin = {cx - 60, cy - 20};
      t.rectMax = {cx + 60, cy + 20};
      t.fontSize = 22;
      list.Add(t);
    }
  }
  SoftwareRenderer one, four;
  one.threads = 1;
  four.threads = 4;
  RasterImage a(360, 640), b(360, 640);
  one.Render(list, a);
  four.Render(list, b);
  EXPECT_EQ(a.bytes(), b.bytes());
}

// A picture of every pixel a colour of its own, some of them see-through, drawn first so the
// items on top blend over pixels that differ from one to the next.
struct Underlay {
  explicit Underlay(int w, int h) : tex(Texture2D::Create(w, h)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        tex->SetPixel(x, y,
                      Color((x * 37 % 256) / 255.0f, (y * 53 % 256) / 255.0f, ((x + y) * 29 % 256) / 255.0f,
                            (x + y) % 3 ? 1.0f : 0.5f));
    tex->Apply();
    const Vector2 whole[4] = {
        {0, 0}, {0, static_cast<float>(h)}, {static_cast<float>(w), static_cast<float>(h)}, {static_cast<float>(w), 0}};
    DrawItem& item = list.AddQuad(whole, Color::White(), -1, 0);
    item.texture = tex.get();
  }
  std::shared_ptr<Texture2D> tex;
  DrawList list;  // the picture alone; items are added over it
};

TEST(SoftwareRenderer, SeeThroughPanelsBlendTheirOpaqueColoursOverEachPixel) {
  // Rounded, shaded panels of each rim width, past the image's sides and in a clip rectangle, at
  // several alphas: inside the outline (short of each row's partly covered end pixels) a pixel is
  // the integer source-over of the panel's opaque colour there; outside, the picture below.
  struct PanelCase {
    const char* name;
    float lx, ly, hx, hy, radius, shade;
    Vector2 clipMin{1, 1}, clipMax{0, 0};
  };
  const PanelCase panels[] = {
      {"large, rounded and shaded", 20.3f, 30.6f, 170.8f, 150.2f, 14, 0.3f},
      {"small, rim of one pixel", 40.5f, 170.2f, 52.1f, 181, 3, 0},
      {"thin, no rim", 100.2f, 160, 104.6f, 230, 1, 0.2f},
      {"past the left and bottom", -30.5f, -12.2f, 60.4f, 70.9f, 20, 0.5f},
      {"past the right and top", 150.3f, 180.1f, 230.7f, 260.4f, 10, 0.1f},
      {"in a clip rectangle", 30, 60, 190, 230, 16, 0.25f, {55.3f, 80.6f}, {140.2f, 200.4f}},
  };
  const Color colour{0.35f, 0.7f, 0.9f, 1};
  for (const auto& p : panels)
    for (float alpha : {0.7f, 0.3f, 0.02f, 0.998f}) {
      SCOPED_TRACE(p.name);
      SCOPED_TRACE(alpha);
      auto draw = [&](bool underlay, float a) {
        Underlay under(200, 240);
        DrawList list = underlay ? under.list : DrawList{};
        const Vector2 box[4] = {{p.lx, p.ly}, {p.lx, p.hy}, {p.hx, p.hy}, {p.hx, p.ly}};
        DrawItem& panel = list.AddQuad(box, {colour.r, colour.g, colour.b, a}, 0, 1);
        panel.panel = true;
        panel.cornerRadius = p.radius;
        panel.shade = p.shade;
        panel.clipMin = p.clipMin;
        panel.clipMax = p.clipMax;
        SoftwareRenderer r;
        r.threads = 4;
        RasterImage img(200, 240);
        r.Render(list, img, {10, 20, 30, 255});
        return img;
      };
      const RasterImage below = [] {
        Underlay under(200, 240);
        SoftwareRenderer r;
        RasterImage img(200, 240);
        r.Render(under.list, img, {10, 20, 30, 255});
        return img;
      }();
      const RasterImage opaque = draw(true, 1), alone = draw(false, 1), seen = draw(true, alpha);
      const unsigned a = static_cast<unsigned>(alpha * 255 + 0.5f), ia = 255 - a;
      int checked = 0, wrong = 0;
      for (int y = 0; y < 240; ++y) {
        std::vector<int> touched;
        for (int x = 0; x < 200; ++x)
          if (opaque.AtScreen(x, y) != below.AtScreen(x, y) || alone.AtScreen(x, y) != Color32{10, 20, 30, 255})
            touched.push_back(x);
        for (int x = 0; x < 200; ++x) {
          const bool inside = !touched.empty() && x > touched.front() && x < touched.back() &&
                              std::binary_search(touched.begin(), touched.end(), x);
          const bool end = !touched.empty() && (x == touched.front() || x == touched.back());
          if (end) continue;
          const Color32 d = below.AtScreen(x, y), s = opaque.AtScreen(x, y), got = seen.AtScreen(x, y);
          Color32 want = d;
          if (inside) {
            want = {static_cast<uint8_t>((s.r * a + d.r * ia + 127) / 255),
                    static_cast<uint8_t>((s.g * a + d.g * ia + 127) / 255),
                    static_cast<uint8_t>((s.b * a + d.b * ia + 127) / 255),
                    static_cast<uint8_t>(a + (d.a * ia + 127) / 255)};
            ++checked;
          }
          if (got != want && ++wrong <= 3)
            ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(got.r) << " for " << int(want.r);
        }
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_GT(checked, 20);
    }
}

TEST(SoftwareRenderer, TextBlendsItsColourAtEachPixelsCoverage) {
  // A text's coverage read from it drawn white on black; drawn in a colour, see-through or not,
  // over a picture and in a clip rectangle, each pixel is the float source-over of that colour
  // at the colour's alpha times the coverage.
  SoftwareRenderer r;
  if (!r.fonts().available()) GTEST_SKIP() << "font not installed";
  for (float alpha : {1.0f, 0.75f, 0.2f})
    for (int size : {22, 40}) {
      SCOPED_TRACE(alpha);
      SCOPED_TRACE(size);
      const Color colour{0.9f, 0.3f, 0.6f, alpha};
      auto draw = [&](bool underlay, const Color& c) {
        Underlay under(220, 80);
        DrawList list = underlay ? under.list : DrawList{};
        DrawItem t;
        t.kind = DrawItem::Kind::Text;
        t.text = "Wag 42!";
        t.fontSize = static_cast<float>(size);
        t.textColor = c;
        t.rectMin = {10, 5};
        t.rectMax = {210, 75};
        t.alignment = 4;
        t.clipMin = {30.2f, 0};
        t.clipMax = {180.6f, 80};
        t.order = 1;
        list.Add(t);
        RasterImage img(220, 80);
        r.Render(list, img, {0, 0, 0, 255});
        return img;
      };
      const RasterImage mask = draw(false, Color::White()), below = [&] {
        Underlay under(220, 80);
        RasterImage img(220, 80);
        r.Render(under.list, img, {0, 0, 0, 255});
        return img;
      }();
      const RasterImage seen = draw(true, colour);
      int inked = 0, wrong = 0;
      for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 220; ++x) {
          const uint8_t m = mask.AtScreen(x, y).r;
          Color32 want = below.AtScreen(x, y);
          const float a = colour.a * (m / 255.0f);
          if (m && a >= 1.0f) {
            want = {static_cast<uint8_t>(colour.r * 255.0f + 0.5f), static_cast<uint8_t>(colour.g * 255.0f + 0.5f),
                    static_cast<uint8_t>(colour.b * 255.0f + 0.5f), 255};
          } else if (m && a > 0.0f) {
            const float ia = 1.0f - a;
            auto mix = [&](uint8_t d, float c) {
              return static_cast<uint8_t>(std::clamp(c * 255.0f * a + d * ia + 0.5f, 0.0f, 255.0f));
            };
            want = {mix(want.r, colour.r), mix(want.g, colour.g), mix(want.b, colour.b),
                    static_cast<uint8_t>(std::clamp(a * 255.0f + want.a * ia + 0.5f, 0.0f, 255.0f))};
          }
          inked += m != 0;
          const Color32 got = seen.AtScreen(x, y);
          if (got != want && ++wrong <= 3)
            ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(got.r) << " for " << int(want.r);
        }
      EXPECT_EQ(wrong, 0);
      EXPECT_GT(inked, 100);
    }
}

TEST(SoftwareRenderer, SpriteStandInsAreStable) {
  EXPECT_EQ(SoftwareRenderer::SpriteColor("qiu_1"), SoftwareRenderer::SpriteColor("qiu_1"));
  EXPECT_NE(SoftwareRenderer::SpriteColor("qiu_1"), SoftwareRenderer::SpriteColor("qiu_2"));
}

}  // namespace

namespace {

// The window's screen texture is drawn into in place: an image that borrows memory draws there,
// a copy of it owns what it copied (and outlives the memory), a move keeps the memory, and a
// resize owns its pixels again.
TEST(RasterImage, ABorrowedImageDrawsIntoTheCallersMemoryAndCopiesOwnTheirs) {
  DrawList list;
  const Vector2 c[4] = {{2, 2}, {2, 6}, {6, 6}, {6, 2}};
  list.AddQuad(c, Color::Red(), 0, 0);
  SoftwareRenderer r;
  RasterImage owned(8, 8);
  r.Render(list, owned, {0, 0, 255, 255});

  std::vector<uint8_t> memory(8 * 8 * 4, 0x5a);  // what the memory held before is not kept
  RasterImage borrowed;
  borrowed.Borrow(memory.data(), 8, 8);
  EXPECT_TRUE(borrowed.borrowed());
  EXPECT_EQ(borrowed.data(), memory.data());
  r.Render(list, borrowed, {0, 0, 255, 255});
  EXPECT_EQ(memory, owned.bytes());

  RasterImage copy = borrowed;
  RasterImage moved = std::move(borrowed);
  std::fill(memory.begin(), memory.end(), uint8_t{0});
  EXPECT_FALSE(copy.borrowed());
  EXPECT_EQ(copy.bytes(), owned.bytes());
  EXPECT_EQ(moved.data(), memory.data());
  EXPECT_EQ(moved.At(0, 0), (Color32{0, 0, 0, 0}));

  moved.Resize(4, 4, {1, 2, 3, 4});
  EXPECT_FALSE(moved.borrowed());
  EXPECT_EQ(moved.At(3, 3), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(memory[0], 0);  // the memory is the caller's again, untouched
}

}  // namespace

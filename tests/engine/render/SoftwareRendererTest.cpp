#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"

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
        if (p.r == 128 && p.g == 128) ++half;
        else ++other;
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

TEST(SoftwareRenderer, SpriteStandInsAreStable) {
  EXPECT_EQ(SoftwareRenderer::SpriteColor("qiu_1"), SoftwareRenderer::SpriteColor("qiu_1"));
  EXPECT_NE(SoftwareRenderer::SpriteColor("qiu_1"), SoftwareRenderer::SpriteColor("qiu_2"));
}

}  // namespace

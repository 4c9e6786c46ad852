// Items hidden under opaque rectangles and pictures are left out strip by strip, and the clear
// leaves out the columns they cover: every picture must be the one drawn with every item and the
// whole clear, over an image that holds another picture before. The table holds items that
// cover, and items that must not for each reason: a see-through texel, a tint or colour below
// alpha 1, a look, a clip smaller than the strip, a quad a half pixel short of the edge, a turned
// quad, text, a panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr Color32 kBackground{20, 40, 60, 255};
constexpr Color32 kStale{250, 3, 240, 17};  // what the image held before the picture
constexpr int kW = 720, kH = 1280;

std::shared_ptr<Texture2D> Opaque(int w, int h) {
  auto tex = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, Color((x * 37 % 256) / 255.0f, (y * 53 % 256) / 255.0f, 0.5f, 1));
  tex->Apply();
  return tex;
}

DrawItem& Quad(DrawList& list, float lx, float ly, float hx, float hy, const Color& color, int64_t order) {
  const Vector2 c[4] = {{lx, ly}, {lx, hy}, {hx, hy}, {hx, ly}};
  return list.AddQuad(c, color, 0, order);
}

DrawItem& Text(DrawList& list, const std::string& text, float lx, float ly, int64_t order) {
  DrawItem t;
  t.kind = DrawItem::Kind::Text;
  t.order = order;
  t.text = text;
  t.rectMin = {lx, ly};
  t.rectMax = {lx + 300, ly + 60};
  t.fontSize = 40;
  return list.Add(t);
}

// What lies beneath the item under test, of every kind and none a cover itself: see-through
// rectangles, a sprite stand-in, a panel, a picture partly clear, a turned picture, text.
void Beneath(DrawList& list, const Texture2D& tex) {
  Quad(list, 0, 0, kW, kH, {0.2f, 0.3f, 0.5f, 1}, 0);  // the camera's clear
  Quad(list, 40, 90, 300, 1200, {0.9f, 0.1f, 0.1f, 0.95f}, 1);
  Quad(list, 200, 300, 650, 900, {0.1f, 0.9f, 0.2f, 0.5f}, 2);
  Quad(list, 500, 50, 700, 250, {1, 1, 1, 0.8f}, 3).sprite = "Hidden/Sprite";
  DrawItem& panel = Quad(list, 60, 600, 680, 1000, {0.8f, 0.8f, 0.3f, 0.7f}, 4);
  panel.panel = true;
  panel.cornerRadius = 20;
  Quad(list, 100, 400, 420, 700, {1, 1, 1, 0.9f}, 5).texture = &tex;
  const Vector2 turned[4] = {{360, 500}, {160, 700}, {360, 900}, {560, 700}};
  list.AddQuad(turned, Color::White(), 0, 6).texture = &tex;
  Text(list, "Beneath it", 100, 620, 7);
}

// A see-through rectangle and a text above the item under test.
void Above(DrawList& list) {
  Quad(list, 300, 500, 500, 1000, {0, 0, 1, 0.4f}, 20);
  Text(list, "Above it", 250, 700, 21);
}

struct Picture {
  std::vector<uint8_t> bytes;
  int64_t uncleared, hidden;
};

Picture Draw(SoftwareRenderer& r, const DrawList& list, bool skip, int w = kW, int h = kH) {
  r.skipHidden = skip;
  RasterImage img(w, h, kStale);
  r.Render(list, img, kBackground);
  return {img.bytes(), r.unclearedPixelCount(), r.hiddenItemCount()};
}

TEST(HiddenItems, CoversAndItemsThatMustNotCoverDrawTheSamePicture) {
  // What the clear leaves to the item: nothing, part of the image (on four threads only: a
  // narrow picture that covers some strips, not the one strip of the whole image), `columns`
  // columns of every row, or all of it. What it hides: nothing; items in the strips whose rows it covers whole
  // (so on one thread, where the image is one strip, nothing); items on one thread too; not
  // judged.
  enum Covers { None, Part, PartInStrips, Columns, All };
  enum Hides { Never, InStrips, Always, Unjudged };
  struct Case {
    const char* name;
    Covers covers;
    Hides hides;
    std::function<void(DrawList&)> top;
    int columns = 0;
  };
  auto opaque = Opaque(100, 160), large = Opaque(900, 1500), spotted = Opaque(64, 64),
       spottedLarge = Opaque(1000, 1300);
  for (auto* tex : {spotted.get(), spottedLarge.get()}) {
    tex->SetPixel(20, 30, Color(1, 1, 1, 0.99f));
    tex->SetPixel(50, 5, Color(1, 1, 1, 0));
    tex->SetPixel(51, 5, Color(1, 1, 1, 0));
    tex->Apply();
  }
  auto quad = [](float lx, float ly, float hx, float hy, Color c) {
    return [=](DrawList& l) { Quad(l, lx, ly, hx, hy, c, 10); };
  };
  auto picture = [](float lx, float ly, float hx, float hy, Color tint, const Texture2D& tex) {
    return [=, &tex](DrawList& l) { Quad(l, lx, ly, hx, hy, tint, 10).texture = &tex; };
  };
  auto item = [](std::function<void(DrawItem&)> change) {
    return [=](DrawList& l) { change(Quad(l, 0, 0, kW, kH, {0.4f, 0.4f, 0.4f, 1}, 10)); };
  };
  const Color grey{0.4f, 0.4f, 0.4f, 1}, white = Color::White();
  const Case cases[] = {
      {"rectangle over the whole image", All, Always, quad(0, 0, kW, kH, grey)},
      {"rectangle past every side", All, Always, quad(-50.5f, -20, kW + 30, kH + 0.25f, grey)},
      {"rectangle over a band of rows", Part, InStrips, quad(0, 100.2f, kW, 700.7f, grey)},
      {"rectangle over part of the width", Columns, Always, quad(80, 0, 610.3f, kH, grey), 530},
      {"sprite stand-in with its rim", All, Always, item([](DrawItem& it) { it.sprite = "Top/Sprite"; })},
      {"rectangle under a look that keeps its alpha", All, Always, item([](DrawItem& it) {
         it.look.tint = {0.5f, 1, 1, 1};
       })},
      {"opaque picture magnified", All, Always, picture(-3, -7, kW + 2.5f, kH + 4, white, *opaque)},
      {"opaque picture shrunk", All, Always, picture(0, 0, kW, kH, white, *large)},
      {"opaque picture tinted in colour", All, Always, picture(0, 0, kW, kH, {0.3f, 0.9f, 0.6f, 1}, *opaque)},
      {"opaque picture mirrored", All, Always, item([&](DrawItem& it) {
         it.texture = opaque.get();
         for (auto& v : it.vertices) v.uv = {1 - v.uv.x, 1 - v.uv.y};
       })},
      {"picture with a see-through and a clear texel", Part, Unjudged, picture(0, 0, kW, kH, white, *spotted)},
      {"mirrored picture with a see-through and a clear texel", Part, Unjudged, item([&](DrawItem& it) {
         it.texture = spotted.get();
         for (auto& v : it.vertices) v.uv = {1 - v.uv.x, v.uv.y};
       })},
      {"shrunk picture with a see-through and a clear texel", Part, Unjudged,
       picture(-20, 0, kW + 20, kH, white, *spottedLarge)},
      {"narrow picture with a see-through and a clear texel", PartInStrips, Unjudged,
       picture(100, 0, 150, kH, white, *spotted)},
      {"rectangle of alpha below 1", None, Never, quad(0, 0, kW, kH, {0.4f, 0.4f, 0.4f, 0.999f})},
      {"picture tinted below alpha 1", None, Never, picture(0, 0, kW, kH, {1, 1, 1, 0.99f}, *opaque)},
      {"rectangle under a look of alpha below 1", None, Never, item([](DrawItem& it) { it.look.alpha = 0.9f; })},
      {"picture under a look", None, Never, item([&](DrawItem& it) {
         it.texture = opaque.get();
         it.look.gray = true;
       })},
      {"clip smaller than the strip", Part, Never, item([](DrawItem& it) {
         it.clipMin = {0, 100.4f};
         it.clipMax = {kW, 125.6f};
       })},
      {"clip narrower than the image", Columns, Always, item([](DrawItem& it) {
         it.clipMin = {30.7f, 0};
         it.clipMax = {500.2f, kH};
       }),
       469},
      {"rectangle a half pixel short of the top", Part, InStrips, quad(0, 0, kW, kH - 0.5f, grey)},
      {"rectangle a half pixel short of the left side", Columns, Always, quad(0.5001f, 0, kW, kH, grey), 719},
      {"turned quad", None, Never,
       [&](DrawList& l) {
         const Vector2 c[4] = {{-400, 640}, {360, 1800}, {1120, 640}, {360, -520}};
         l.AddQuad(c, grey, 0, 10);
       }},
      {"panel", None, Never, item([](DrawItem& it) { it.panel = true; })},
      {"triangles of corner colours", None, Never, item([](DrawItem& it) {
         it.vertices[1].color = {0.5f, 0.5f, 0.5f, 1};
       })},
      {"text", None, Never, [](DrawList& l) { Text(l, "On top", 0, 600, 10); }},
  };
  auto pattern = Opaque(16, 16);
  for (int i = 0; i < 16; ++i) pattern->SetPixel(i, (i * 5) % 16, Color(0, 0, 0, i % 2 ? 0.0f : 0.5f));
  pattern->Apply();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    Beneath(list, *pattern);
    c.top(list);
    Above(list);
    for (int threads : {1, 4}) {
      SCOPED_TRACE(threads);
      SoftwareRenderer r;
      r.threads = threads;
      const Picture want = Draw(r, list, false), got = Draw(r, list, true);
      EXPECT_EQ(got.bytes, want.bytes);
      EXPECT_EQ(want.uncleared, 0);
      if (c.hides == Never || (c.hides == InStrips && threads == 1)) {
        EXPECT_EQ(got.hidden, 0);
      } else if (c.hides != Unjudged) {
        EXPECT_GT(got.hidden, 0);
      }
      const int64_t all = int64_t{kW} * kH;
      switch (c.covers == PartInStrips ? (threads == 1 ? None : Part) : c.covers) {
        case None:
          EXPECT_EQ(got.uncleared, 0);
          break;
        case Part:
          EXPECT_GT(got.uncleared, 0);
          EXPECT_LT(got.uncleared, all);
          break;
        case Columns:
          EXPECT_EQ(got.uncleared, int64_t{c.columns} * kH);
          break;
        case All:
          EXPECT_EQ(got.uncleared, all);
          break;
        case PartInStrips:
          break;
      }
    }
  }
}

TEST(HiddenItems, ColumnsCoveredSideBySideHideWhatLiesInsideTheirUnion) {
  // Tiles of an opaque floor side by side, across strip borders: together they hide an item
  // that no one of them hides, and the clear leaves out only their columns.
  auto tile = Opaque(30, 30);
  DrawList list;
  Quad(list, 0, 0, kW, kH, {0.2f, 0.3f, 0.5f, 1}, 0);
  Quad(list, 150, 200, 400, 230, {1, 0, 0, 1}, 1);  // under two tiles
  Quad(list, 150, 200, 700, 230, {0, 1, 0, 1}, 2);  // reaches past the tiles
  for (int i = 0; i < 5; ++i)
    Quad(list, 100.3f + i * 93.1f, 64, 100.3f + (i + 1) * 93.1f, 500, Color::White(), 3).texture = tile.get();
  SoftwareRenderer r;
  const Picture want = Draw(r, list, false), got = Draw(r, list, true);
  EXPECT_EQ(got.bytes, want.bytes);
  EXPECT_EQ(got.hidden, 2);  // the red one, in each of the two strips it reaches
  // Rows 64..499 and columns 100..565 (the tiles' pixel centres), and the green one's rows
  // 200..229 past the tiles, columns 566..699.
  EXPECT_EQ(got.uncleared, int64_t{500 - 64} * (566 - 100) + int64_t{230 - 200} * (700 - 566));
}

TEST(HiddenItems, ItemsPartlyCoveredAreDrawnInTheColumnsLeftAsInFull) {
  // Under opaque bars at uneven columns: pictures at uneven scales (magnified, shrunk, mirrored,
  // tinted see-through), whose texture columns step from their first pixel; turned sprite
  // stand-ins, whose rims step from a row's first pixel; a floor drawn from kept texel runs; a
  // mesh of corner colours; panels, texts and see-through rectangles. Over frames, so that the runs are kept, and with
  // the bars moved.
  auto floor = Texture2D::Create(29, 41);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 29; ++x)
      floor->SetPixel(x, y, Color(x / 29.0f, y / 41.0f, 0.6f, (x * 3 + y) % 7 ? 1.0f : 0.3f));
  floor->Apply();
  std::vector<std::shared_ptr<Texture2D>> pictures;
  for (int w : {7, 37, 300, 1100}) {
    auto tex = Texture2D::Create(w, 13);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < w; ++x)
        tex->SetPixel(x, y, Color((x * 53 % 256) / 255.0f, y / 13.0f, 0.2f, x % 5 ? 1.0f : 0.5f));
    tex->Apply();
    pictures.push_back(tex);
  }
  auto bar = Opaque(5, 5);
  auto build = [&](float shift) {
    DrawList list;
    Quad(list, 0, 0, kW, kH, {0.2f, 0.3f, 0.5f, 1}, 0);
    const Vector2 f[4] = {{30, 40}, {200, 1240}, {520, 1240}, {690, 40}};
    list.AddQuad(f, Color::White(), 0, 1).texture = floor.get();
    for (int k = 0; k < 12; ++k) {
      const float lx = 13.37f + k * 57.3f, ly = 20 + k * 101.1f, w = 211.9f + k * 13.1f;
      DrawItem& p = Quad(list, lx, ly, lx + w, ly + 180.3f, {1, k % 3 ? 1.0f : 0.7f, 1, k % 4 ? 1.0f : 0.8f}, 2 + k);
      p.texture = pictures[k % pictures.size()].get();
      if (k % 5 == 2)
        for (auto& v : p.vertices) v.uv.x = 1 - v.uv.x;
    }
    for (int k = 0; k < 6; ++k) {
      const float cx = 90 + k * 110.7f, cy = 150 + k * 190.3f;
      const Vector2 c[4] = {{cx - 60, cy - 20}, {cx - 20, cy + 60}, {cx + 60, cy + 20}, {cx + 20, cy - 60}};
      list.AddQuad(c, Color::White(), 0, 20 + k, "Turned/" + std::to_string(k));
    }
    DrawItem& panel = Quad(list, 50.5f, 300, 650.5f, 420, {0.8f, 0.8f, 0.3f, 1}, 30);
    panel.panel = true;
    panel.cornerRadius = 18;
    Quad(list, 10, 500, 700, 560, {0, 1, 0, 0.5f}, 31);
    Text(list, "Under the bars", 60, 880, 32);
    // A mesh of corner colours, opaque and see-through.
    const Vector2 m[4] = {{20.4f, 950.2f}, {90.1f, 1180.7f}, {690.3f, 1130.9f}, {610.8f, 930.6f}};
    DrawItem& mesh = list.AddQuad(m, {1, 0, 0, 1}, 0, 33);
    mesh.vertices[1].color = {0, 1, 0, 1};
    mesh.vertices[2].color = {0, 0, 1, 0.6f};
    mesh.vertices[3].color = {1, 1, 0, 1};
    for (int k = 0; k < 5; ++k) {
      const float lx = 41.3f + k * 141.7f + shift;
      Quad(list, lx, 0, lx + 37.6f + k * 9.1f, kH, Color::White(), 40).texture = bar.get();
    }
    Quad(list, 333.3f + shift, 0, 389.9f + shift, kH, {0.1f, 0.1f, 0.1f, 1}, 41);
    return list;
  };
  SoftwareRenderer skipping, full;
  full.skipHidden = false;
  full.keepTexelRuns = false;
  RasterImage a(kW, kH, kStale), b(kW, kH, kStale);
  for (float shift : {0.0f, 0.0f, 0.0f, 3.3f, 3.3f, -7.71f}) {
    SCOPED_TRACE(shift);
    const DrawList list = build(shift);
    skipping.Render(list, a, kBackground);
    full.Render(list, b, kBackground);
    EXPECT_EQ(a.bytes(), b.bytes());
    EXPECT_GT(skipping.unclearedPixelCount(), 0);
  }
}

TEST(HiddenItems, APictureLeftOfACoverStepsItsTextureColumnsAsInFull) {
  // A picture steps its texture column from its first pixel by a whole number of 1/65536 texel;
  // the column found afresh at another pixel can differ. Found here: a picture and a column
  // where the two fall in different texels, and an opaque bar over it that ends just there.
  const float lx = 0.3f;
  int tw = 0, w = 0, edge = 0;
  for (int t = 37; t < 400 && !edge; ++t)
    for (int width : {613, 655, 700}) {
      const float du = 1.0f / ((lx + width) - lx);
      const int64_t step = std::llround(du * t * 65536.0), u0 = std::llround((0 + (0 + 0.5f - lx) * du) * t * 65536.0);
      for (int a = 100; a < 600 && !edge; ++a)
        if ((std::llround((0 + (a + 0.5f - lx) * du) * t * 65536.0) >> 16) != ((u0 + step * a) >> 16))
          tw = t, w = width, edge = a;
      if (edge) break;
    }
  ASSERT_GT(edge, 0);
  auto tex = Texture2D::Create(tw, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < tw; ++x)
      tex->SetPixel(x, y, Color((x * 71 % 256) / 255.0f, (x * 13 % 256) / 255.0f, y / 3.0f, 1));
  tex->Apply();
  DrawList list;
  Quad(list, 0, 0, kW, kH, {0.2f, 0.3f, 0.5f, 1}, 0);
  Quad(list, lx, 0, lx + w, kH, Color::White(), 1).texture = tex.get();
  Quad(list, 50, 0, static_cast<float>(edge), kH, {0.1f, 0.1f, 0.1f, 1}, 2);
  SoftwareRenderer r;
  const Picture want = Draw(r, list, false), got = Draw(r, list, true);
  EXPECT_EQ(got.bytes, want.bytes);
  EXPECT_GT(got.uncleared, 0);
}

TEST(HiddenItems, APictureWhoseOpacityChangesBetweenFramesHidesOnlyWhileOpaque) {
  // A picture over the middle of a floor whose texel runs are kept from frame to frame: while
  // the picture is opaque the floor's strips under it are left out (and lose their runs); a
  // see-through texel handed over by rectangle shows the floor again in the strips that sample
  // it, and a whole hand-over hides it once more. Every frame must be the one drawn in full.
  auto floor = Texture2D::Create(37, 53);
  for (int y = 0; y < 53; ++y)
    for (int x = 0; x < 37; ++x) floor->SetPixel(x, y, Color(x / 37.0f, y / 53.0f, 0.3f, (x + y) % 4 ? 1.0f : 0.0f));
  floor->Apply();
  auto cover = Opaque(40, 40);
  DrawList list;
  const Vector2 c[4] = {{20, 100}, {200, 1200}, {520, 1200}, {700, 100}};
  list.AddQuad(c, Color::White(), 0, 0).texture = floor.get();
  Quad(list, 0, 400, kW, 800, Color::White(), 1).texture = cover.get();
  SoftwareRenderer skipping, full;
  full.skipHidden = false;
  full.keepTexelRuns = false;
  RasterImage a(kW, kH, kStale), b(kW, kH, kStale);
  auto same = [&](const char* frame) {
    SCOPED_TRACE(frame);
    skipping.Render(list, a, kBackground);
    full.Render(list, b, kBackground);
    EXPECT_EQ(a.bytes(), b.bytes());
    return skipping.unclearedPixelCount();
  };
  const int64_t opaque = same("opaque");
  EXPECT_GT(opaque, 0);
  EXPECT_EQ(same("opaque again"), opaque);
  cover->SetPixel(12, 20, Color(1, 0, 0, 0.5f));
  cover->Apply(12, 20, 1, 1);
  const int64_t spotted = same("a see-through texel");
  EXPECT_GT(spotted, 0);
  EXPECT_LT(spotted, opaque);
  same("a see-through texel again");
  same("a see-through texel, third frame");
  cover->SetPixel(12, 20, Color(1, 0, 0, 1));
  cover->Apply();
  EXPECT_EQ(same("opaque once more"), opaque);
  EXPECT_EQ(same("opaque, second frame"), opaque);
}

TEST(HiddenItems, TexturesKnowWhichTexelsAreOpaque) {
  auto tex = Opaque(40, 3);
  EXPECT_TRUE(tex->OpaqueSpan(0, 0, 40));
  EXPECT_TRUE(tex->OpaqueSpan(2, 39, 40));
  tex->SetPixel(17, 1, Color(1, 1, 1, 0.5f));
  EXPECT_TRUE(tex->OpaqueSpan(1, 0, 40));  // not handed over yet
  tex->Apply(std::vector<Texture2D::Rect>{{17, 1, 1, 1}});
  EXPECT_FALSE(tex->OpaqueSpan(1, 0, 40));
  EXPECT_FALSE(tex->OpaqueSpan(1, 17, 18));
  EXPECT_TRUE(tex->OpaqueSpan(1, 0, 17));   // the see-through texel's block, up to it
  EXPECT_TRUE(tex->OpaqueSpan(1, 18, 40));  // and past it
  EXPECT_TRUE(tex->OpaqueSpan(0, 0, 40));
  EXPECT_TRUE(tex->OpaqueSpan(2, 0, 40));
  // Outside the texture or empty: not known to be opaque.
  EXPECT_FALSE(tex->OpaqueSpan(3, 0, 1));
  EXPECT_FALSE(tex->OpaqueSpan(-1, 0, 1));
  EXPECT_FALSE(tex->OpaqueSpan(0, -1, 5));
  EXPECT_FALSE(tex->OpaqueSpan(0, 30, 41));
  EXPECT_FALSE(tex->OpaqueSpan(0, 5, 5));
  tex->SetPixel(17, 1, Color(1, 1, 1, 1));
  tex->Apply();
  EXPECT_TRUE(tex->OpaqueSpan(1, 0, 40));
  EXPECT_FALSE(Texture2D(8, 8).OpaqueSpan(0, 0, 8));  // a new texture is clear
}

}  // namespace

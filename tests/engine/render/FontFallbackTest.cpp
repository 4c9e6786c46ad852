#include <gtest/gtest.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/SoftwareRenderer.h"

using namespace engine;

namespace {

bool HasFallback(const std::string& fileName) {
  for (auto& f : FontCache::FallbackFonts())
    if (f.path.find(fileName) != std::string::npos) return true;
  return false;
}

// One text item and the picture it draws.
RasterImage DrawnText(const std::string& text, Vector2 size, float px, int alignment, int width) {
  DrawList list;
  DrawItem t;
  t.kind = DrawItem::Kind::Text;
  t.text = text;
  t.rectMin = {0, 0};
  t.rectMax = size;
  t.fontSize = px;
  t.alignment = alignment;
  list.Add(t);
  SoftwareRenderer r;
  RasterImage img(width, static_cast<int>(size.y));
  r.Render(list, img);
  return img;
}

// A glyph the fonts draw must not come out as the main font's box for a missing glyph.
TEST(FontFallback, EveryOfferedScriptDrawsGlyphsNotBoxes) {
  struct Case {
    const char* text;
    const char* font;  // the fallback that draws it; "" for the main font
  };
  const Case cases[] = {{"退出", "wqy"},     {"日本語", "wqy"}, {"한국어", "wqy"},
                        {"ภาษาไทย", "Loma"}, {"हिंदी", "Lohit"}, {"Tiếng Việt", ""}};
  FontCache fonts;
  ASSERT_TRUE(fonts.available());
  const TextMask* box = fonts.Render("\xEF\xBF\xBE", 32);  // U+FFFE: drawn by no font
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (*c.font && !HasFallback(c.font)) {
      GTEST_SKIP() << "fallback font " << c.font << " is not installed (scripts/setup installs it)";
    }
    const TextMask* mask = fonts.Render(c.text, 32);
    ASSERT_NE(mask, nullptr);
    int ink = 0;
    for (uint8_t a : mask->alpha) ink += a > 128;
    EXPECT_GT(ink, 40);
    if (box) {
      EXPECT_NE(mask->alpha, box->alpha);
    }
    EXPECT_GT(fonts.MeasureWidth(c.text, 32), 0);
  }
}

TEST(FontFallback, ALineMixingScriptsKeepsItsPartsInOrderOnOneBaseline) {
  if (!HasFallback("wqy")) GTEST_SKIP() << "the CJK fallback font is not installed";
  FontCache fonts;
  // Latin stays in the main font, the Chinese characters go to the fallback; spaces and
  // punctuation stay with the run they follow.
  EXPECT_EQ(fonts.FaceFor('A'), 0);
  EXPECT_GT(fonts.FaceFor(0x9000), 0);
  int latin = fonts.MeasureWidth("OK ", 30), han = fonts.MeasureWidth("退出", 30);
  EXPECT_EQ(fonts.MeasureWidth("OK 退出", 30), latin + han);

  RasterImage img = DrawnText("OK 退出", {200, 60}, 30, 3, 200);  // middle left
  // Ink of both parts, the Chinese part to the right of the Latin one, and both within the
  // same rows give or take the fonts' different heights.
  int latinLo = 60, latinHi = -1, hanLo = 60, hanHi = -1, hanInk = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      if (img.AtScreen(x, y).r < 128) continue;
      if (x < latin)
        latinLo = std::min(latinLo, y), latinHi = std::max(latinHi, y);
      else
        hanLo = std::min(hanLo, y), hanHi = std::max(hanHi, y), ++hanInk;
    }
  EXPECT_GT(hanInk, 60);
  EXPECT_LE(std::abs(latinLo - hanLo), 6);
}

TEST(FontFallback, TextWithoutSpacesWrapsBetweenCharacters) {
  if (!HasFallback("wqy")) GTEST_SKIP() << "the CJK fallback font is not installed";
  RasterImage img = DrawnText("资源更新失败请检查网络后重试", {120, 200}, 24, 0, 300);
  int rows = 0, outside = 0;
  for (int y = 0; y < 200; ++y) {
    bool ink = false;
    for (int x = 0; x < 300; ++x)
      if (img.AtScreen(x, y).r <= 128)
        continue;
      else if (x < 120)
        ink = true;
      else
        ++outside;
    rows += ink;
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(rows, 3 * 20);  // at least three lines
}

}  // namespace

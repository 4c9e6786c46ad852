/*
 * Checks rectangle layout, screen-to-local conversion and canvas scaling against positions worked
 * out by hand. The RectTransform tests build a UiTestScene, which sets the screen size on the
 * shared Input before it creates the canvas, then place rectangles in canvas units and read back
 * rects, world corners or anchored positions. World units equal screen pixels here, so the canvas
 * scale separates the two. The last test needs no scene and asks a bare CanvasScaler for its
 * factor.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/math/Quat.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

void ExpectNear2(Vector2 a, Vector2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 0.01f) << what;
  EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

// The 720 x 1280 reference canvas on screens of other shapes: the scale comes from the matched
// side, the canvas takes the screen's aspect, and anchored elements follow their anchors.
TEST(RectTransformLayout, AnchorsPivotAndSizeOnScaledReferenceCanvas) {
  struct Screen {
    Vector2Int pixels;
    float match;
    float scale;
  };
  // With match 0 the factor is width / 720, so 1440 x 1280 gives 2 and a 720 x 640 canvas; with
  // match 1 it is height / 1280, so 720 x 1600 gives 1.25 and a 576 x 1280 canvas.
  const Screen screens[] = {
      {{720, 1280}, 0, 1}, {{1080, 1920}, 0, 1.5f}, {{1440, 1280}, 0, 2}, {{720, 1600}, 1, 1.25f}};
  for (const Screen& s : screens) {
    UiTestScene ui(s.pixels, s.match);
    EXPECT_NEAR(ui.canvas->scaleFactor(), s.scale, 1e-4f);
    const float W = s.pixels.x / s.scale, H = s.pixels.y / s.scale;
    ExpectNear2(ui.root->rect().size(), {W, H}, "canvas size");

    RectTransform* topRight = ui.Rect("TopRight", nullptr, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {1, 1});
    RectTransform* stretch = ui.Rect("Stretch", nullptr, {0, 0}, {1, 1});
    stretch->SetOffsetMin({10, 20});
    stretch->SetOffsetMax({-30, -40});
    RectTransform* bottom = ui.Rect("Bottom", nullptr, {0.5f, 0}, {0.5f, 0}, {200, 100}, {0, 50}, {0.5f, 0});

    struct Case {
      RectTransform* rt;
      Vector2 min, max;  // canvas units
    };
    // On the 720 x 640 canvas TopRight has its pivot corner at (720 - 10, 640 - 20) = (710, 620)
    // and reaches back 100 x 50 to (610, 570); its world corners are twice that.
    const Case cases[] = {{topRight, {W - 110, H - 70}, {W - 10, H - 20}},
                          {stretch, {10, 20}, {W - 30, H - 40}},
                          {bottom, {W / 2 - 100, 50}, {W / 2 + 100, 150}}};
    for (const Case& c : cases) {
      Vector3 corners[4];
      c.rt->GetWorldCorners(corners);
      std::string what = c.rt->name() + " on " + std::to_string(s.pixels.x) + "x" + std::to_string(s.pixels.y);
      // Corner 0 is bottom-left and corner 2 top-right, both in pixels, while rect() stays in
      // canvas units.
      ExpectNear2({corners[0].x, corners[0].y}, c.min * s.scale, what + " bottom-left");
      ExpectNear2({corners[2].x, corners[2].y}, c.max * s.scale, what + " top-right");
      ExpectNear2(c.rt->rect().size(), c.max - c.min, what + " size");
    }
    ExpectNear2(stretch->offsetMin(), {10, 20}, "offsetMin");
    ExpectNear2(stretch->offsetMax(), {-30, -40}, "offsetMax");
  }
}

// Header's size delta of -20 makes it 20 narrower than its parent: 720 gives 700, 400 gives 380,
// 600 gives 580. The panel edits are read back with no frame in between, so a child's rect has to
// follow its parent at once; only the screen change is followed by Step().
TEST(RectTransformLayout, ScreenResizeRelaysStretchedChildrenKeepingAnchoredValues) {
  UiTestScene ui({720, 1280});
  RectTransform* panel = ui.Rect("Panel", nullptr, {0, 0}, {1, 1});
  RectTransform* header = ui.Rect("Header", panel, {0, 1}, {1, 1}, {-20, 100}, {0, -10}, {0.5f, 1});
  ExpectNear2(header->rect().size(), {700, 100}, "before");

  Input::Get().SetScreenSize({720, 1440});  // taller phone, width matched: canvas 720 x 1440
  ui.eng.Step();
  Vector3 c[4];
  header->GetWorldCorners(c);
  EXPECT_NEAR(c[2].y, 1430, 0.01f);  // still 10 below the top
  ExpectNear2(header->anchoredPosition(), {0, -10}, "anchored position kept");

  panel->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  panel->SetSizeDelta({400, 300});
  ExpectNear2(header->rect().size(), {380, 100}, "follows the parent's size");
  panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
  ExpectNear2(header->rect().size(), {580, 100}, "after SetSizeWithCurrentAnchors");
}

TEST(RectTransformLayout, MovesThroughTheTransformAndReparentingKeepAnchoredPositionConsistent) {
  UiTestScene ui({720, 1280});
  RectTransform* a = ui.Rect("A", nullptr, {0, 0}, {0, 0}, {100, 100}, {100, 100});
  RectTransform* b = ui.Rect("B", nullptr, {1, 1}, {1, 1}, {200, 200}, {-200, -200});
  RectTransform* item = ui.Rect("Item", a, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {5, 5});

  // Item's anchor point is A's centre, (100, 100), so world (400, 300) reads as (300, 200).
  item->SetPosition({400, 300, 0});  // world = canvas pixels here
  ExpectNear2(item->anchoredPosition(), {300, 200}, "world move");

  item->SetParent(b, false);  // local values kept: same anchored position in the new parent
  ExpectNear2(item->anchoredPosition(), {300, 200}, "kept local");
  // B's centre, (720 - 200, 1280 - 200) = (520, 1080), is now the anchor point.
  EXPECT_NEAR(item->position().x, 520 + 300, 0.01f);

  Vector3 before = item->position();
  item->SetParent(a, true);  // world placement kept
  EXPECT_NEAR(item->position().x, before.x, 0.01f);
  ExpectNear2(item->anchoredPosition(), {before.x - 100, before.y - 100}, "kept world");

  GameObject* copy = GameObject::Instantiate(item->gameObject(), b);
  auto* crt = RectTransform::Of(copy);
  ASSERT_NE(crt, nullptr);
  ExpectNear2(crt->anchoredPosition(), item->anchoredPosition(), "copy");
  ExpectNear2(crt->sizeDelta(), {10, 10}, "copy size");
}

TEST(RectTransformUtilityTest, ScreenPointToLocalPointThroughScaleAndRotation) {
  UiTestScene ui({1080, 1920});  // canvas scale 1.5
  RectTransform* rt = ui.Rect("R", nullptr, {0, 0}, {0, 0}, {200, 100}, {100, 200}, {0, 0});
  rt->SetLocalRotation(Quat::Euler(0, 0, 90));
  // Local (10, 20) lies at canvas (100 - 20, 200 + 10), screen x1.5.
  Vector2 local;
  // Worked backwards: (120, 315) / 1.5 = (80, 210), less the pivot at (100, 200) is (-20, 10), and
  // undoing the 90 degree turn gives (10, 20).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {120, 315}, nullptr, local));
  EXPECT_NEAR(local.x, 10, 0.01f);
  EXPECT_NEAR(local.y, 20, 0.01f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {120, 315}));
  // Local (-5, 5) is outside the rectangle (x below 0).
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {(100 - 5) * 1.5f, (200 - 5) * 1.5f}));

  rt->SetLocalRotation(Quat::Euler(0, 90, 0));  // edge-on: no point of its plane under the screen
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {120, 315}, nullptr, local));
}

}  // namespace

namespace {

TEST(CanvasScalerTest, ExpandKeepsTheReferenceInsideEveryScreenAndTurnsWithIt) {
  engine::CanvasScaler scaler;
  scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  scaler.followScreenOrientation = true;
  struct Case {
    engine::Vector2 screen;
    float factor;  // the canvas is the screen over this factor
  };
  // Expand takes the smaller side ratio, so neither canvas side drops below the reference: 768 x
  // 1024 gives min(1.067, 0.8) = 0.8 and a 960 x 1280 canvas. On a landscape screen the reference
  // is turned to 1280 x 720 first.
  for (Case c : {Case{{720, 1280}, 1}, Case{{1080, 2400}, 1.5f}, Case{{768, 1024}, 0.8f}, Case{{1280, 720}, 1},
                 Case{{2400, 1080}, 1.5f}}) {
    float f = scaler.ComputeScaleFactor(c.screen);
    EXPECT_NEAR(f, c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y;
    engine::Vector2 canvas = c.screen / f;
    const bool landscape = c.screen.x > c.screen.y;
    EXPECT_GE(canvas.x + 1e-3f, landscape ? 1280 : 720);
    EXPECT_GE(canvas.y + 1e-3f, landscape ? 720 : 1280);
  }
  scaler.followScreenOrientation = false;
  // Without the turn this landscape screen is measured against 720 x 1280: min(1.778, 0.5625).
  EXPECT_NEAR(scaler.ComputeScaleFactor({1280, 720}), 0.5625f, 1e-5f);
}

}  // namespace

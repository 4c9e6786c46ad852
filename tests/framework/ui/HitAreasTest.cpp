// Hit areas: presses caught, let through a hole, or taken only where a sprite is opaque.
#include "framework/ui/HitAreas.h"

#include <gtest/gtest.h>

#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VertexHelper.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// The guide covers the whole scene above a 300 x 300 button centred on (360, 640). The 100 x 100
// hole shares that centre and spans x from 310 to 410, while the button spans 210 to 510. A tap at
// x = 480 is therefore on the button but outside the hole.
TEST(HitAreasTest, ARectangularHoleLetsPressesThroughToTheButtonBelowUntilItIsDeactivated) {
  UiTestScene scene;
  int clicks = 0;
  scene.AddButton(scene.Rect("Button", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}), &clicks);
  RectTransform* overlay = scene.FullRect("Guide");
  auto* guide = overlay->gameObject()->AddComponent<Vorn::RectHollowGraphicRect>();
  RectTransform* hole = scene.Rect("Hole", overlay, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  guide->Hollow = hole;
  scene.eng.Step();

  scene.Tap({360, 640});  // inside the hole
  EXPECT_EQ(clicks, 1);
  scene.Tap({360 + 120, 640});  // on the button, outside the hole: caught by the guide
  EXPECT_EQ(clicks, 1);
  // An inactive hole counts as no hole, and so does a null one below: the guide catches the press
  // and the count stays at 1.
  hole->gameObject()->SetActive(false);
  scene.Tap({360, 640});
  EXPECT_EQ(clicks, 1);
  guide->Hollow = nullptr;
  scene.Tap({360, 640});
  EXPECT_EQ(clicks, 1);
}

TEST(HitAreasTest, ACircularHoleLetsThroughPointsUpToItsRadius) {
  UiTestScene scene;
  RectTransform* overlay = scene.Rect("Guide", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  auto* guide = overlay->gameObject()->AddComponent<Vorn::Main::CircleHollowGraphicRect>();
  guide->Radius = 50;
  scene.eng.Step();
  // Offsets from the centre, tested against radius 50. (30, 40) is exactly 50 away and passes
  // through; (30, 41) is about 50.8 away and is caught. (150, 150) is far outside the circle but
  // still within the guide's 400 x 400 square.
  const struct {
    Vector2 local;
    bool caught;
  } cases[] = {{{30, 40}, false}, {{30, 41}, true}, {{0, 0}, false}, {{-49, 0}, false}, {{150, 150}, true}};
  for (const auto& c : cases)
    EXPECT_EQ(guide->IsRaycastLocationValid(Vector2(360, 640) + c.local, nullptr), c.caught)
        << c.local.x << "," << c.local.y;
  // The half width is 200, so a point 250 to the right is not the guide's to catch, although it
  // also lies outside the hole.
  EXPECT_FALSE(guide->IsRaycastLocationValid({360 + 250, 640}, nullptr)) << "outside its own rectangle";
  // A radius of 0 must close the hole completely; a plain "distance up to the radius" test would
  // still let the exact centre through.
  guide->Radius = 0;
  EXPECT_TRUE(guide->IsRaycastLocationValid({360, 640}, nullptr)) << "no hole";
}

TEST(HitAreasTest, ACatcherDrawsNothingAndAnAlphaButtonSetsItsImagesThreshold) {
  UiTestScene scene;
  RectTransform* rt = scene.FullRect("Catcher");
  auto* catcher = rt->gameObject()->AddComponent<Vorn::GraphicRect>();
  VertexHelper vh;
  catcher->BuildMesh(vh);
  // No vertices means nothing to draw, while the component can still take presses over its
  // rectangle.
  EXPECT_EQ(vh.currentVertCount(), 0);

  RectTransform* b = scene.Rect("Round", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  auto* image = b->gameObject()->AddComponent<Image>();
  b->gameObject()->AddComponent<Vorn::UIAlphaButton>();
  // The threshold is read only after a step, which gives the new button a frame to set it on the
  // image beside it.
  scene.eng.Step();
  EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.5f);
}

TEST(HitAreasTest, ASecondPressOnAFocusedFieldClosesItsKeyboard) {
  UiTestScene scene;
  RectTransform* rt = scene.Rect("Name", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60});
  // The image gives the field a graphic for the tap to hit.
  rt->gameObject()->AddComponent<Image>();
  auto* field = rt->gameObject()->AddComponent<InputField>();
  field->shouldHideMobileInput = true;
  rt->gameObject()->AddComponent<Vorn::InputFieldReactive>();
  scene.eng.Step();
  scene.Tap({360, 640});
  EXPECT_TRUE(field->keyboardOpen()) << "the first press opens it";
  scene.Tap({360, 640});
  EXPECT_FALSE(field->keyboardOpen()) << "the next press closes it";
}

}  // namespace

namespace {

using namespace engine;

TEST(HitAreasTest, APolygonButtonAnswersFromItsColliderOnly) {
  uitest::UiTestScene scene;
  RectTransform* rt = scene.Rect("Wedge", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
  // A triangle over the lower-left half of the button's square (screen space, no camera).
  auto* polygon = rt->gameObject()->AddComponent<PolygonCollider2D>();
  // The points are relative to the button's centre at (360, 640), and the slanted edge is the line
  // x + y = 0. Screen point (300, 580) is (-60, -60), with sum -120, so it lies inside. (440, 720)
  // is (80, 80), with sum 160, so it lies outside, although the square reaches 100 each way.
  polygon->SetPoints({{-100, -100}, {100, -100}, {-100, 100}});
  auto* button = rt->gameObject()->AddComponent<Vorn::UIPolygonButton>();
  scene.eng.Step();
  EXPECT_TRUE(button->IsRaycastLocationValid({300, 580}, nullptr));
  EXPECT_FALSE(button->IsRaycastLocationValid({440, 720}, nullptr)) << "inside the square, outside the wedge";
  VertexHelper vh;
  button->BuildMesh(vh);
  EXPECT_EQ(vh.currentVertCount(), 0) << "nothing is drawn";
}

}  // namespace

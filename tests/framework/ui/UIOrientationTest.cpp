// Orientation layouts: markers matched to contents by path, the first marker of a path, the
// square screen, and the hand layout after an orientation.
#include "framework/ui/UIOrientation.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// Builds a root with marker trees for portrait and landscape beside the real contents, then checks
// that the contents copy the markers found at the same relative path. The screen size given to the
// scene picks the orientation, and the layout is applied as soon as the component is added, so the
// constructor creates the whole tree first. A hand layout runs on top of an orientation layout and
// overrides position alone.
struct Layout {
  explicit Layout(Vector2Int screen) : scene(screen) {
    root = scene.FullRect("Root");
    RectTransform* portrait = scene.FullRect("PORTRAIT", root);
    RectTransform* pPanel = scene.Rect("Panel", portrait, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 100}, {0, 200});
    // Its path below the marker root is Panel/Button, which matches the nested content button.
    scene.Rect("Button", pPanel, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 40}, {10, 0});
    scene.Rect("Panel", portrait, {0.5f, 0.5f}, {0.5f, 0.5f}, {999, 999}, {0, -500});  // a second at one path
    scene.Rect("Title", portrait, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50});               // no content Title
    RectTransform* landscape = scene.FullRect("LANDSCAPE", root);
    RectTransform* lPanel = scene.Rect("Panel", landscape, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 80}, {-100, 0});
    lPanel->SetLocalScale({2, 2, 1});
    RectTransform* right = scene.FullRect("RIGHT", landscape);
    // A size unlike the landscape marker's, so a hand layout that copied size would show.
    scene.Rect("Panel", right, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {150, 30});
    panel = scene.Rect("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    button = scene.Rect("Button", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20});
    orientation = root->gameObject()->AddComponent<Vorn::UIOrientation>();
  }
  UiTestScene scene;
  RectTransform *root, *panel, *button;
  Vorn::UIOrientation* orientation;
};

TEST(UIOrientationTest, AnEnabledLayoutTakesTheFirstMarkerOfEachPathAndASquareScreenIsPortrait) {
  // No engine step is needed: adding the component has already applied the layout.
  Layout square({800, 800});
  EXPECT_EQ(square.orientation->GetOrientation(), Vorn::Orientation::PORTRAIT);
  EXPECT_EQ(square.panel->sizeDelta(), Vector2(300, 100)) << "the first Panel under PORTRAIT";
  EXPECT_EQ(square.button->sizeDelta(), Vector2(80, 40));
  EXPECT_EQ(square.orientation->mContentsDic.count("Title"), 0u) << "a marker without content is left out";
  EXPECT_EQ(square.orientation->mContentsDic.count("RIGHT/Panel"), 0u);

  Layout wide({1280, 720});
  EXPECT_EQ(wide.orientation->GetOrientation(), Vorn::Orientation::LANDSCAPE);
  EXPECT_EQ(wide.panel->sizeDelta(), Vector2(500, 80));
  EXPECT_EQ(wide.panel->localScale(), Vector3(2, 2, 1));
}

TEST(UIOrientationTest, TheRightHandAfterTheLandscapeLayoutMovesContentsOnlyInPosition) {
  Layout wide({1280, 720});
  int calls = 0;
  // Set after construction, so the layout applied then is not counted and the explicit call makes
  // exactly one.
  wide.orientation->SetCallBreak([&] { ++calls; });
  wide.orientation->DoLandscape();
  EXPECT_EQ(calls, 1);
  // Taken in world space, because the marker and the content have different parents and their
  // local positions need not agree.
  const Vector3 marker = wide.root->Find("LANDSCAPE/RIGHT/Panel")->position();
  wide.orientation->DoRight();
  EXPECT_EQ(wide.orientation->GetLeftRightHand(), Vorn::LeftRightHand::Right);
  EXPECT_EQ(wide.panel->position(), marker);
  // Still the landscape marker's size, not the hand marker's 10 x 10.
  EXPECT_EQ(wide.panel->sizeDelta(), Vector2(500, 80)) << "size and scale untouched";
  EXPECT_EQ(wide.panel->localScale(), Vector3(2, 2, 1));
  EXPECT_EQ(calls, 1) << "the hand layout calls no callback";
}

}  // namespace

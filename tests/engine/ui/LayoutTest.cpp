/*
 * Checks where layout groups put their children and how large they make them. Each test builds a
 * container with a top-left pivot, adds children and runs one frame to have them laid out; some
 * then change a setting and force a rebuild at once. Most results are read as boxes measured from
 * the container's top-left corner, so the expected numbers can be added up from padding, sizes and
 * spacing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// Top-left corner of `child` measured from the container's top-left, y downwards, and its size.
struct Box {
  float x, y, w, h;
};
// World corners run from bottom-left through top-left and top-right to bottom-right, so index 1 is
// the top-left. World y points up, which is why the child's y is subtracted from the container's.
Box BoxIn(RectTransform* container, RectTransform* child) {
  Vector3 c[4], p[4];
  container->GetWorldCorners(p);
  child->GetWorldCorners(c);
  return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

void ExpectBoxes(RectTransform* container, const std::vector<RectTransform*>& kids, const std::vector<Box>& want,
                 const char* what) {
  // Keeps the loop from reading past the shorter list. The fatal check leaves only this helper;
  // the calling test goes on.
  ASSERT_EQ(kids.size(), want.size());
  for (size_t i = 0; i < kids.size(); ++i) {
    Box b = BoxIn(container, kids[i]);
    EXPECT_NEAR(b.x, want[i].x, 0.01f) << what << " child " << i;
    EXPECT_NEAR(b.y, want[i].y, 0.01f) << what << " child " << i;
    EXPECT_NEAR(b.w, want[i].w, 0.01f) << what << " child " << i;
    EXPECT_NEAR(b.h, want[i].h, 0.01f) << what << " child " << i;
  }
}

TEST(LayoutGroups, VerticalStackWithPaddingSpacingAndAlignment) {
  UiTestScene ui;
  RectTransform* box = ui.Rect("Box", nullptr, {0, 1}, {0, 1}, {300, 400}, {0, 0}, {0, 1});
  auto* g = box->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the first child lands at x = 10 and y = 20. The next
  // ones follow at 20 + 50 + 5 = 75 and 75 + 30 + 5 = 110.
  g->padding = {10, 10, 20, 0};
  g->spacing = 5;
  g->childControlWidth = g->childControlHeight = false;
  g->childForceExpandWidth = g->childForceExpandHeight = false;
  std::vector<RectTransform*> kids;
  for (Vector2 s : {Vector2(100, 50), Vector2(80, 30), Vector2(60, 40)})
    kids.push_back(ui.Rect("K", box, {0.5f, 0.5f}, {0.5f, 0.5f}, s));
  RectTransform* off = ui.Rect("Off", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
  off->gameObject()->SetActive(false);  // inactive children take no room
  RectTransform* free = ui.Rect("Free", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
  free->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;

  ui.eng.Step();
  ExpectBoxes(box, kids, {{10, 20, 100, 50}, {10, 75, 80, 30}, {10, 110, 60, 40}}, "upper left");

  // The stack is 50 + 30 + 40 + 2 x 5 = 130 high in 380 units of inner height, so it starts at 20
  // + 250 / 2 = 145. Each child is centred by its own width: 10 + (280 - 100) / 2 = 100 for the
  // first.
  g->childAlignment = TextAnchor::MiddleCenter;
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  ExpectBoxes(box, kids, {{100, 145, 100, 50}, {110, 200, 80, 30}, {120, 235, 60, 40}}, "middle centre");
  Box f = BoxIn(box, free);
  EXPECT_NEAR(f.x, 145, 0.01f);  // untouched at the centre
}

TEST(LayoutGroups, HorizontalRowSharesRoomByPreferredAndFlexibleSizes) {
  UiTestScene ui;
  RectTransform* row = ui.Rect("Row", nullptr, {0, 1}, {0, 1}, {400, 100}, {0, 0}, {0, 1});
  auto* g = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  g->spacing = 10;
  // Off, so that spare width goes by the flexible values alone and the first child, with 0, stays
  // at its preferred 50.
  g->childForceExpandWidth = false;
  g->childControlHeight = true;
  g->childForceExpandHeight = true;
  std::vector<RectTransform*> kids;
  for (auto [pref, flex] : {std::pair{50.0f, 0.0f}, {50.0f, 1.0f}, {100.0f, 3.0f}}) {
    RectTransform* k = ui.Rect("K", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto* le = k->gameObject()->AddComponent<LayoutElement>();
    le->preferredWidthValue = pref;
    le->flexibleWidthValue = flex;
    kids.push_back(k);
  }
  ui.eng.Step();
  // 180 spare over flexibility 4: 45 per unit.
  ExpectBoxes(row, kids, {{0, 0, 50, 100}, {60, 0, 95, 100}, {165, 0, 235, 100}}, "room to spare");
  EXPECT_FLOAT_EQ(g->preferredWidth(), 220);

  // Spacing takes 20, which leaves 130 for a preferred total of 200. With minimums of 0 each child
  // gets 0.65 of its preferred width: 32.5, 32.5 and 65.
  row->SetSizeDelta({150, 100});  // short of the preferred 220: between minimum (0) and preferred
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  ExpectBoxes(row, kids, {{0, 0, 32.5f, 100}, {42.5f, 0, 32.5f, 100}, {85, 0, 65, 100}}, "squeezed");
}

TEST(LayoutGroups, GridCellsByColumnCountCornerAndAlignment) {
  UiTestScene ui;
  RectTransform* grid = ui.Rect("Grid", nullptr, {0, 1}, {0, 1}, {400, 300}, {0, 0}, {0, 1});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  // The grid sets the children's size itself, so their own 7 x 7 does not show. The steps are 110
  // across and 55 down.
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 5; ++i) kids.push_back(ui.Rect("C", grid, {0.5f, 0.5f}, {0.5f, 0.5f}, {7, 7}));
  ui.eng.Step();
  ExpectBoxes(grid, kids, {{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 55, 100, 50}, {110, 55, 100, 50}},
              "upper left");
  // Filling now starts at the right: the first cell is at 40 + 2 x 110 = 260, and the short second
  // row leaves its gap on the left.
  g->startCorner = GridLayoutGroup::Corner::UpperRight;
  g->childAlignment = TextAnchor::UpperCenter;  // 320 of 400 used: 40 on each side
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  ExpectBoxes(grid, kids,
              {{260, 0, 100, 50}, {150, 0, 100, 50}, {40, 0, 100, 50}, {260, 55, 100, 50}, {150, 55, 100, 50}},
              "upper right, centred");
  g->constraint = GridLayoutGroup::Constraint::Flexible;  // 400 wide fits 3 columns of 110
  EXPECT_NO_FATAL_FAILURE(LayoutRebuilder::ForceRebuildLayoutImmediate(grid));
  // With a fourth column this child would still be in the first row, at y = 0.
  EXPECT_NEAR(BoxIn(grid, kids[3]).y, 55, 0.01f);
}

TEST(LayoutGroups, ContentSizeFitterTakesThePreferredHeightOfItsGroup) {
  UiTestScene ui;
  RectTransform* list = ui.Rect("List", nullptr, {0, 1}, {0, 1}, {200, 10}, {0, 0}, {0, 1});
  auto* g = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  g->spacing = 4;
  g->padding = {0, 0, 6, 6};
  // The rows keep their own height of 30, which is what the group's preferred height then adds up.
  g->childControlHeight = false;
  g->childForceExpandHeight = false;
  list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) ui.Rect("Row", list, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 30});
  ui.eng.Step();
  // Top padding, four rows, three gaps and bottom padding make 144, replacing the initial height
  // of 10.
  EXPECT_FLOAT_EQ(list->rect().height, 6 + 4 * 30 + 3 * 4 + 6);
}

}  // namespace

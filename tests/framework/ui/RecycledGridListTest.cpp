// The recycled grid lists: pool sizes, positions, the start index of a scroll position, and
// which cells move as the view scrolls.
#include "framework/ui/RecycledGridList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// A scroll view `view` wide and high holding "Viewport/Content" and "Viewport/item".
template <class List> List* MakeList(UiTestScene& scene, Vector2 view) {
  RectTransform* rt = scene.Rect("List", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, view);
  auto* scroll = rt->gameObject()->AddComponent<ScrollRect>();
  RectTransform* viewport = scene.FullRect("Viewport", rt);
  RectTransform* content = scene.Rect("Content", viewport, {0, 1}, {0, 1}, {0, 0});
  // The cell template sits beside the content, not in it, so it does not count among the content's
  // children.
  scene.Rect("item", viewport, {0, 1}, {0, 1}, {100, 100});
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  // Added last, so that the scroll view and the named children exist by the time the list is
  // attached.
  return rt->gameObject()->AddComponent<List>();
}

TEST(RecycledGridListTest, ThePoolTakesTwoBufferLinesOnTheLargerCountAndTheColumnsOnATie) {
  UiTestScene scene;
  auto* list = MakeList<Vorn::UIVertical>(scene, {200, 500});
  // Arguments are cell width, cell height, columns and rows. Rows are the larger count, so they
  // get the two spare lines: 5 + 2 = 7, times one column.
  list->Init(200, 100, 1, 5);
  EXPECT_EQ(list->rowCount, 7);
  EXPECT_EQ(list->columnCount, 1);
  EXPECT_EQ(list->m_createCount, 7);
  list->SetOffset(0, 10);
  EXPECT_EQ(list->m_rectWidth, 0) << "one column: (width + x) x 0";
  int renders = 0;
  list->InitList(100, [&](GameObject*, int) { ++renders; });
  EXPECT_EQ(renders, 7);
  EXPECT_EQ(list->itemParent->childCount(), 7);
  // A hundred cells of 100 and the 99 gaps of 10 between them; no gap follows the last.
  EXPECT_EQ(list->m_rectHeigh, 100 * 100 + 99 * 10);

  auto* square = MakeList<Vorn::UIVertical>(scene, {300, 300});
  // Three by three is a tie, so the columns grow to 5.
  square->Init(100, 100, 3, 3);
  EXPECT_EQ(square->columnCount, 5);
  EXPECT_EQ(square->rowCount, 3);
  EXPECT_EQ(square->GetPos(4), Vector2(400, 0));
  // With five columns index 5 opens the second line, and y runs downwards as negative values.
  EXPECT_EQ(square->GetPos(5), Vector2(0, -100));

  auto* sideways = MakeList<Vorn::UIHorizontal>(scene, {500, 100});
  sideways->Init(100, 100, 5, 1);
  EXPECT_EQ(sideways->columnCount, 7);
  // A null renderer is accepted; the sums are still computed.
  sideways->InitList(20, nullptr);
  EXPECT_EQ(sideways->columnSum, 20);
  EXPECT_EQ(sideways->m_rectWidth, 2000);
  EXPECT_EQ(sideways->GetPos(3), Vector2(300, 0));
}

TEST(RecycledGridListTest, AScrollPositionGivesItsStartIndexAndMovesOnlyTheCellsOfTheLinesPassed) {
  UiTestScene scene;
  auto* list = MakeList<Vorn::UIVertical>(scene, {100, 500});
  list->Init(100, 100, 1, 5);
  std::set<int> rendered;
  list->InitList(100, [&](GameObject*, int index) { rendered.insert(index); });
  scene.eng.Step();
  const struct {
    float y;
    int start;
  } cases[] = {{0, 0}, {100, 0}, {250, 2}, {300, 2}, {301, 3}, {9500, 93}, {9999, 93}};
  for (const auto& c : cases) EXPECT_EQ(list->GetStartIndex(c.y), c.start) << c.y;

  rendered.clear();
  RectTransform* content = list->itemParent;
  // Start 2 makes the window 2 to 8; cells 2 to 6 are already in place.
  content->SetAnchoredPosition({0, 250});
  list->OnValueChange({});
  EXPECT_EQ(rendered, (std::set<int>{7, 8})) << "cells 0 and 1 moved to the window's end";
  EXPECT_EQ(list->dic_itemIndex.count(0), 0u);
  rendered.clear();
  content->SetAnchoredPosition({0, 280});
  list->OnValueChange({});
  EXPECT_TRUE(rendered.empty()) << "the same start index moves nothing";

  rendered.clear();
  content->SetAnchoredPosition({0, 9500});
  // Refresh renders the whole window again through the new callback, here the last seven items.
  list->Refresh(100, [&](GameObject*, int index) { rendered.insert(index); });
  // The set is ordered, so its two ends are the lowest and highest index rendered.
  EXPECT_EQ(*rendered.begin(), 93);
  EXPECT_EQ(*rendered.rbegin(), 99);
}

TEST(RecycledGridListTest, AnEmptyPoolOrANullLineIsRefusedWithALogAndNoDivision) {
  UiTestScene scene;
  auto* empty = MakeList<Vorn::UIVertical>(scene, {100, 500});
  // Two spare lines times zero columns would still be nothing, and the later calls must notice
  // that.
  empty->Init(100, 100, 0, 0);
  EXPECT_EQ(empty->m_createCount, 0);
  int renders = 0;
  empty->InitList(10, [&](GameObject*, int) { ++renders; });  // refused: no pool, no column to divide by
  empty->Refresh(10, [&](GameObject*, int) { ++renders; });
  EXPECT_EQ(renders, 0);

  auto* flat = MakeList<Vorn::UIVertical>(scene, {100, 500});
  flat->Init(100, 0, 1, 5);
  flat->InitList(100, nullptr);
  // With a line height of 0 a plain y / 0 gives NaN for 0 and infinity for the others, and
  // converting either to int is undefined. The index must stay within the hundred items.
  for (float y : {0.f, 50.f, 1e6f}) {
    const int start = flat->GetStartIndex(y);
    EXPECT_TRUE(start >= 0 && start < 100) << y;
  }
}

}  // namespace

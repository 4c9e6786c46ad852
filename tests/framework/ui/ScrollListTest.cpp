// The scroll list: how many cells it keeps, how cells are fitted, recycled and rendered as the
// view scrolls, and where a jump puts the content.
#include "framework/ui/ScrollList.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace engine;
using uitest::UiTestScene;
using Vorn::UI::ScrollList;

// Scrolls a recycling list by setting its content's position and calling its scroll handler, then
// checks which indices were rendered and where the content ended up. The fixture records each
// rendered index in order, so a test clears that record before a scroll to see only that scroll's
// work. Item counts may be set before or after Start, but nothing renders until Start has stepped
// the engine.
struct ListScene {
  // A scroll view `view` large with a cell template `cell` large (outside the content).
  ListScene(Vector2 view, Vector2 cell) {
    RectTransform* rt = scene.Rect("List", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, view);
    auto* scroll = rt->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = scene.FullRect("Viewport", rt);
    content = scene.Rect("Content", viewport, {0, 1}, {0, 1});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    templ = scene.Rect("Cell", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, cell);
    list = rt->gameObject()->AddComponent<ScrollList>();
    // The template and the callback are set before the first step, because the list needs them
    // when it starts.
    list->item = templ->gameObject();
    list->onItemRender = [this](int index, GameObject*) { rendered.push_back(index); };
  }
  void Start() { scene.eng.Step(); }
  int Cells() const { return content->childCount(); }

  UiTestScene scene;
  RectTransform* content = nullptr;
  RectTransform* templ = nullptr;
  ScrollList* list = nullptr;
  std::vector<int> rendered;
};

TEST(ScrollListTest, KeepsTheVisibleLinesPlusOneAndRecyclesTheFirstLineIntoTheNext) {
  ListScene s({400, 1000}, {200, 200});
  s.list->rowSpace = 10;
  s.list->maxPerLine = 2;
  s.list->SetChildCountProperty(20);
  EXPECT_TRUE(s.rendered.empty()) << "nothing renders before the list has started";
  s.Start();
  EXPECT_EQ(s.list->totalCount(), 6);  // floor(1200 / 210) + 1
  EXPECT_EQ(s.Cells(), 12);
  // The set removes repeats, so twelve distinct indices were rendered whatever the number of
  // calls.
  EXPECT_EQ(std::set<int>(s.rendered.begin(), s.rendered.end()).size(), 12u) << "indices 0 to 11 rendered";

  s.rendered.clear();
  // One line pitch, 200 + 10: the first line has just left the view.
  s.content->SetAnchoredPosition({0, 210});
  s.list->OnValueChanged({});
  EXPECT_EQ(s.rendered, (std::vector<int>{12, 13})) << "only the first line's cells move and render";
  // A cell carries its current index as its name, so a recycled one can be found by it.
  EXPECT_EQ(s.content->Find("12") != nullptr, true);
  s.rendered.clear();
  // Still between 210 and 420, so the first visible line has not changed.
  s.content->SetAnchoredPosition({0, 250});
  s.list->OnValueChanged({});
  EXPECT_TRUE(s.rendered.empty()) << "scrolling within a line costs nothing";

  // Cells named 12 and 13 return to 0 and 1; with sorting on they must also come first among the
  // siblings.
  s.list->mIsSort = true;
  s.content->SetAnchoredPosition({0, 0});
  s.list->OnValueChanged({});
  EXPECT_EQ(s.content->Find("0")->GetSiblingIndex(), 0);
  EXPECT_EQ(s.content->Find("1")->GetSiblingIndex(), 1);

  ListScene few({400, 1000}, {200, 200});
  few.list->rowSpace = 10;
  few.list->maxPerLine = 2;
  few.list->SetChildCountProperty(5);
  few.Start();
  // Room for twelve, but no cell is made without an item.
  EXPECT_EQ(few.Cells(), 5);
}

TEST(ScrollListTest, TheFirstItemsOfABuiltListCallTheFirstInitOnceAndAShorterListPullsTheContentBack) {
  ListScene s({400, 500}, {400, 100});
  int firstInits = 0;
  s.list->onFirstInitScrollList = [&] {
    EXPECT_FALSE(s.rendered.empty()) << "called after the cells were rendered";
    ++firstInits;
  };
  // Started with no items, so the later count of 5 is the first that builds cells.
  s.Start();
  s.list->SetChildCountProperty(5);
  s.list->SetChildCountProperty(7);
  EXPECT_EQ(firstInits, 1);

  s.list->SetChildCountProperty(50);
  s.list->BackBottom();
  EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 5000 - 500);
  // The content was at 4500, beyond the shorter list's furthest position of 2000 - 500 = 1500, and
  // would have shown emptiness.
  s.list->SetChildCountProperty(20);
  EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 2000 - 500) << "the content's end meets the view's end";
}

TEST(ScrollListTest, AutoLayoutSpreadsNarrowCellsAndShrinksWideOnes) {
  ListScene narrow({700, 1000}, {300, 100});
  narrow.list->maxPerLine = 2;
  narrow.list->marginLeft = 20;
  narrow.list->marginRight = 30;
  narrow.Start();
  EXPECT_FLOAT_EQ(narrow.list->columuSpace, 50);  // (700 - 600 - 50) / 1
  EXPECT_FLOAT_EQ(narrow.list->ItemSize().x, 300);

  ListScene wide({700, 1000}, {400, 200});
  wide.list->maxPerLine = 2;
  wide.list->marginLeft = 20;
  wide.list->marginRight = 30;
  wide.Start();
  EXPECT_FLOAT_EQ(wide.list->ItemSize().x, 325);  // (700 - 0 - 50) / 2
  // Height shrinks by the same ratio, 325 / 400, to 162.5, so the cell keeps its shape.
  EXPECT_FLOAT_EQ(wide.list->ItemSize().y, 200 * 325.f / 400);
  wide.list->columuSpace = 40;
  // Had the gap of 40 been kept, the width would have come out as (700 - 40 - 50) / 2 = 305.
  wide.list->ReSize({0, 0});
  EXPECT_FLOAT_EQ(wide.list->columuSpace, 0) << "a re-size discards the column gap before refitting";
}

TEST(ScrollListTest, AJumpPutsTheItemsLineAtItsAlignmentWithinTheContentsEnds) {
  ListScene s({400, 500}, {400, 100});
  s.list->rowSpace = 10;
  s.list->marginTop = 20;
  s.Start();
  s.list->SetChildCountProperty(50);
  // 20 + 50 x 100 + 49 x 10.
  EXPECT_FLOAT_EQ(s.list->ContentSize().y, 5510);
  const struct {
    int index;
    float align, y;
  } cases[] = {{10, 0, 1120}, {10, 1, 730}, {0, 0, 20}, {49, 1, 5010}, {49, 0, 5010}, {10, 7, 730}};
  for (const auto& c : cases) {
    s.list->JumpToViewItem(c.index, c.align);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, c.y) << c.index << " at " << c.align;
  }
  // The f matters: a float chooses the alignment, while false below selects by bool.
  s.list->JumpToViewItem(10, 0.f);
  EXPECT_EQ(s.list->GetCurLineIndex(), 10);

  ListScene empty({400, 500}, {400, 100});
  empty.Start();
  empty.list->JumpToViewItem(3, false);  // no line to divide by: logged, nothing moves
  EXPECT_FLOAT_EQ(empty.content->anchoredPosition().y, 0);
  // Zero per line would be a divisor later, so it is raised to 1.
  empty.list->SetMaxPerLine(0);
  EXPECT_EQ(empty.list->MaxPerLine(), 1);
}

}  // namespace

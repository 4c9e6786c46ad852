// Page views: the carousel's wrap, ends and settle, and the pager's page positions, nearest page
// and easing.
#include "framework/ui/PageViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// Drives two paging components, a carousel that recycles a few objects over its pages and a pager
// that eases a scroll view to a page, and checks where they come to rest. Each fixture builds its
// hierarchy, sets the component's fields and callbacks, and only then steps the engine, so
// start-up already sees them. Tests then call the pointer handlers directly and advance time by
// whole frames, sixty to the second. The callbacks record rendered pages and page changes in
// vectors, which later checks read.
struct Carousel {
  Carousel(float width, int objects, int pages) {
    RectTransform* view = scene.Rect("View", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {width, 400});
    for (int i = 0; i < objects; ++i)
      items.push_back(scene.Rect("Page" + std::to_string(i), view, {0.5f, 0.5f}, {0.5f, 0.5f}, {width, 400}));
    pager = view->gameObject()->AddComponent<Vorn::UI::VornPageView>();
    pager->m_Items = items;
    pager->TotalPageNum = pages;
    pager->onItemRender = [this](int page, GameObject* object) { renders.push_back({page, object}); };
    scene.eng.Step();
  }
  UiTestScene scene;
  std::vector<RectTransform*> items;
  Vorn::UI::VornPageView* pager;
  std::vector<std::pair<int, GameObject*>> renders;
};

TEST(PageViewsTest, ASettleFromAQuarterOffCentreLastsFifteenHundredthsAndEndsExactlyAtTheCentre) {
  Carousel c(500, 3, 5);
  // The objects were all created at the centre; the first step has laid them out one view width
  // apart.
  EXPECT_FLOAT_EQ(c.items[1]->localPosition().x, 500);
  c.pager->MoveItem({-250, 0, 0}, false);
  c.pager->ReadyStartToCenter();
  EXPECT_TRUE(c.pager->AutoMoving());
  c.scene.eng.StepFrames(6);  // 0.1 s
  EXPECT_TRUE(c.pager->AutoMoving());
  EXPECT_GT(c.items[0]->localPosition().x, -250);
  // Ten frames in all, about 0.167 s, is just past the settle's length.
  c.scene.eng.StepFrames(4);  // past 0.15 s
  EXPECT_FALSE(c.pager->AutoMoving());
  // Exact comparison on purpose: easing alone could leave a small remainder, so the final snap is
  // what is tested.
  EXPECT_EQ(c.items[0]->localPosition().x, 0) << "snapped exactly";
  EXPECT_EQ(c.pager->PageIndex(), 0);

  c.pager->MoveItem({-250, 0, 0}, false);
  c.pager->ReadyStartToCenter();
  PointerEventData touch;
  c.pager->OnPointerDown(touch);
  // Twenty frames is 0.33 s, over twice the settle's length, so a settle that was still running
  // would have reached 0 by now.
  c.scene.eng.StepFrames(20);
  EXPECT_FALSE(c.pager->AutoMoving());
  EXPECT_LT(c.items[0]->localPosition().x, 0) << "a touch stops the settle where it is, without its snap";
}

TEST(PageViewsTest, DragsStopAtBothEndsAndTheScriptedSwipeWrapsToTheLastPage) {
  Carousel c(720, 3, 4);
  PointerEventData drag;
  drag.position = {100, 0};
  c.pager->OnBeginDrag(drag);
  // The handler gets both the new position and the step from the last one; the two must agree, 100
  // + 60 = 160.
  drag.position = {160, 0};
  drag.delta = {60, 0};
  c.pager->OnDrag(drag);
  EXPECT_FLOAT_EQ(c.items[0]->localPosition().x, 0) << "page 0 does not move right";

  Carousel single(720, 3, 1);
  // The event still carries its delta of 60, so a carousel that took drags would move here.
  single.pager->OnBeginDrag(drag);
  single.pager->OnDrag(drag);
  EXPECT_FLOAT_EQ(single.items[0]->localPosition().x, 0) << "one page takes no drag";

  c.pager->OnDownPage();
  EXPECT_EQ(c.pager->PageIndex(), 3) << "the page before 0 is the last";
  c.scene.eng.StepFrames(30);
  EXPECT_FALSE(c.pager->AutoMoving());
  // Three objects serve four pages, so a page number is no index into the items; CenterPageId
  // gives the object now in the middle.
  EXPECT_EQ(c.items[c.pager->CenterPageId()]->localPosition().x, 0);
  GameObject* centre = c.items[c.pager->CenterPageId()]->gameObject();
  EXPECT_TRUE(std::find(c.renders.begin(), c.renders.end(), std::make_pair(3, centre)) != c.renders.end())
      << "the new centre object is rendered with page 3";

  // The signed shortest way round the loop. From 0 to 3 of 4 is 3 forward or 1 back, so -1; from 0
  // to 2 both ways are 2 long and the backward one wins.
  const struct {
    int center, target, total, diff;
  } loops[] = {{0, 3, 4, -1}, {3, 0, 4, 1}, {0, 2, 4, -2}, {1, 2, 5, 1}};
  for (const auto& l : loops)
    EXPECT_EQ(Vorn::UI::VornPageView::LoopDiff(l.center, l.target, l.total), l.diff) << l.center << "->" << l.target;
  // A total of 0 must not reach a remainder operation, which would be undefined.
  EXPECT_EQ(Vorn::UI::VornPageView::LoopIndex(-1, 0), -1);
}

struct Pager {
  Pager(int children, float contentWidth) {
    RectTransform* rt = scene.Rect("Pager", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 300});
    scroll = rt->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = scene.FullRect("Viewport", rt);
    RectTransform* content = scene.Rect("Content", viewport, {0, 1}, {0, 1}, {contentWidth, 300}, {0, 0}, {0, 1});
    // Children as wide as the view make page i sit at i x 500 / (contentWidth - 500): with 2000
    // that is i / 3, with 1500 i / 2.
    for (int i = 0; i < children; ++i) scene.Rect("P" + std::to_string(i), content, {0, 1}, {0, 1}, {500, 300});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->vertical = false;
    scroll->horizontal = true;
    view = rt->gameObject()->AddComponent<PageView>();
    view->mChildCount = children;
    view->OnPageChanged = [this](int page) { changes.push_back(page); };
    scene.eng.Step();
    view->Init();
  }
  // A drag from `from` released at `to` (normalised positions).
  void Release(float from, float to) {
    PointerEventData e;
    scroll->SetHorizontalNormalizedPosition(from);
    view->OnBeginDrag(e);
    scroll->SetHorizontalNormalizedPosition(to);
    view->OnEndDrag(e);
  }
  UiTestScene scene;
  ScrollRect* scroll;
  PageView* view;
  std::vector<int> changes;
};

TEST(PageViewsTest, ThePagerChoosesTheNearestProjectedPageLowerOnATieAndEasesThereInAQuarterSecond) {
  Pager four(4, 2000);
  ASSERT_EQ(four.view->GetPageCount(), 4);
  EXPECT_FLOAT_EQ(four.view->posList[1], 1.f / 3);
  EXPECT_FLOAT_EQ(four.view->posList[2], 2.f / 3);
  four.view->sensitivity = 1;
  // The projection is 0.4 + (0.4 - 0.3) x 1. Pages 1 and 2 are both 1/6 away, and as thirds have
  // no exact float, rounding decides; either is accepted.
  four.Release(0.3f, 0.4f);  // projects 0.5
  ASSERT_EQ(four.changes.size(), 1u);
  EXPECT_TRUE(four.changes[0] == 1 || four.changes[0] == 2);

  Pager three(3, 1500);
  EXPECT_EQ(three.view->posList, (std::vector<float>{0, 0.5f, 1}));
  three.view->sensitivity = 0;
  // 0.25, 0 and 0.5 are exact floats, so this tie is a true one.
  three.Release(0.25f, 0.25f);
  EXPECT_EQ(three.changes, (std::vector<int>{0})) << "a tie goes to the lower page";
  three.view->sensitivity = 0;
  // Without sensitivity only the release point counts: 0.8 is 0.2 from page 2 and 0.3 from page 1.
  three.Release(0.6f, 0.8f);
  EXPECT_EQ(three.changes.back(), 2);
  three.scene.eng.StepFrames(16);  // 0.267 s with smooting 4
  EXPECT_TRUE(three.view->stopMove);
  EXPECT_NEAR(three.scroll->horizontalNormalizedPosition(), 1, 1e-4);

  three.view->pageTo(7);  // logged, nothing changes
  EXPECT_EQ(three.changes.back(), 2);
  three.view->pageTo(1);
  // The change is reported by the call itself, before any frame of easing.
  EXPECT_EQ(three.changes.back(), 1);
}

}  // namespace

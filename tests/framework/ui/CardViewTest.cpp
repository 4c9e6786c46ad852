// The card view: the spread, the ring, the settle after a release, a tap on a side card and the
// automatic step.
#include "framework/ui/CardView.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace engine;
using uitest::UiTestScene;
using Vorn::UI::VornCardView;

// A card view filled from a 200 x 300 template that carries a Buy button. Cards are named "1" to
// count, so the card at index i is named i + 1; the automatic step reads these names as numbers.
struct Cards {
  explicit Cards(int count, bool loop = false) {
    RectTransform* templ = scene.Rect("Card", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 300});
    scene.AddButton(scene.Rect("Buy", templ, {0.5f, 0}, {0.5f, 0}, {100, 50}), nullptr);
    view = scene.Rect("Cards", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 400})
               ->gameObject()
               ->AddComponent<VornCardView>();
    view->templateObject = templ->gameObject();
    view->Awake();
    view->m_IsScale = true;
    view->IfLoop = loop;
    scene.eng.Step();
    EXPECT_EQ(view->cards.size(), 3u) << "three test cards at start";
    // The view starts with three test cards of its own; clearing them leaves exactly the cards
    // that the test asked for.
    view->ClearToCache();
    for (int i = 1; i <= count; ++i) view->Spawn(std::to_string(i));
  }
  float X(int i) const { return RectTransform::Of(view->cards[i].root)->anchoredPosition().x; }
  float Scale(int i) const { return view->cards[i].root->transform()->localScale().x; }
  float Alpha(int i) const { return view->cards[i].root->GetComponent<CanvasGroup>()->alpha(); }
  // Places the focus directly, without a drag. The position is a fractional card index: 1.5 lies
  // halfway between the cards at 1 and 2.
  void Layout(float current) {
    view->current = current;
    view->Refresh(false, true);
  }
  UiTestScene scene;
  VornCardView* view;
};

TEST(CardViewTest, FiveCardsSpreadFromTheFocusAndARingMovesTheFarOnesAcross) {
  Cards c(5);
  c.Layout(2);
  // Each place away from the focus adds 100 to x and takes 0.2 off the scale, while alpha goes 1,
  // 0.7, 0.5. Card 0 is two places from focus 2, which gives x = -200, scale 1 - 0.4 = 0.6 and
  // alpha 0.5.
  const float x[] = {-200, -100, 0, 100, 200}, s[] = {0.6f, 0.8f, 1, 0.8f, 0.6f}, a[] = {0.5f, 0.7f, 1, 0.7f, 0.5f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(c.X(i), x[i]) << i;
    EXPECT_FLOAT_EQ(c.Scale(i), s[i]) << i;
    EXPECT_FLOAT_EQ(c.Alpha(i), a[i]) << i;
  }
  EXPECT_EQ(c.view->GetTop(), c.view->cards[2].root);
  EXPECT_EQ(c.view->cards[2].root->transform()->GetSiblingIndex(), 4) << "the focus is drawn last";

  Cards ring(5, true);
  ring.Layout(0);
  // In a ring of five with the focus at 0, card 4 is one place to the left, so x is -100 and the
  // scale 0.8. Card 2 is placed on the left too, at 5 - 2 = 3 places: x = -300, scale 0.4. Alpha
  // still follows the plain index distance, so card 4 gets 0.5 and not 0.7.
  const float rx[] = {0, 100, -300, -200, -100}, rs[] = {1, 0.8f, 0.4f, 0.6f, 0.8f}, ra[] = {1, 0.7f, 0.5f, 0.5f, 0.5f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(ring.X(i), rx[i]) << i;
    EXPECT_FLOAT_EQ(ring.Scale(i), rs[i]) << i;
    EXPECT_FLOAT_EQ(ring.Alpha(i), ra[i]) << i << ": neighbours across the seam count as far";
  }
  ring.Layout(2);
  // With the focus at 2, both end cards change sides: card 0 lies 5 - 2 = 3 places to the right
  // and card 4 as many to the left.
  const float r2[] = {300, -100, 0, 100, -300};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(ring.X(i), r2[i]) << i;
  ring.Layout(-0.6f);
  EXPECT_FLOAT_EQ(ring.view->current, -0.6f) << "only values below -1 wrap";
}

TEST(CardViewTest, AReleaseSettlesOnTheNearestCardHalvesToEven) {
  // An exact half goes to the even card, so 1.5 and 2.5 both settle on 2. The other two cases lie
  // just below and just above a half.
  const struct { float at, settle; } cases[] = {{1.5f, 2}, {2.5f, 2}, {2.4999f, 2}, {2.6f, 3}};
  for (const auto& k : cases) {
    Cards c(5);
    c.Layout(k.at);
    PointerEventData e;
    c.view->OnEndDrag(e);
    // Settling is spread over frames; twenty are enough for it to reach its target.
    c.scene.eng.StepFrames(20);
    EXPECT_FLOAT_EQ(c.view->current, k.settle) << k.at;
  }
  Cards ring(5, true);
  // -0.6 rounds to -1, and -1 stands for card 5 - 1 = 4 in the ring.
  ring.Layout(-0.6f);
  PointerEventData e;
  ring.view->OnEndDrag(e);
  ring.scene.eng.StepFrames(20);
  EXPECT_FLOAT_EQ(ring.view->current, -1);
  EXPECT_EQ(ring.view->GetTop(), ring.view->cards[4].root) << "-1 puts the last card at the focus";
  // A further layout must leave -1 alone and not turn it into 4, since -1 is not below the
  // wrapping limit.
  ring.view->Refresh(false, true);
  EXPECT_FLOAT_EQ(ring.view->current, -1);
}

TEST(CardViewTest, ATapOnASideCardBringsItToTheFocusAndOnlyTheFocusHasLiveButtons) {
  Cards c(3);
  c.Layout(0);
  auto buy = [&](int i) {
    return c.view->cards[i].root->transform()->Find("Buy")->gameObject()->GetComponent<Button>();
  };
  EXPECT_TRUE(buy(0)->enabled());
  EXPECT_FALSE(buy(1)->enabled());
  PointerEventData tap;
  // The pressed object is the button and not the card root, so the view has to work out which card
  // contains it.
  tap.pointerPress = buy(2)->gameObject();  // a press on an object inside card 2
  c.view->OnPointerClick(tap);
  c.scene.eng.StepFrames(20);
  EXPECT_FLOAT_EQ(c.view->current, 2);
  EXPECT_EQ(c.view->GetTop(), c.view->cards[2].root);
  EXPECT_TRUE(buy(2)->enabled());
  EXPECT_FALSE(buy(0)->enabled());
}

TEST(CardViewTest, TheAutomaticStepWalksBackAndForthByTheCardsNames) {
  Cards c(3);
  c.view->m_AutoChangeTop = true;
  c.Layout(2);  // focus on "3"
  // Moving the last change into the past makes the next step due at once, without waiting out the
  // interval.
  c.view->lastAutoChangeTime = -10;
  c.scene.eng.StepFrames(20);
  EXPECT_FLOAT_EQ(c.view->current, 1) << "from 3 to 2";
  EXPECT_FALSE(c.view->autoChangeDirRight);
  c.view->lastAutoChangeTime = -10;
  c.scene.eng.StepFrames(20);
  EXPECT_FLOAT_EQ(c.view->current, 0);
  c.view->lastAutoChangeTime = -10;
  // The focus is on "1", the low end, so the direction flips before the step and the walk goes to
  // "2".
  c.scene.eng.StepFrames(20);
  EXPECT_FLOAT_EQ(c.view->current, 1) << "at 1 it turns right again";
  EXPECT_TRUE(c.view->autoChangeDirRight);

  // The card at index 1 has the focus now; without a number in its name there is no neighbour to
  // work out.
  c.view->SetCardName(1, "Test-1");
  c.view->lastAutoChangeTime = -10;
  c.scene.eng.StepFrames(20);
  EXPECT_FLOAT_EQ(c.view->current, 1) << "a card not named by a number is logged and keeps its place";
}

}  // namespace

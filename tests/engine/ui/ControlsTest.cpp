/*
 * Exercises the UI controls from the outside: each test builds a small scene with UiTestScene,
 * feeds pointer events or taps, steps the engine so that they are handled, and checks the
 * control's value, the rects it moves and the values its listeners received. Coordinates are
 * screen units with y upwards, and a rect anchored at 0.5 with no offset is centred on (360, 640).
 * Feeding alone changes nothing the tests read; a step has to follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScreenTap.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

TEST(SliderTest, ValueIsClampedRoundedAndReportedOncePerChange) {
  UiTestScene ui;
  RectTransform* rt = ui.Rect("Slider", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40});
  auto* s = rt->gameObject()->AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
  s->SetMaxValue(10);

  struct Step {
    float set;
    float expect;
  };
  // The repeated -3 and the NaN both leave the value at 0, so neither may add a report. The range
  // starts at 0, which is why -3 becomes 0.
  for (Step st : {Step{15, 10}, Step{-3, 0}, Step{-3, 0}, Step{std::nanf(""), 0}, Step{7.25f, 7.25f}}) {
    s->SetValue(st.set);
    EXPECT_FLOAT_EQ(s->value(), st.expect) << st.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{10, 0, 7.25f}));  // no report when nothing changed

  s->SetMaxValue(5);  // the value follows a lowered maximum
  EXPECT_FLOAT_EQ(s->value(), 5);
  EXPECT_FLOAT_EQ(seen.back(), 5);
  s->SetWholeNumbers(true);
  s->SetValue(2.5f);  // halves to even
  EXPECT_FLOAT_EQ(s->value(), 2);
  s->SetValue(3.5f);
  // 3.5 becomes 4 under either rounding rule; it is 2.5 giving 2 rather than 3 that shows halves
  // go to the even number.
  EXPECT_FLOAT_EQ(s->value(), 4);
  size_t n = seen.size();
  s->SetValueWithoutNotify(1);
  EXPECT_FLOAT_EQ(s->value(), 1);
  EXPECT_EQ(seen.size(), n);
  // Position within the range 0 to 5: 1 / 5 = 0.2.
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.2f);
}

TEST(SliderTest, PressAndDragSetTheValueAlongItsDirectionAndMoveTheFill) {
  UiTestScene ui;
  // Anchored and pivoted at the lower left, the slider spans x from 100 to 500, the basis for
  // every fraction below.
  RectTransform* rt = ui.Rect("Slider", nullptr, {0, 0}, {0, 0}, {400, 40}, {100, 100}, {0, 0});
  // The image gives the pointer something to hit.
  rt->gameObject()->AddComponent<Image>();
  RectTransform* fillArea = ui.FullRect("Fill Area", rt);
  RectTransform* fill = ui.Rect("Fill", fillArea, {0, 0}, {1, 1});
  auto* s = rt->gameObject()->AddComponent<Slider>();
  s->SetFillRect(fill);
  s->SetMaxValue(10);

  ui.Feed(1, PointerPhase::Down, {400, 120});  // 3/4 along
  ui.eng.Step();
  EXPECT_NEAR(s->value(), 7.5f, 1e-4f);
  // The fill follows through its anchors, so its share of the fill area equals the normalised
  // value.
  EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-4f);
  // The pointer has left the slider, but the drag goes on because the press began on it; the value
  // is clamped to the maximum.
  ui.Feed(1, PointerPhase::Move, {900, 120});  // beyond the end
  ui.eng.Step();
  EXPECT_FLOAT_EQ(s->value(), 10);
  ui.Feed(1, PointerPhase::Up, {900, 120});
  ui.eng.Step();

  s->SetDirection(Slider::Direction::RightToLeft);
  ui.Tap({200, 120});  // 1/4 from the left is 3/4 from the right
  EXPECT_NEAR(s->value(), 7.5f, 1e-4f);
  // Reversed, the fill grows from the right, so its left anchor moves instead: 1 - 0.75 = 0.25.
  EXPECT_NEAR(fill->anchorMin().x, 0.25f, 1e-4f);

  s->SetInteractable(false);
  // If it were handled, this tap would give (500 - 450) / 400 of 10, or 1.25, so an unchanged 7.5
  // shows that it was ignored.
  ui.Tap({450, 120});
  EXPECT_NEAR(s->value(), 7.5f, 1e-4f);
}

TEST(ToggleTest, GroupKeepsOneOnUnlessSwitchOffIsAllowed) {
  UiTestScene ui;
  auto* groupObj = ui.FullRect("Group")->gameObject();
  auto* group = groupObj->AddComponent<ToggleGroup>();
  Toggle* t[3];
  // The toggles are centred at x = 100, 250 and 400 and are 100 wide, so a tap at x = 250 can only
  // hit the second.
  for (int i = 0; i < 3; ++i) {
    RectTransform* rt =
        ui.Rect("T" + std::to_string(i), groupObj->transform(), {0, 0}, {0, 0}, {100, 100}, {100 + 150.0f * i, 100});
    rt->gameObject()->AddComponent<Image>();
    t[i] = rt->gameObject()->AddComponent<Toggle>();
    t[i]->SetGroup(group);
  }
  std::vector<bool> first;
  t[0]->onValueChanged().AddListener([&](bool v) { first.push_back(v); });
  ui.eng.Step();  // the group's start turns the first toggle on
  EXPECT_TRUE(t[0]->isOn());
  ui.Tap({250, 100});
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_FALSE(t[0]->isOn());
  ui.Tap({250, 100});  // the only one on stays on
  EXPECT_TRUE(t[1]->isOn());
  // The first toggle reports being turned on by the group and off by its neighbour; the refused
  // tap adds nothing.
  EXPECT_EQ(first, (std::vector<bool>{true, false}));

  group->allowSwitchOff = true;
  ui.Tap({250, 100});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(ScrollRectTest, DragNormalisedPositionAndValueChanged) {
  UiTestScene ui;
  RectTransform* view = ui.Rect("Scroll", nullptr, {0, 0}, {0, 0}, {200, 100}, {100, 100}, {0, 0});
  view->gameObject()->AddComponent<Image>();
  // Pinned to the top of a view 100 high, the content of 300 has 200 to scroll: y = 0 shows the
  // top and y = 200 the bottom.
  RectTransform* content = ui.Rect("Content", view, {0, 1}, {1, 1}, {0, 300}, {0, 0}, {0, 1});
  auto* sr = view->gameObject()->AddComponent<ScrollRect>();
  sr->SetContent(content);
  // Clamping without inertia makes each position follow exactly from the pointer, so the checks
  // need no settling time.
  sr->movementType = ScrollRect::MovementType::Clamped;
  sr->inertia = false;
  std::vector<float> seen;
  sr->onValueChanged().AddListener([&](Vector2 v) { seen.push_back(v.y); });
  ui.eng.Step();

  EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
  sr->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
  ui.eng.Step();
  // The content moved at once, but the listener hears of it during the step, and just once. The
  // first step, with nothing changed, reported nothing.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen.back(), 0, 1e-4f);

  // Drag down by 50: the content follows; dragging past the top is clamped there.
  ui.Feed(1, PointerPhase::Down, {200, 150});
  ui.eng.Step();
  ui.Feed(1, PointerPhase::Move, {200, 100});
  ui.eng.Step();
  EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3f);
  // 150 of the 200 are scrolled, which leaves 1 - 150 / 200 = 0.25.
  EXPECT_NEAR(seen.back(), 0.25f, 1e-4f);
  ui.Feed(1, PointerPhase::Move, {200, -400});
  ui.eng.Step();
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  ui.Feed(1, PointerPhase::Up, {200, -400});
  ui.eng.Step();
  EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST(ScreenTapTest, TapsAButtonAtItsCentreAndRefusesWhatIsCoveredOrHidden) {
  UiTestScene ui;
  Canvas* form = ui.Form("Form", 10);
  RectTransform* panel = ui.FullRect("Panel", form->transform());
  int clicks = 0, coverClicks = 0;
  // The offset of -300 from the screen's centre puts the button's middle at (360, 340), the point
  // the tap must use.
  Button* ok = ui.AddButton(ui.Rect("Ok", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, -300}), &clicks);
  RectTransform* label = ui.FullRect("Label", ok->transform());
  label->gameObject()->AddComponent<Text>()->SetText("OK");
  ui.eng.Step();

  // A label inside the button does not stop the tap; the click lands one frame after the press.
  ScreenTap::Probe probe = ScreenTap::Tap(ok->gameObject());
  ASSERT_TRUE(probe.ok) << probe.error;
  EXPECT_EQ(probe.point, Vector2(360, 340));
  ui.eng.Step();
  EXPECT_EQ(clicks, 0);
  ui.eng.Step();
  EXPECT_EQ(clicks, 1);

  // A sibling drawn over it takes the tap: nothing is fed and the error names the cover.
  Button* cover = ui.AddButton(ui.Rect("Cover", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {0, -300}), &coverClicks);
  probe = ScreenTap::Tap(ok->gameObject());
  EXPECT_FALSE(probe.ok);
  EXPECT_NE(probe.error.find("Canvas/Form/Panel/Cover"), std::string::npos) << probe.error;
  EXPECT_NE(probe.error.find("(360, 340)"), std::string::npos) << probe.error;
  ui.eng.StepFrames(2);
  // The refused tap reached neither button, so the only click is still the one from before.
  EXPECT_EQ(clicks + coverClicks, 1);

  // From here one obstacle is tried at a time: the cover is gone before the button is disabled,
  // and the button is enabled again before its parent is hidden, so each refusal has a single
  // cause.
  cover->gameObject()->SetActive(false);
  ok->SetInteractable(false);
  EXPECT_FALSE(ScreenTap::Check(ok->gameObject()).ok);
  ok->SetInteractable(true);
  panel->gameObject()->SetActive(false);
  EXPECT_FALSE(ScreenTap::Check(ok->gameObject()).ok);
}

TEST(ScreenTapTest, AButtonInsideAnotherIsNotTheOuterOnesTap) {
  UiTestScene ui;
  RectTransform* item = ui.Rect("Item", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
  ui.AddButton(item, nullptr);
  // The inner button covers the outer one's centre. Unlike a label it handles clicks itself, so a
  // tap there would not count for the outer button.
  ui.AddButton(ui.Rect("Inner", item, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}), nullptr);
  ui.eng.Step();
  ScreenTap::Probe probe = ScreenTap::Check(item->gameObject());
  EXPECT_FALSE(probe.ok);
  EXPECT_NE(probe.error.find("taken by Canvas/Item/Inner"), std::string::npos) << probe.error;
}

TEST(ScrollRectTest, AMaskOnAListThatScrollsItselfClipsToItsWindow) {
  UiTestScene ui;
  RectTransform* window = ui.Rect("Window", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  // The list is centred at y = 240 and reaches from -360 up to 840, while the window shows only
  // 440 to 840.
  RectTransform* list = ui.Rect("List", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 1200}, {0, -400});
  auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
  scroll->SetContent(list);
  // The viewport is a separate rect, neither the list nor its parent, so the mask has to take its
  // bounds from the scroll rect.
  scroll->SetViewport(window);
  list->gameObject()->AddComponent<RectMask2D>();
  ui.AddButton(ui.Rect("Inside", list, {0.5f, 1}, {0.5f, 1}, {200, 100}, {0, -100}), nullptr);
  // Its centre lies at 840 - 700 = 140: within the list's own rect but below the window, so a mask
  // using the list's rect would let it be hit.
  ui.AddButton(ui.Rect("Below", list, {0.5f, 1}, {0.5f, 1}, {200, 100}, {0, -700}), nullptr);
  ui.eng.Step();
  EXPECT_EQ(EventSystem::Get().RaycastTop({360, 740}).gameObject->name(), "Inside");
  EXPECT_EQ(EventSystem::Get().RaycastTop({360, 140}).gameObject, nullptr);  // drawn and hit only in the window
}

TEST(ScreenTapTest, ScrollsAnItemBelowTheViewportIntoViewBeforeTapping) {
  UiTestScene ui;
  RectTransform* view = ui.Rect("View", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  RectTransform* content = ui.Rect("Content", view, {0, 1}, {1, 1}, {0, 2000}, {0, 0}, {0.5f, 1});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  int clicks = 0;
  // Before scrolling, the item's centre is at 840 - 1500 = -660, far below the screen.
  Button* far = ui.AddButton(ui.Rect("Far", content, {0.5f, 1}, {0.5f, 1}, {200, 100}, {0, -1500}), &clicks);
  ui.eng.Step();
  ScreenTap::Probe probe = ScreenTap::Tap(far->gameObject());
  ASSERT_TRUE(probe.ok) << probe.error;
  // The item's bottom edge now sits on the viewport's bottom edge (y 440 on the screen).
  EXPECT_NEAR(probe.point.y, 490, 1e-3f);
  ui.eng.StepFrames(2);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST(DropdownTest, OpensOnClickChoosesAnOptionAndClosesOnClickOutside) {
  UiTestScene ui;
  RectTransform* rt = ui.Rect("Language", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 40}, {0, 200});
  rt->gameObject()->AddComponent<Image>();
  auto* dd = rt->gameObject()->AddComponent<Dropdown>();
  auto* caption = ui.FullRect("Label", rt)->gameObject()->AddComponent<Text>();
  // The label covers the whole control, so it must not take the pointer from the drop-down's own
  // image.
  caption->SetRaycastTarget(false);
  dd->SetCaptionText(caption);
  dd->AddOptions({"English", "Deutsch", "Français"});
  std::vector<int> seen;
  dd->onValueChanged().AddListener([&](int v) { seen.push_back(v); });
  EXPECT_EQ(caption->text(), "English");

  ui.Tap({360, 840});  // the drop-down itself
  ASSERT_TRUE(dd->IsExpanded());
  Vector3 c[4];
  RectTransform::Of(dd->ListItem(2))->GetWorldCorners(c);
  // Corners 0 and 2 are opposite each other, so their mean is the row's centre wherever the list
  // was opened.
  ui.Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(caption->text(), "Français");
  EXPECT_EQ(seen, (std::vector<int>{2}));

  ui.Tap({360, 840});
  ASSERT_TRUE(dd->IsExpanded());
  // This point is outside both the control, which spans x from 210 to 510, and its list.
  ui.Tap({50, 50});  // anywhere else closes without a choice
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_EQ(seen.size(), 1u);

  dd->SetValue(7);  // clamped to the last option: no change
  EXPECT_EQ(dd->value(), 2);
  // Unlike a value that is too large, -1 is not moved to a valid option: it means no choice, and
  // the caption goes blank.
  dd->SetValue(-1);
  EXPECT_EQ(caption->text(), "");
}

// A list longer than the room below opens upward, or stays on the canvas over the drop-down, or
// scrolls when it is longer than the canvas; every row can be brought on screen and tapped.
TEST(DropdownTest, TheListStaysOnTheScreenAndEveryRowTakesATap) {
  struct Case {
    const char* name;
    float y;    // the drop-down's centre above the screen's centre
    int count;  // options, 50 units each
    bool upward, scrolls;
  };
  // The control is 60 high. At y = 300 there are 910 units below it for a list of 500. At -400
  // only 210 remain below, but 1010 above. At -65 there are 545 below and 675 above, both short of
  // 700, though the screen holds it. The last list is 2000 long, more than the screen's 1280.
  for (Case c :
       {Case{"fits below", 300, 10, false, false}, Case{"fits above", -400, 10, true, false},
        Case{"fits neither side", -65, 14, false, false}, Case{"longer than the screen", 100, 40, false, true}}) {
    SCOPED_TRACE(c.name);
    UiTestScene ui;
    RectTransform* rt = ui.Rect("Language", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, c.y});
    rt->gameObject()->AddComponent<Image>();
    auto* dd = rt->gameObject()->AddComponent<Dropdown>();
    dd->itemHeight = 50;
    std::vector<std::string> names;
    for (int i = 0; i < c.count; ++i) names.push_back("Option " + std::to_string(i));
    dd->AddOptions(names);
    // Starts on the last option, so that choosing row 0 is already a change; from the default a
    // tap that did nothing would pass for the first row.
    dd->SetValueWithoutNotify(c.count - 1);
    for (int i = 0; i < c.count; ++i) {
      ui.Tap(ScreenTap::CentreOf(rt));
      ASSERT_TRUE(dd->IsExpanded()) << i;
      Vector3 list[4], self[4];
      // The list's outer rect is two parents above a row.
      RectTransform::Of(dd->ListItem(0)->transform()->parent()->parent())->GetWorldCorners(list);
      rt->GetWorldCorners(self);
      // Corner 0 is at the bottom and corner 1 at the top; half a unit of slack at each edge
      // allows for rounding.
      EXPECT_GE(list[0].y, -0.5f);
      EXPECT_LE(list[1].y, 1280.5f);
      if (!c.scrolls) {
        // An upward list starts at or above the control's top edge. A list laid over the control
        // does not, so that case also expects false. One as long as the screen has no direction to
        // check.
        EXPECT_EQ(list[0].y >= self[1].y - 0.5f, c.upward);
      }
      auto* item = RectTransform::Of(dd->ListItem(i));
      // Needed for the long list, where most rows start outside the visible part and the check
      // would refuse them.
      ScreenTap::ScrollIntoView(item);
      ScreenTap::Probe probe = ScreenTap::Check(item->gameObject());
      ASSERT_TRUE(probe.ok) << i << ": " << probe.error;
      ui.Tap(probe.point);
      EXPECT_FALSE(dd->IsExpanded());
      EXPECT_EQ(dd->value(), i);
      ui.eng.Step();  // the closed list goes
    }
  }
}

TEST(EventTriggerTest, EntriesFireForTheirKindOnly) {
  UiTestScene ui;
  RectTransform* rt = ui.Rect("Pad", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
  rt->gameObject()->AddComponent<Image>();
  auto* trig = rt->gameObject()->AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  trig->AddListener(EventTriggerType::PointerDown, [&](BaseEventData&) { seen.push_back("down"); });
  trig->AddListener(EventTriggerType::EndDrag, [&](BaseEventData& e) {
    // The listener receives the base type. The cast is unchecked and holds because a drag's end
    // carries pointer data.
    auto& p = static_cast<PointerEventData&>(e);
    seen.push_back("end " + std::to_string(p.pointerId));
  });
  ui.Feed(3, PointerPhase::Down, {360, 640});
  ui.eng.Step();
  ui.Feed(3, PointerPhase::Move, {400, 640});
  // Move and release arrive in the same step, so the drag has to begin and end within one frame.
  // The release itself is not recorded, as no listener was added for it.
  ui.Feed(3, PointerPhase::Up, {400, 640});
  ui.eng.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "end 3"}));
}

TEST(UiCopies, InstantiatedControlsKeepReferencesInsideTheirCopy) {
  UiTestScene ui;
  RectTransform* rt = ui.Rect("Slider", nullptr, {0, 0}, {0, 0}, {400, 40}, {100, 100}, {0, 0});
  RectTransform* fill = ui.Rect("Fill", ui.FullRect("Area", rt), {0, 0}, {1, 1});
  auto* s = rt->gameObject()->AddComponent<Slider>();
  s->SetFillRect(fill);
  GameObject* copy = GameObject::Instantiate(rt->gameObject(), ui.root);
  auto* cs = copy->GetComponent<Slider>();
  ASSERT_NE(cs->fillRect(), nullptr);
  // A reference copied as it stands would still point at the original's fill, and moving the copy
  // would then move the original.
  EXPECT_NE(cs->fillRect(), fill);
  EXPECT_TRUE(cs->fillRect()->IsChildOf(copy->transform()));
}

}  // namespace

namespace {

TEST(ScrollRectTest, ElasticOverscrollSettlesBackAndAFlingCoastsToAStop) {
  UiTestScene ui;
  RectTransform* view = ui.Rect("Scroll", nullptr, {0, 0}, {0, 0}, {200, 100}, {100, 100}, {0, 0});
  view->gameObject()->AddComponent<Image>();
  // 1000 units of content in a view of 100 leave 900 to scroll. Movement type and inertia stay at
  // their defaults here, since spring and coasting are what is tested.
  RectTransform* content = ui.Rect("Content", view, {0, 1}, {1, 1}, {0, 1000}, {0, 0}, {0, 1});
  auto* sr = view->gameObject()->AddComponent<ScrollRect>();
  sr->SetContent(content);
  ui.eng.Step();

  // Pull down past the top by 100: the elastic view gives less than the pull, then springs back.
  ui.Feed(1, PointerPhase::Down, {200, 150});
  ui.eng.Step();
  ui.Feed(1, PointerPhase::Move, {200, 50});
  ui.eng.Step();
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  // A full pull would give -100; a value strictly between that and 0 shows resistance without
  // clamping.
  EXPECT_GT(pulled, -100);
  ui.Feed(1, PointerPhase::Up, {200, 50});
  ui.eng.StepFrames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  // A fling upwards keeps moving after the release, slows down and stops inside the bounds.
  ui.Feed(1, PointerPhase::Down, {200, 110});
  ui.eng.Step();
  // Three moves of 30 units in successive frames build up the speed that the release hands on to
  // the coasting.
  for (int i = 1; i <= 3; ++i) {
    ui.Feed(1, PointerPhase::Move, {200, 110 + 30.0f * i});
    ui.eng.Step();
  }
  ui.Feed(1, PointerPhase::Up, {200, 200});
  ui.eng.Step();
  // Taken after the release has been handled, so any further movement comes from inertia and not
  // from the pointer.
  float atRelease = content->anchoredPosition().y;
  ui.eng.StepFrames(10);
  EXPECT_GT(content->anchoredPosition().y, atRelease + 1);
  ui.eng.StepFrames(600);
  // The velocity must reach exactly zero within these ten seconds and not merely shrink, or the
  // content would never come to rest.
  EXPECT_EQ(sr->velocity(), Vector2(0, 0));
  EXPECT_GE(content->anchoredPosition().y, 0);
  EXPECT_LE(content->anchoredPosition().y, 900.5f);
}

}  // namespace

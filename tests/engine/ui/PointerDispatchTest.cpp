/*
 * Checks which object receives a press, a drag or a click when forms overlap, pointers act
 * together or a form opens under a finger. Pointer samples are fed to the scene and take effect
 * when a frame is stepped; Tap is used where a whole click is wanted. Results are read from click
 * counters bound to the buttons, or from a log kept by a recording component. Where a press and
 * its release are stepped separately, the tests change the scene between the two, so the order of
 * feeding and stepping matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PressGate.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// The pointers have no value until MakeForms has run; only the counters start out defined.
struct Forms {
  Canvas* upper;
  Canvas* lower;
  Button* upperButton;
  Button* lowerButton;
  int upperClicks = 0;
  int lowerClicks = 0;
};

// The upper form comes first in the hierarchy but sorts above the lower one.
void MakeForms(UiTestScene& ui, Forms& f) {
  // The form is filled in place because the buttons are given the addresses of its counters;
  // clicks would not reach a copy made afterwards.
  f.upper = ui.Form("Upper", 200);
  f.lower = ui.Form("Lower", 100);
  f.upperButton =
      ui.AddButton(ui.Rect("Ok", f.upper->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}), &f.upperClicks);
  f.lowerButton =
      ui.AddButton(ui.Rect("Ok", f.lower->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}), &f.lowerClicks);
}

// The two numbers are the clicks expected on the upper and the lower button. 0 and 0 means that
// the upper form caught the tap without acting on it, which differs from letting it through, 0 and
// 1.
TEST(UiRaycast, TopFormTakesTheClickUnlessItLetsItThrough) {
  struct Case {
    const char* name;
    std::function<void(Forms&)> setup;
    int upper, lower;
  };
  const Case cases[] = {
      {"top form by sorting order", [](Forms&) {}, 1, 0},
      {"group blocking nothing",
       [](Forms& f) { f.upper->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, 0, 1},
      {"group not interactable still catches",
       [](Forms& f) { f.upper->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0, 0},
      {"button not interactable still catches", [](Forms& f) { f.upperButton->SetInteractable(false); }, 0, 0},
      {"image not a raycast target", [](Forms& f) { f.upperButton->GetComponent<Image>()->SetRaycastTarget(false); }, 0,
       1},
      {"form sorted lower", [](Forms& f) { f.upper->SetSortingOrder(50); }, 0, 1},
      {"form without ray-caster", [](Forms& f) { GameObject::Destroy(f.upper->GetComponent<GraphicRaycaster>()); }, 0,
       1},
      {"form hidden", [](Forms& f) { f.upper->gameObject()->SetActive(false); }, 0, 1},
  };
  for (const Case& c : cases) {
    // Each case gets a new scene, since its setup destroys, hides or reorders parts of the forms.
    UiTestScene ui({720, 1280});
    Forms f;
    MakeForms(ui, f);
    c.setup(f);
    ui.eng.Step();  // deferred destruction
    ui.Tap({360, 640});
    EXPECT_EQ(f.upperClicks, c.upper) << c.name;
    EXPECT_EQ(f.lowerClicks, c.lower) << c.name;
  }
}

TEST(UiRaycast, LaterSiblingIsOnTopAndAlphaThresholdLetsCornersThrough) {
  UiTestScene ui({720, 1280});
  int first = 0, second = 0;
  RectTransform* a = ui.Rect("A", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
  RectTransform* b = ui.Rect("B", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
  ui.AddButton(a, &first);
  ui.AddButton(b, &second);
  ui.Tap({360, 640});
  EXPECT_EQ(second, 1);
  // B was made last and so lay on top; as first sibling it goes below A, and the same tap reaches
  // the other button.
  b->SetAsFirstSibling();
  ui.Tap({360, 640});
  EXPECT_EQ(first, 1);

  // A round sprite on top: its transparent corners pass taps to the button below.
  b->SetAsLastSibling();
  SpriteInfo round;
  round.name = "round";
  // Opaque within 0.5 of the centre in UV space, so the circle touches the middle of each side and
  // leaves the corners clear.
  round.alphaAt = [](const Vector2& uv) { return glm::length(uv - Vector2(0.5f)) <= 0.5f ? 1.0f : 0.0f; };
  auto* img = b->gameObject()->GetComponent<Image>();
  img->SetSprite(round);
  img->SetAlphaHitTestMinimumThreshold(0.5f);
  ui.Tap({360, 640});
  EXPECT_EQ(second, 2);
  // B starts at (260, 540), so the tap is at UV (0.025, 0.025), about 0.67 from the centre. That
  // is outside the circle, the alpha of 0 is below the threshold and A gets the tap.
  ui.Tap({265, 545});  // near B's bottom-left corner
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
}

TEST(UiPointer, ReleaseElsewhereOrAfterDestructionGivesNoClick) {
  UiTestScene ui({720, 1280});
  int left = 0, right = 0;
  RectTransform* l = ui.Rect("L", nullptr, {0, 0}, {0, 0}, {200, 200}, {100, 100}, {0, 0});
  RectTransform* r = ui.Rect("R", nullptr, {0, 0}, {0, 0}, {200, 200}, {400, 100}, {0, 0});
  ui.AddButton(l, &left);
  ui.AddButton(r, &right);
  // The press is on L, which covers 100 to 300, and the release on R, which starts at x = 400. A
  // click needs both on the same object, so neither counter moves.
  ui.Feed(1, PointerPhase::Down, {150, 150});
  ui.eng.Step();
  ui.Feed(1, PointerPhase::Move, {450, 150});
  ui.Feed(1, PointerPhase::Up, {450, 150});
  ui.eng.Step();
  EXPECT_EQ(left + right, 0);

  // The pressed object goes away before the release: the release lands on nothing.
  ui.Feed(2, PointerPhase::Down, {150, 150});
  ui.eng.Step();
  // Destroyed at once rather than at the end of the frame, so the object is already gone when the
  // release is handled.
  GameObject::DestroyImmediate(l->gameObject());
  ui.Feed(2, PointerPhase::Up, {150, 150});
  ui.eng.Step();
  EXPECT_EQ(left, 0);
  // The pointer must not go on referring to the destroyed object.
  EXPECT_EQ(EventSystem::Get().GetPointerData(2)->pointerPress, nullptr);
}

// Records what one pad receives.
class Pad : public Behaviour,
            public IPointerDownHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler,
            public IPointerUpHandler {
 public:
  struct Rec {
    std::string ev;
    int id;
    Vector2 position, delta, pressPosition;
  };
  std::vector<Rec> log;
  // Stores copies of the values, so later movement of the pointer leaves earlier records as they
  // were.
  void Add(const char* ev, PointerEventData& e) {
    log.push_back({ev, e.pointerId, e.position, e.delta, e.pressPosition});
  }
  void OnPointerDown(PointerEventData& e) override { Add("down", e); }
  void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
  void OnDrag(PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Add("end", e); }
  void OnPointerUp(PointerEventData& e) override { Add("up", e); }
};

TEST(UiPointer, FourPointersDriveFourPadsAtOnce) {
  UiTestScene ui({720, 1280});
  // Centres of the four quarters of the 720 x 1280 screen; pads of 360 x 640 cover it without
  // overlapping.
  const Vector2 centres[4] = {{180, 320}, {540, 320}, {180, 960}, {540, 960}};
  Pad* pads[4];
  for (int i = 0; i < 4; ++i) {
    RectTransform* rt = ui.Rect("Pad" + std::to_string(i), nullptr, {0, 0}, {0, 0}, {360, 640}, centres[i]);
    rt->gameObject()->AddComponent<Image>();
    pads[i] = rt->gameObject()->AddComponent<Pad>();
  }
  for (int i = 0; i < 4; ++i) ui.Feed(i + 1, PointerPhase::Down, centres[i]);
  ui.eng.Step();
  // Each pointer moves a different distance, 20 to 80 pixels, so a delta given to the wrong pad
  // would show. All of them stay on their own pad.
  for (int i = 0; i < 4; ++i) ui.Feed(i + 1, PointerPhase::Move, centres[i] + Vector2(20.0f * (i + 1), 0));
  ui.eng.Step();
  ui.Feed(2, PointerPhase::Up, centres[1] + Vector2(40, 0));  // one player lets go, the others hold
  ui.eng.Step();
  EXPECT_EQ(pads[1]->log.back().ev, "end");  // up, then the end of its drag
  // The other three held still through the last frame; as the full logs show below, that adds no
  // second drag record.
  for (int i : {0, 2, 3}) EXPECT_EQ(pads[i]->log.back().ev, "drag");
  for (int i : {0, 2, 3}) ui.Feed(i + 1, PointerPhase::Up, centres[i] + Vector2(20.0f * (i + 1), 0));
  ui.eng.Step();

  for (int i = 0; i < 4; ++i) {
    const auto& log = pads[i]->log;
    std::vector<std::string> evs;
    for (auto& r : log) {
      evs.push_back(r.ev);
      EXPECT_EQ(r.id, i + 1) << "pad " << i << " " << r.ev;
      // The press position stays where the finger went down, even in records made after the move.
      EXPECT_EQ(r.pressPosition, centres[i]);
    }
    EXPECT_EQ(evs, (std::vector<std::string>{"down", "begin", "drag", "up", "end"})) << "pad " << i;
    // Record 2 is the drag. The pointer moved once, so its delta is the whole distance.
    EXPECT_EQ(log[2].delta, Vector2(20.0f * (i + 1), 0));
  }
}

TEST(UiPointer, DragBelowThresholdIsNoDragAndStillClicks) {
  UiTestScene ui({720, 1280});
  int clicks = 0;
  RectTransform* rt = ui.Rect("B", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300});
  ui.AddButton(rt, &clicks);
  // Sits on the same object as the button, to show that handling presses and drags there does not
  // take the click away.
  Pad* pad = rt->gameObject()->AddComponent<Pad>();
  ui.Feed(1, PointerPhase::Down, {360, 640});
  ui.eng.Step();
  // Five pixels are too few to start a drag, so the log has neither begin nor end and the release
  // still counts as a click.
  ui.Feed(1, PointerPhase::Move, {365, 640});
  ui.Feed(1, PointerPhase::Up, {365, 640});
  ui.eng.Step();
  EXPECT_EQ(clicks, 1);
  std::vector<std::string> evs;
  for (auto& r : pad->log) evs.push_back(r.ev);
  EXPECT_EQ(evs, (std::vector<std::string>{"down", "up"}));
}

}  // namespace

namespace {

TEST(UiPressGate, APressFromBeforeTheOpeningOrWithinTheHoldPressesNothing) {
  UiTestScene ui({720, 1280});
  Forms f;
  MakeForms(ui, f);
  const Vector2 centre{360, 640};
  f.upper->gameObject()->SetActive(false);
  // A finger goes down on the lower form; the upper one opens over it; the release lands on
  // the upper form's button.
  ui.Feed(1, PointerPhase::Down, centre);
  ui.eng.Step();
  // Opened between press and release, so the release finds the upper button on top although the
  // press began on the lower one. Neither may count it as a click.
  f.upper->gameObject()->SetActive(true);
  PressGate::Of(f.upper->gameObject()).Opened();
  ui.eng.Step();
  ui.Feed(1, PointerPhase::Up, centre);
  ui.eng.Step();
  EXPECT_EQ(f.upperClicks, 0);
  EXPECT_EQ(f.lowerClicks, 0);

  // A press handled in the frame in which the form opens, before it opened.
  f.upper->gameObject()->SetActive(false);
  ui.eng.Step();
  bool open = true;
  // Opens the form from within the frame, once: the flag is cleared on the first run. The press
  // fed before the step is handled earlier in that frame than this Update system.
  auto opener = ui.eng.AddSystem(FramePhase::Update, 0, [&] {
    if (!open) return;
    open = false;
    f.upper->gameObject()->SetActive(true);
    PressGate::Of(f.upper->gameObject()).Opened();
  });
  ui.Feed(2, PointerPhase::Down, centre);
  ui.eng.Step();
  // The system refers to local variables of this test, so it is removed as soon as its one frame
  // is done.
  ui.eng.RemoveSystem(opener);
  ui.Feed(2, PointerPhase::Up, centre);
  ui.eng.Step();
  EXPECT_EQ(f.upperClicks, 0) << "the press was made before the form opened in its frame";
  EXPECT_EQ(f.lowerClicks, 0);

  // New taps while the form holds its presses do nothing, and land on nothing below it.
  PressGate::Of(f.upper->gameObject()).HoldPresses(0.5);
  // The hold lasts 0.5 seconds. This tap and the one 0.3 seconds later fall within it; after
  // another 0.3 seconds it has run out and the last tap counts.
  ui.Tap(centre);
  ui.eng.StepSeconds(0.3);
  ui.Tap(centre);
  // The lower counter is included because a held form must still catch the taps and not let them
  // through.
  EXPECT_EQ(f.upperClicks + f.lowerClicks, 0);
  ui.eng.StepSeconds(0.3);
  ui.Tap(centre);
  EXPECT_EQ(f.upperClicks, 1);
  EXPECT_EQ(f.lowerClicks, 0);
}

}  // namespace

/*
 * Checks the on-screen joystick at three levels. A bare stick is fed pointer events by hand to pin
 * down its arithmetic, its knob, its stem and its callbacks. The joystick form is then opened
 * through the match services, and the calls that reach the recording manager are compared as
 * strings. The last two tests send input through the shared event system and through script lines,
 * so pointer ids and script verbs are covered as well. Seats count from 1 in calls and events, but
 * from 0 in the form's item list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../menu/MenuFixture.h"
#include "engine/input/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "match/MenuFormId.h"
#include "match/controller/ControllerScriptVerbs.h"
#include "match/controller/JoyStickControllerItem.h"
#include "match/controller/JoyStickControllerView.h"
#include "match/controller/TovraJoystick.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/events/SetControllerViewEventArgs.h"

namespace Vorn::Main {
namespace {

// A stick of base radius 100 (size 200) on a canvas of scale 1, pressed at (500, 500).
class StickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* root = engine::RectTransform::CreateObject("Canvas")->gameObject();
    root->AddComponent<engine::Canvas>();
    engine::RectTransform* area = engine::RectTransform::CreateObject("Area", root->transform());
    area->SetSizeDelta({400, 400});
    base = engine::RectTransform::CreateObject("Background", area->transform());
    base->SetSizeDelta({200, 200});
    // A resting place away from zero, so that a return to it can be told from a reset to the
    // origin.
    base->SetAnchoredPosition({7, 9});
    knob = engine::RectTransform::CreateObject("Handle", base->transform());
    stick = area->gameObject()->AddComponent<TovraJoystick>();
    stick->background = base;
    stick->handle = knob;
    stick->playerIndex = 3;
    stick->downCallback = [this](int p) { log.push_back("down " + std::to_string(p)); };
    stick->upCallback = [this](int p) { log.push_back("up " + std::to_string(p)); };
    // Called by hand after the references, the player index and the callbacks are set, so Start
    // finds a complete stick.
    stick->Start();
  }
  void TearDown() override { eng.DestroyAllObjects(); }
  // Presses at (500, 500), moves by the given offset and reads the direction. The pointer is not
  // lifted, so the stick is still held on return and the next call begins with a fresh press.
  engine::Vector2 Drag(engine::Vector2 by) {
    engine::PointerEventData e;
    e.position = {500, 500};
    stick->OnPointerDown(e);
    e.position = engine::Vector2(500, 500) + by;
    stick->OnDrag(e);
    return stick->Direction();
  }

  engine::Engine eng;
  TovraJoystick* stick = nullptr;
  engine::RectTransform* base = nullptr;
  engine::RectTransform* knob = nullptr;
  std::vector<std::string> log;
};

TEST_F(StickTest, InputIsTheDragOverTheRadiusLimitedToOne) {
  struct Case {
    engine::Vector2 drag;
    engine::Vector2 expected;
  };
  // A drag of (300, 300) over a radius of 100 is (3, 3), longer than 1, so it is scaled back to
  // length 1: the square root of 0.5, about 0.707, on both axes.
  const float d = std::sqrt(0.5f);
  for (const Case& c :
       {Case{{0, 0}, {0, 0}}, Case{{50, 0}, {0.5f, 0}}, Case{{0, -25}, {0, -0.25f}}, Case{{300, 300}, {d, d}}}) {
    engine::Vector2 got = Drag(c.drag);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5) << c.drag.x << "," << c.drag.y;
    EXPECT_NEAR(got.y, c.expected.y, 1e-5) << c.drag.x << "," << c.drag.y;
  }
  // The knob follows: half the radius to the right puts it 50 to the right.
  Drag({50, 0});
  EXPECT_NEAR(knob->anchoredPosition().x, 50, 1e-4);
}

TEST_F(StickTest, DeadZoneAndSingleAxisGiveNoInput) {
  // The sign is dropped: -0.2 becomes 0.2. A drag of 15 is 0.15 of the radius and falls inside the
  // zone, leaving the knob centred too. A drag of 30 gives 0.3, not rescaled to start from the
  // zone's edge.
  stick->SetDeadZone(-0.2f);
  EXPECT_FLOAT_EQ(stick->DeadZone(), 0.2f);
  EXPECT_EQ(Drag({15, 0}), engine::Vector2(0, 0));
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_NEAR(Drag({30, 0}).x, 0.3f, 1e-5);

  stick->SetDeadZone(0);
  // Drags run straight along the axis that is switched off, so nothing may be left of them.
  stick->SetAxisOptions(AxisOptions::Horizontal);
  EXPECT_EQ(Drag({0, 60}), engine::Vector2(0, 0));
  stick->SetAxisOptions(AxisOptions::Vertical);
  EXPECT_EQ(Drag({60, 0}), engine::Vector2(0, 0));
}

TEST_F(StickTest, SnappingByAngleFromStraightUp) {
  stick->SetSnapX(true);
  stick->SetSnapY(true);
  // The angle runs clockwise from straight up, hence sine for x and cosine for y. At 30 degrees
  // the drag is about (40, 69) and both axes snap to 1; at 10 degrees x is dropped, and at 80
  // degrees y is.
  auto at = [&](float degrees) {
    const float r = degrees * 3.14159265f / 180;
    return Drag({std::sin(r) * 80, std::cos(r) * 80});
  };
  EXPECT_EQ(at(30), engine::Vector2(1, 1));
  EXPECT_EQ(at(10), engine::Vector2(0, 1));
  EXPECT_EQ(at(80), engine::Vector2(1, 0));
  EXPECT_EQ(at(-150), engine::Vector2(-1, -1));
  // A single allowed axis snaps by sign alone.
  stick->SetAxisOptions(AxisOptions::Horizontal);
  // The angle would drop x here, since the drag is nearly straight up, yet x = -5 still snaps to a
  // full -1.
  EXPECT_EQ(Drag({-5, 40}), engine::Vector2(-1, 0));
}

TEST_F(StickTest, ReleaseReturnsTheBaseAndResetLeavesIt) {
  engine::PointerEventData e;
  e.position = {500, 500};
  stick->OnPointerDown(e);
  // The press has moved the base to the finger; this place is kept to show that ResetItem does not
  // undo the move.
  const engine::Vector2 touched = base->anchoredPosition();
  EXPECT_NE(touched, engine::Vector2(7, 9));
  e.position = {560, 500};
  stick->OnDrag(e);
  stick->ResetItem();
  EXPECT_EQ(stick->Direction(), engine::Vector2(0, 0));
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_EQ(base->anchoredPosition(), touched);
  // A second press, this time ended by a real release, which does take the base back to (7, 9).
  stick->OnPointerDown(e);
  stick->OnPointerUp(e);
  EXPECT_EQ(base->anchoredPosition(), engine::Vector2(7, 9));
  // The first "up 3" comes from ResetItem, the second from OnPointerUp: a reset reports a release
  // to the owner as well.
  EXPECT_EQ(log, (std::vector<std::string>{"down 3", "up 3", "down 3", "up 3"}));
}

TEST_F(StickTest, TheStemReachesFromTheCentreToTheKnob) {
  auto* shaft = engine::RectTransform::CreateObject("Shaft", base->transform());
  // With the pivot at the middle of its lower edge, the stem grows outwards from the base's centre
  // and turns about it, so its height alone sets how far it reaches.
  shaft->SetPivot({0.5f, 0});
  shaft->SetSizeDelta({30, 0});
  stick->shaft = shaft;
  Drag({0, 50});  // half a radius up
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(0, 50));
  EXPECT_FLOAT_EQ(shaft->sizeDelta().y, 50);
  EXPECT_NEAR(shaft->localEulerAngles().z, 0, 1e-3);
  Drag({-300, 0});  // beyond the rim to the left: the knob stops at the radius
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(-100, 0));
  EXPECT_FLOAT_EQ(shaft->sizeDelta().y, 100);
  EXPECT_NEAR(shaft->localEulerAngles().z, 90, 1e-3);  // turned from up towards the left
  // The stem's far end is where the knob is.
  const engine::Vector3 tip = shaft->TransformPoint({0, shaft->sizeDelta().y, 0});
  const engine::Vector3 knobAt = knob->position();
  EXPECT_NEAR(tip.x, knobAt.x, 1e-3);
  EXPECT_NEAR(tip.y, knobAt.y, 1e-3);
  stick->ResetItem();
  // A centred knob leaves a stem of no length.
  EXPECT_FLOAT_EQ(shaft->sizeDelta().y, 0);
}

class JoystickFormTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    RegisterForm<JoyStickControllerView>(MenuFormId::JoyStickControllerView);
  }
  // Sends the layout as the form's user data and returns the open form; the callers check or use
  // the pointer.
  JoyStickControllerView* Open(PlayerCountType count, ControllerUIType type) {
    GameControllerViewData data;
    data.countType = count;
    data.uiType = type;
    services().OpenUIForm(MenuFormId::JoyStickControllerView, data);
    return Form<JoyStickControllerView>(MenuFormId::JoyStickControllerView);
  }
};

TEST_F(JoystickFormTest, OpeningResetsEverySlotThenMovesGoOutForVisibleSticks) {
  JoyStickControllerView* view = Open(PlayerCountType::TwoPlayer, ControllerUIType::VerticalCenter);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->_btnJoyStickItem.size(), 4u);
  // Opening releases the four seats, including 3 and 4, which a two-player match does not show, so
  // no input is carried over from an earlier layout.
  EXPECT_EQ(manager.calls, (std::vector<std::string>{"up 1", "up 2", "up 3", "up 4"}));
  manager.calls.clear();
  eng.Step();
  // Shown sticks report in each frame even at rest, so two seats make two moves of zero.
  EXPECT_EQ(manager.calls, (std::vector<std::string>{"move 1 0.00 0.00", "move 2 0.00 0.00"}));

  // Player 2 drags half a radius to the right.
  manager.calls.clear();
  // Item 1 belongs to player 2.
  TovraJoystick* stick = view->_btnJoyStickItem[1]->joystick;
  engine::PointerEventData e;
  e.position = {300, 300};
  stick->OnPointerDown(e);
  e.position = {350, 300};
  stick->OnDrag(e);
  eng.Step();
  // The press is reported at once, ahead of the moves that the next frame sends. Dragging 50 over
  // a radius of 100 gives 0.50.
  EXPECT_EQ(manager.calls, (std::vector<std::string>{"down 2", "move 1 0.00 0.00", "move 2 0.50 0.00"}));
}

TEST_F(JoystickFormTest, ADeadPlayerLosesHisStickUntilTheFormIsLaidOutAgain) {
  JoyStickControllerView* view = Open(PlayerCountType::ThreePlayer, ControllerUIType::Round);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->_btnJoyStickItem[3]->gameObject()->activeSelf());
  manager.calls.clear();
  FireNow(GamePlayerDeathEventArgs::Create(2));
  // The release goes out with the death itself, without waiting for a frame; from then on seat 2
  // sends no moves.
  EXPECT_EQ(manager.calls, (std::vector<std::string>{"up 2"}));
  manager.calls.clear();
  eng.Step();
  EXPECT_EQ(manager.calls, (std::vector<std::string>{"move 1 0.00 0.00", "move 3 0.00 0.00"}));

  auto layout = std::make_shared<GameControllerViewData>();
  layout->countType = PlayerCountType::ThreePlayer;
  // A new layout shows the seats of its player count again, the dead player's included, so three
  // moves follow.
  FireNow(SetControllerViewEventArgs::Create(layout));
  manager.calls.clear();
  eng.Step();
  EXPECT_EQ(manager.calls.size(), 3u);

  // A death index outside the seats changes nothing.
  FireNow(GamePlayerDeathEventArgs::Create(9));
  EXPECT_TRUE(view->_btnJoyStickItem[0]->gameObject()->activeSelf());
}

TEST_F(JoystickFormTest, PackageButtonShowsOnlyForGamesWithPackages) {
  services().wiring.hasPackage = [](int gameID) { return gameID == 12; };
  auto data = std::make_shared<GamingData>();
  data->gameID = GameID::BumperCars;
  // The gaming component shares this data object, so changing gameID below is enough for the next
  // opening to see another game.
  gaming->SetCurGamingData(data);
  JoyStickControllerView* view = Open(PlayerCountType::OnePlayer, ControllerUIType::Round);
  EXPECT_TRUE(view->_packageBtn->gameObject()->activeSelf());
  // Closed first so that the second opening decides the button's visibility afresh.
  services().CloseUIForm(MenuFormId::JoyStickControllerView);
  data->gameID = GameID::Racing;
  view = Open(PlayerCountType::OnePlayer, ControllerUIType::Round);
  EXPECT_FALSE(view->_packageBtn->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vorn::Main

namespace Vorn::Main {
namespace {

// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the pivot. The
// callers use it as a pointer position, which relies on world and screen coordinates agreeing on
// this canvas.
engine::Vector2 ScreenCentre(engine::RectTransform* rect) {
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

TEST_F(JoystickFormTest, TwoPlayersSteerAtOnceWithTheirOwnPointers) {
  JoyStickControllerView* view = Open(PlayerCountType::FourPlayer, ControllerUIType::Round);
  ASSERT_NE(view, nullptr);
  // One frame passes before the centres are read from the form's rectangles.
  eng.Step();
  TovraJoystick* first = view->_btnJoyStickItem[0]->joystick;
  TovraJoystick* third = view->_btnJoyStickItem[2]->joystick;
  const engine::Vector2 a = ScreenCentre(engine::RectTransform::Of(first->gameObject()));
  const engine::Vector2 c = ScreenCentre(engine::RectTransform::Of(third->gameObject()));
  engine::EventSystem& es = engine::EventSystem::Get();
  // Both pointers are down before either moves, and their moves are interleaved; a stick that
  // followed any pointer would pick up the other player's drag.
  es.ProcessEvent({1, engine::PointerPhase::Down, a});
  es.ProcessEvent({2, engine::PointerPhase::Down, c});
  es.ProcessEvent({1, engine::PointerPhase::Move, a + engine::Vector2(50, 0)});
  es.ProcessEvent({2, engine::PointerPhase::Move, c + engine::Vector2(0, -50)});
  EXPECT_NEAR(first->Direction().x, 0.5f, 1e-4);
  EXPECT_NEAR(first->Direction().y, 0, 1e-4);
  EXPECT_NEAR(third->Direction().y, -0.5f, 1e-4);
  EXPECT_EQ(view->_btnJoyStickItem[1]->joystick->Direction(), engine::Vector2(0, 0));
  // Lifting pointer 1 centres the first stick while the third keeps its direction.
  es.ProcessEvent({1, engine::PointerPhase::Up, a + engine::Vector2(50, 0)});
  EXPECT_EQ(first->Direction(), engine::Vector2(0, 0));
  EXPECT_NEAR(third->Direction().y, -0.5f, 1e-4);
  EXPECT_NE(std::find(manager.calls.begin(), manager.calls.end(), "down 3"), manager.calls.end());
  // No frame has run since the release, so no moves follow "up 1" in the list.
  EXPECT_EQ(manager.calls.back(), "up 1");
}

}  // namespace
}  // namespace Vorn::Main

namespace Vorn::Main {
namespace {

TEST_F(JoystickFormTest, ScriptLinesHoldAndReleaseAPlayersStick) {
  ControllerScriptVerbs::Register();
  Open(PlayerCountType::TwoPlayer, ControllerUIType::VerticalCenter);
  std::string error;
  // A line is a time in seconds, a verb and its arguments. Seat 3 is not shown in a two-player
  // layout, so its line should lead to no moves.
  ASSERT_TRUE(engine::ScriptRunner::Get().Load("0 stick 2 0.5 0\n0.05 release 2\n0.05 stick 3 1 1\n", &error)) << error;
  manager.calls.clear();
  eng.Step();
  eng.Step();
  EXPECT_NE(std::find(manager.calls.begin(), manager.calls.end(), "move 2 0.50 0.00"), manager.calls.end());
  for (int i = 0; i < 4; ++i) eng.Step();
  // Player 2's rest move closes the frame. Had seat 3 begun to report, its move would come after
  // this one.
  EXPECT_EQ(manager.calls.back(), "move 2 0.00 0.00");
  EXPECT_NE(std::find(manager.calls.begin(), manager.calls.end(), "up 2"), manager.calls.end());
  // The verbs live in the runner shared by the process, so they are taken out again for the tests
  // that follow.
  for (const char* verb : {"touch", "stick", "release"}) engine::ScriptRunner::UnregisterVerb(verb);
}

}  // namespace
}  // namespace Vorn::Main

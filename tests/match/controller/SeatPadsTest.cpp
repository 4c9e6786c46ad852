/*
 * Checks that a game with its own touch area can be steered by script lines through seat pads. A
 * pad tells where a seat's figure stands and how many pixels a full input reaches; the stick,
 * touch and release verbs turn that into pointer events, which pass through the event system and
 * raycaster to a recording area. The log therefore shows what a finger at those places would have
 * caused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "match/controller/ControllerScriptVerbs.h"
#include "match/controller/SeatPads.h"

namespace Vorn::Main {
namespace {

// A touch area that writes down what its pointer handlers receive.
class RecordingArea : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
 public:
  std::vector<std::string> log;
  void OnPointerDown(engine::PointerEventData& e) override { Add("down", e); }
  // Without a threshold the first move counts as a drag, however short it is.
  void OnInitializePotentialDrag(engine::PointerEventData& e) override { e.useDragThreshold = false; }
  void OnDrag(engine::PointerEventData& e) override { Add("drag", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Add("up", e); }

 private:
  // Coordinates are cut to whole pixels, so the expected strings need no decimals.
  void Add(const char* what, const engine::PointerEventData& e) {
    log.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " + std::to_string(int(e.position.x)) +
                  " " + std::to_string(int(e.position.y)));
  }
};

class SeatPadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Get().SetScreenSize({720, 1280});
    engine::EventSystem::Get();
    engine::GameObject* canvas = engine::RectTransform::CreateObject("Canvas")->gameObject();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform* rect = engine::RectTransform::CreateObject("Area", canvas->transform());
    // The area stretches over the lower half of the canvas, so the figure at (300, 400) lies
    // inside it on a screen 1280 high.
    rect->SetAnchors({0, 0}, {1, 0.5f});
    rect->SetSizeDelta({0, 0});
    // Gives the raycaster a graphic to hit.
    rect->gameObject()->AddComponent<engine::Image>();
    area = rect->gameObject()->AddComponent<RecordingArea>();
    ControllerScriptVerbs::Register();
    eng.StepFrames(2);
  }
  // The fixture itself is the pad's owner, and a test may already have removed the pad.
  void TearDown() override {
    SeatPads::Unregister(1, this);
    for (const char* verb : {"touch", "stick", "release"}) engine::ScriptRunner::UnregisterVerb(verb);
  }
  void Run(const std::string& script) {
    std::string error;
    ASSERT_TRUE(engine::ScriptRunner::Get().Load(script, &error)) << error;
    // The frames must outlast the script's last line, which comes at 0.15 s at the latest here.
    eng.StepFrames(12);
  }
  // Seat 1's figure stands at (300, 400) while `pressable`; an input of 1 reaches 100 pixels.
  void RegisterPad() {
    // The position is asked for through a function, so flipping pressable takes effect without
    // registering again.
    SeatPads::Register(1, this,
                       {[this]() -> std::optional<engine::Vector2> {
                          if (!pressable) return std::nullopt;
                          return engine::Vector2(300, 400);
                        },
                        [] { return 100.0f; }});
  }

  engine::Engine eng;
  RecordingArea* area = nullptr;
  bool pressable = true;
};

TEST_F(SeatPadsTest, StickPressesAtTheFigureDragsByTheReachAndReleaseLiftsThroughRealInput) {
  RegisterPad();
  // The first stick line presses at the figure, then drags by (-70, -50) to (230, 350). The second
  // finds the finger down and drags to (320, 400), measured from the figure and not from the last
  // place. The second release has nothing to lift and logs nothing.
  Run("0 stick 1 -0.7 -0.5\n0.05 stick 1 0.2 0\n0.1 release 1\n0.15 release 1\n");
  const std::string id = std::to_string(SeatPads::PointerId(1));
  EXPECT_EQ(area->log, (std::vector<std::string>{"down " + id + " 300 400", "drag " + id + " 230 350",
                                                 "drag " + id + " 320 400", "up " + id + " 320 400"}));
}

TEST_F(SeatPadsTest, ASeatWithoutAPadOrThatCannotBePressedTakesNothingAndTouchTaps) {
  RegisterPad();
  SeatPads::Unregister(1, &eng);  // not its owner: the pad stays
  EXPECT_TRUE(SeatPads::Has(1));
  EXPECT_FALSE(ControllerScriptVerbs::Stick(2, 0.5f, 0.5f));
  EXPECT_FALSE(ControllerScriptVerbs::Release(2));
  pressable = false;
  EXPECT_FALSE(ControllerScriptVerbs::Stick(1, 0.5f, 0.5f));
  EXPECT_FALSE(ControllerScriptVerbs::Touch(1));
  pressable = true;
  Run("0 touch 1\n");
  Run("0 stick 1 1 0\n");
  // The tap leaves a down and an up; the stick line adds a down and a drag, and its finger stays
  // on the area.
  ASSERT_EQ(area->log.size(), 4u);
  EXPECT_EQ(area->log[0].substr(0, 4), "down");
  EXPECT_EQ(area->log[1].substr(0, 2), "up");
  EXPECT_EQ(area->log[3], "drag " + std::to_string(SeatPads::PointerId(1)) + " 400 400");
  // Its owner taking the pad away lifts the finger it still held.
  SeatPads::Unregister(1, this);
  eng.StepFrames(2);
  EXPECT_EQ(area->log.back().substr(0, 2), "up");
  EXPECT_FALSE(SeatPads::Has(1));
}

}  // namespace
}  // namespace Vorn::Main

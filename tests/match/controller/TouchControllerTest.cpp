/*
 * Checks the touch-button form: which buttons a layout shows and where, how fire effects and
 * deaths change them, and how scripted clicks reach them. Forms are opened through the match
 * services with layout data, events are fired at once, and presses are read back from the
 * fixture's recording manager.
 */
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "engine/input/ScriptRunner.h"
#include "match/ControllerUI.h"
#include "match/MenuFormId.h"
#include "match/controller/TouchControllerItem.h"
#include "match/controller/TouchControllerView.h"
#include "match/events/ControllerUIEffectEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/menu/FormClickVerb.h"
#include "match/menu/PauseView.h"

namespace Vorn::Main {
namespace {

class TouchControllerTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    RegisterForm<TouchControllerView>(MenuFormId::TouchControllerView);
    RegisterForm<PauseView>(MenuFormId::PauseView);
  }
  // The pause pivot is passed on with the layout, though the button is expected to keep its own.
  TouchControllerView* Open(PlayerCountType count, ControllerUIType type, engine::Vector2 pausePivot = {0.5f, 0.5f}) {
    GameControllerViewData data;
    data.countType = count;
    data.uiType = type;
    data.pauseButtonPosition.pivot = pausePivot;
    services().OpenUIForm(MenuFormId::TouchControllerView, data);
    return Form<TouchControllerView>(MenuFormId::TouchControllerView);
  }
  // k counts from 0, so player 2 is item 1.
  static bool Shown(TouchControllerView* v, int k) { return v->_btnTouchItem[k]->gameObject()->activeSelf(); }
  static bool Fire(TouchControllerView* v, int k) { return v->_btnTouchItem[k]->uiFireEffect->activeSelf(); }
};

TEST_F(TouchControllerTest, RoundLayoutPlacesTheShownButtonsFromTheFourSeatList) {
  TouchControllerView* view = Open(PlayerCountType::TwoPlayer, ControllerUIType::Round, {0, 1});
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Shown(view, 0));
  EXPECT_TRUE(Shown(view, 1));
  EXPECT_FALSE(Shown(view, 2));
  for (int k = 0; k < 2; ++k) {
    // Two players in the round layout take the first two places of the four-seat list.
    const auto& place = ControllerUI::touchFourPlayerPositionData[k];
    auto* rect = view->_btnTouchItem[k]->_selfRectTransform();
    EXPECT_EQ(rect->anchorMin(), place.anchors);
    EXPECT_EQ(rect->anchoredPosition(), place.anchoredPosition);
  }
  // The pause button keeps its own pivot.
  EXPECT_EQ(view->_pauseBtn->pivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(view->_pauseBtn->anchoredPosition(), engine::Vector2(0, 65.5f));

  services().CloseUIForm(MenuFormId::TouchControllerView);
  // Two against two seats four people, so no button stays hidden.
  view = Open(PlayerCountType::TwoPlayerVsTwoPlayer, ControllerUIType::Round);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(Shown(view, k));
}

TEST_F(TouchControllerTest, FireEffectAndDeathOfAPlayer) {
  TouchControllerView* view = Open(PlayerCountType::ThreePlayer, ControllerUIType::Round);
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Fire(view, k));
  // Player 2's effect lights item 1 and leaves its neighbour dark.
  FireNow(ControllerUIEffectEventArgs::Create(2, true, ControllerUIEffectType::UIEffectFire, false));
  EXPECT_TRUE(Fire(view, 1));
  EXPECT_FALSE(Fire(view, 0));
  FireNow(GamePlayerDeathEventArgs::Create(2));
  EXPECT_FALSE(Shown(view, 1));
  // Death puts out the fire effect as well as hiding the button, so it cannot burn on when the
  // button is shown again.
  EXPECT_FALSE(Fire(view, 1));
  EXPECT_TRUE(Shown(view, 0));
}

TEST_F(TouchControllerTest, ScriptClicksReachTheButtonsByPath) {
  FormClickVerb::Register();
  Open(PlayerCountType::TwoPlayer, ControllerUIType::Round);
  engine::ScriptRunner& runner = engine::ScriptRunner::Get();
  std::string error;
  // The taps come once the form has been laid out, as a player's would.
  ASSERT_TRUE(runner.Load(
      "0.02 click 200001 Touch2\n0.02 click 200001 Touch3\n0.02 click 42 Touch1\n0.1 click 200001 PauseBtn\n", &error))
      << error;
  // Steps past the last line at 0.1 s, with frames to spare for the pause form to open.
  for (int i = 0; i < 12; ++i) eng.Step();
  // Touch3 is hidden and form 42 is not open: only player 2's press arrives.
  EXPECT_EQ(manager.calls, (std::vector<std::string>{"touch 2"}));
  EXPECT_NE(Form<PauseView>(MenuFormId::PauseView), nullptr);
  EXPECT_EQ(sounds.front(), MatchServices::SoundClick);
  // The runner outlives this test, so its verb is removed.
  engine::ScriptRunner::UnregisterVerb("click");
}

}  // namespace
}  // namespace Vorn::Main

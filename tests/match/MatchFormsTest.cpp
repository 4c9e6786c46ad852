/*
 * Opens the match forms directly through the form service, without playing a match, and steps the
 * engine by hand to check their timing and layout. The countdown, win, dice and turn forms each
 * take their own open data, and what they do then depends on that data and on game time. The
 * countdown item and the dice timing formulas are tested on their own, without a form.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "match/ControllerUI.h"
#include "match/CountDownItem.h"
#include "match/GameCountDownView.h"
#include "match/GameDiceItem.h"
#include "match/GameDiceView.h"
#include "match/GameTrunItem.h"
#include "match/GameTurnView.h"
#include "match/GameWinView.h"
#include "match/GameWinViewData.h"
#include "match/MatchFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {
namespace {

class MatchFormsTest : public GameFixture {
 protected:
  // Gives a form the match data it may ask for without entering a match. Fields not set here keep
  // their defaults.
  void SetMatch(PlayerCountType mode, int opponents) {
    auto data = std::make_shared<GamingData>();
    data->playerCountType = mode;
    data->gameAINum = opponents;
    gaming->SetCurGamingData(data);
  }
};

TEST_F(MatchFormsTest, CountdownOfTwoAndAHalfSeconds) {
  // The text 2.5 stays for 1.5 s, the time until a whole second is left. It then turns to 1, and
  // the form closes at 2.5 s.
  services().OpenUIForm(MatchFormId::GameCountDownView, 2.5f);
  auto* view = Form<GameCountDownView>(MatchFormId::GameCountDownView);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ShownText(), "2.5");
  eng.StepSeconds(1.4);
  EXPECT_EQ(view->ShownText(), "2.5");
  eng.StepSeconds(0.2);
  EXPECT_EQ(view->ShownText(), "1");
  // The steps so far add up to 2.45 s, so the form is still open; 0.1 s more passes the end.
  eng.StepSeconds(0.85);
  EXPECT_TRUE(FormOpen(MatchFormId::GameCountDownView));
  eng.StepSeconds(0.1);
  EXPECT_FALSE(FormOpen(MatchFormId::GameCountDownView));

  // Open data of another kind counts 3 s.
  services().OpenUIForm(MatchFormId::GameCountDownView, std::string("ten"));
  EXPECT_EQ(Form<GameCountDownView>(MatchFormId::GameCountDownView)->ShownText(), "3");
}

TEST_F(MatchFormsTest, WinFormReusesItsBadgesAndHidesTheRest) {
  // Closes the form before opening it again, so each count goes through a new opening.
  auto open = [&](int count) {
    GameWinViewData data;
    for (int k = 0; k < count; ++k) data.showPositions.push_back(ControllerUI::touchFourPlayerWinPositionData[k]);
    services().CloseUIForm(MatchFormId::GameWinView);
    services().OpenUIForm(MatchFormId::GameWinView, data);
    return Form<GameWinView>(MatchFormId::GameWinView);
  };
  // Counts the visible badges, which can be fewer than the badges that exist.
  auto active = [](GameWinView* v) {
    int n = 0;
    for (auto* b : v->GameWinItems()) n += b->activeSelf() ? 1 : 0;
    return n;
  };
  GameWinView* view = open(4);
  ASSERT_EQ(view->GameWinItems().size(), 4u);
  auto* fourth = engine::RectTransform::Of(view->GameWinItems()[3]);
  // The fourth seat is anchored at the top right corner and its badge is turned upside down.
  EXPECT_EQ(fourth->anchorMin(), engine::Vector2(1, 1));
  EXPECT_EQ(fourth->anchoredPosition(), engine::Vector2(-125, -265));
  EXPECT_NEAR(fourth->eulerAngles().z, 180, 1e-3);
  EXPECT_EQ(active(view), 4);
  view = open(3);
  // Badges made for four winners are kept: the list stays at four and the spare one is only
  // switched off.
  EXPECT_EQ(view->GameWinItems().size(), 4u);
  EXPECT_EQ(active(view), 3);
  EXPECT_FALSE(view->GameWinItems()[3]->activeSelf());
  view = open(0);
  EXPECT_EQ(active(view), 0);
}

TEST_F(MatchFormsTest, CountDownItemTicksEverySecondOfGameTime) {
  auto* item = engine::GameObject::Create("Timer")->AddComponent<CountDownItem>();
  std::vector<int> steps;
  int done = 0;
  // The step callback runs one ahead of the text: with 3 on screen it reports 2 left.
  item->OnCountDownStep = [&](int left) { steps.push_back(left); };
  item->SetTime(3);
  item->StartCountDownTime([&] { ++done; });
  eng.Step();
  EXPECT_EQ(item->ShownText(), "3");
  EXPECT_EQ(steps, (std::vector<int>{2}));
  eng.StepSeconds(1);
  EXPECT_EQ(item->ShownText(), "2");
  eng.StepSeconds(1);
  EXPECT_EQ(item->ShownText(), "1");
  EXPECT_EQ(steps, (std::vector<int>{2, 1, 0}));
  // The callback has already reported 0, but 1 is still on screen for its full second, so the
  // count is not done yet.
  EXPECT_EQ(done, 0);
  eng.StepSeconds(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(item->ShownText(), "");
  EXPECT_EQ(eng.InvokeCountOf(item), 0u);

  // A reset during the count stops it without the callback.
  item->SetTime(5);
  item->StartCountDownTime([&] { ++done; });
  eng.StepSeconds(1.5);
  item->ResetCountDown();
  // 7.5 s in all, well past the five set, so a count that had survived the reset would have
  // finished.
  eng.StepSeconds(6);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(item->CountDownTime(), 0);
}

TEST(GameDiceViewTiming, CyclesAndClosingDelay) {
  struct Row {
    int badges, cycles;
  };
  // 3 s over two badges is exactly 2.5 cycles: halves go to the even neighbour.
  for (Row r : {Row{1, 5}, Row{2, 2}, Row{3, 2}, Row{4, 1}}) {
    // The expected values equal 5 divided by the badges, rounded: three give 1.67 and so 2, four
    // give 1.25 and so 1.
    EXPECT_EQ(GameDiceView::CycleCount(3, r.badges), r.cycles) << r.badges;
  }
  // No badges means no cycles; the count must not come from a division by zero.
  EXPECT_EQ(GameDiceView::CycleCount(3, 0), 0);
  const float delays[] = {1.75f, 1.25f, 0.75f, 0.25f};
  for (int p = 1; p <= 4; ++p) {
    // Each later player waits half a second less, because the final pass takes half a second
    // longer to reach them: 0.25 + 1.75 for player 1, 1.75 + 0.25 for player 4.
    EXPECT_FLOAT_EQ(GameDiceView::CloseDelay(p), delays[p - 1]);
    // The final pass and the closing delay always take 2 s together.
    EXPECT_FLOAT_EQ(0.5f * p - 0.25f + GameDiceView::CloseDelay(p), 2.0f);
  }
}

// The object names show which badge stands at each place, so the swap is visible in the order of
// the list.
TEST_F(MatchFormsTest, DiceUnderRound2SwapsTheMiddleBadgesForMoreThanTwo) {
  struct Case {
    PlayerCountType mode;
    std::vector<std::string> order;
  };
  for (Case c : {Case{PlayerCountType::FourPlayer, {"Dice1", "Dice3", "Dice2", "Dice4"}},
                 Case{PlayerCountType::TwoPlayer, {"Dice1", "Dice2", "Dice3", "Dice4"}}}) {
    SetMatch(c.mode, 0);
    GameDicViewData data;
    data.countType = c.mode;
    data.uiType = ControllerUIType::Round2;
    data.dicePlayerIndex = 2;
    services().OpenUIForm(MatchFormId::GameDiceView, data);
    auto* view = Form<GameDiceView>(MatchFormId::GameDiceView);
    std::vector<std::string> order;
    for (auto* item : view->GameDiceItems()) order.push_back(item->gameObject()->name());
    EXPECT_EQ(order, c.order);
    // Closed so that the next case lays the badges out anew from its own data.
    services().CloseUIForm(MatchFormId::GameDiceView);
  }
}

TEST_F(MatchFormsTest, TurnFormShowsOnlyTheCurrentBannerAndAnEarlyCloseSparesTheNextOpening) {
  GameTrunViewData data;
  data.trunPlayerIndex = 3;
  data.trunPlayerCount = 4;
  services().OpenUIForm(MatchFormId::GameTurnView, data);
  auto* view = Form<GameTurnView>(MatchFormId::GameTurnView);
  ASSERT_EQ(view->GameTrunItems().size(), 4u);
  eng.StepSeconds(0.5);
  // Players count from 1, so player 3 is the banner at index 2.
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(view->GameTrunItems()[k]->transform()->localScale().x, k == 2 ? 1.0f : 0.0f) << k;
  }
  EXPECT_TRUE(view->GameTrunItems()[2]->WarpStarted());

  // The first opening was due to end at 1.0 s. The form closes at 0.5 s and opens again at 0.7 s,
  // so it must still be open at 1.6 s and closed by 1.8 s.
  services().CloseUIForm(MatchFormId::GameTurnView);
  eng.StepSeconds(0.2);
  services().OpenUIForm(MatchFormId::GameTurnView, data);
  eng.StepSeconds(0.9);  // the first opening's second is over by now
  EXPECT_TRUE(FormOpen(MatchFormId::GameTurnView));
  eng.StepSeconds(0.2);
  EXPECT_FALSE(FormOpen(MatchFormId::GameTurnView));
}

}  // namespace
}  // namespace Vorn::Main

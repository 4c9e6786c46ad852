// The board form and the event dialogs as a player sees them: money panels, loss flights, the
// tips dialog's countdown and facing, and the ads the events offer, answered once.
#include <functional>
#include <string>
#include <vector>

#include "RealtyFixture.h"
#include "engine/ui/Text.h"
#include "games/table/Realty/RealtyRewardTipsView.h"
#include "games/table/Realty/RealtyUIScoreItem.h"
#include "games/table/Realty/RealtyView.h"
#include "match/MenuFormId.h"

namespace Vorn::Main {
namespace {

// Opens the event dialogs straight from the manager, then clicks, waits or answers the ad as a
// player or the platform would. The fixture keeps each ad request in ads and its callback in
// adAnswers, so a test can report a status late or twice. Growth of turnStarts shows whether an
// event handed on the turn, and how often. Forms are looked up anew at each use, since a null
// result is how a test sees that a dialog has closed. Waits are counted in frames, 60 to a second.
class RealtyDialogs : public RealtyFixture {
 protected:
  // Four human seats, the first turn given to `seat`.
  void StartFour(int seat) {
    EnterMatch(GameID::Realty, PlayerCountType::FourPlayer, GameAIType::Hard, 0);
    ASSERT_NE(manager(), nullptr);
    // Fixes the seat that the opening dice would otherwise decide; the wait below then confirms
    // that this seat is at its roll.
    manager()->dicePlayerIndex = seat;
    ASSERT_TRUE(WaitForRoll(seat));
  }
  RealtyView* View() const { return Form<RealtyView>(kView); }
  RealtyRewardTipsView* Tips() const { return Form<RealtyRewardTipsView>(kTips); }
  // Summing over the seats shows what an event adds to the table as one figure, whoever receives
  // it.
  int TotalMoney() const {
    int sum = 0;
    for (RealtyPlayerEntity* token : manager()->RegisteredPlayers()) sum += token->Score();
    return sum;
  }
};

TEST_F(RealtyDialogs, AMoneyPanelShowsACoinForEveryTwoHundredOrPartOfIt) {
  StartFour(1);
  for (auto [money, coins] : {std::pair{0, 0}, std::pair{200, 1}, std::pair{201, 2}, std::pair{-50, 0}}) {
    // Brings the seat to an exact sum by taking off the difference: 2000 is taken to reach 0, then
    // 0 - 200 = -200, which adds 200.
    Player(3)->SubScore(Player(3)->Score() - money);
    eng.Step();
    EXPECT_EQ(View()->ScoreItem(3)->CoinsShown(), coins) << money;
    // The label shows a debt as it is, -50, although the panel has no coins for it.
    EXPECT_EQ(View()->ScoreItem(3)->_scoreText->text(), std::to_string(money));
  }
}

TEST_F(RealtyDialogs, ThePauseButtonOnTheBoardOpensThePauseForm) {
  // A recording form takes the pause form's place and must be registered before the click that
  // opens it.
  RegisterForm<RecordingForm>(MenuFormId::PauseView);
  StartFour(1);
  ASSERT_TRUE(Click(kView, "PauseBtn"));
  EXPECT_TRUE(FormOpen(MenuFormId::PauseView));
}

TEST_F(RealtyDialogs, ALossRisesFromThePanelInRedTurnedAndDownwardsForASeatAcrossTheTable) {
  StartFour(2);
  manager()->OnBadLuck(RealtyRandom2RewardType::SubScore);
  ASSERT_TRUE(Click(kTips, "OkBtn"));
  // The starting 2000 less the fine of 300 that the flight shows.
  EXPECT_EQ(Player(2)->Score(), 1700);
  std::vector<engine::GameObject*> flights = View()->Flights();
  ASSERT_EQ(flights.size(), 1u);
  engine::GameObject* flight = flights[0];
  auto* label = flight->GetComponent<engine::Text>();
  EXPECT_EQ(label->text(), "300");
  EXPECT_GT(label->color().r, 0.9f);
  EXPECT_LT(label->color().g, 0.5f);
  EXPECT_TRUE(TurnedOver(flight->transform()));
  float y = flight->transform()->localPosition().y;
  eng.StepFrames(15);
  // For a seat across the table, rising means a falling y: more than 10 in 15 frames, a quarter of
  // a second.
  EXPECT_LT(flight->transform()->localPosition().y, y - 10);
}

TEST_F(RealtyDialogs, TheTipsAnswerThemselvesAfterSixSecondsTheAdNoticeAfterFourTheVideoOfferNever) {
  struct Case {
    const char* what;
    std::function<void(RealtyManager*)> open;
    double closesAt;  // 0: never
  };
  const std::vector<Case> cases = {
      {"a fine", [](RealtyManager* m) { m->OnBadLuck(RealtyRandom2RewardType::SubScore); }, 6},
      {"the ad notice", [](RealtyManager* m) { m->OnBadLuck(RealtyRandom2RewardType::InterstitialAd); }, 4},
      {"the video offer", [](RealtyManager* m) { m->OnGoodLuck(RealtyRandom1RewardType::RewardVideo); }, 0},
  };
  for (const Case& c : cases) {
    StartFour(4);
    c.open(manager());
    ASSERT_NE(Tips(), nullptr) << c.what;
    EXPECT_TRUE(TurnedOver(Tips()->transform()->Find("Des"))) << c.what;  // seat 4 sits across the table
    if (c.closesAt == 0) {
      // Twenty seconds stand for never, more than three times the longest countdown.
      eng.StepFrames(20 * 60);
      EXPECT_NE(Tips(), nullptr) << c.what;
      EXPECT_TRUE(Tips()->IsWaitingForButton());
    } else {
      // The two looks lie 6 frames, a tenth of a second, on either side of the due time: frames
      // 354 and 366 for six seconds, 234 and 246 for four.
      eng.StepFrames(static_cast<int>(c.closesAt * 60) - 6);
      EXPECT_NE(Tips(), nullptr) << c.what;
      eng.StepFrames(12);
      EXPECT_EQ(Tips(), nullptr) << c.what;
    }
    gaming->ExitGame();
  }
  // Seat 1 sees them upright.
  StartFour(1);
  manager()->OnBadLuck(RealtyRandom2RewardType::SubScore);
  ASSERT_NE(Tips(), nullptr);
  EXPECT_FALSE(TurnedOver(Tips()->transform()->Find("Des")));
}

TEST_F(RealtyDialogs, ARewardedVideoGoesOnExactlyOnceAndPaysOnlyOnSuccess) {
  struct Case {
    const char* what;
    std::vector<int> statuses;  // the platform's reports, in order
    bool rewarded;
  };
  // The first report that ends the ad decides. After a 2 a later success pays nothing, while a 3
  // ends nothing, so the success after it still pays.
  const std::vector<Case> cases = {
      {"success, twice", {MatchServices::CALL_SUCCESS, MatchServices::CALL_SUCCESS}, true},
      {"failed, then success", {2, MatchServices::CALL_SUCCESS}, false},
      {"skipped then closed", {14, 15}, false},
      {"a report that does not end it, then success", {3, MatchServices::CALL_SUCCESS}, true},
  };
  for (const Case& c : cases) {
    StartFour(1);
    // Taken before the event, so that the change in the sum is the reward alone.
    int before = TotalMoney();
    manager()->OnGoodLuck(RealtyRandom1RewardType::RewardVideo);
    ASSERT_TRUE(Click(kTips, "VideoBtn")) << c.what;
    ASSERT_EQ(ads.size(), 1u) << c.what;
    EXPECT_EQ(ads[0], (std::pair<std::string, int>{"rv_001", 4}));
    size_t turns = turnStarts.size();
    // Kept as a copy, so it can be called several times and once more after the turn has moved on.
    MatchServices::AdCallback answer = adAnswers[0];
    for (int status : c.statuses) answer(MatchServices::AdResult{4, status});
    eng.StepFrames(4 * 60);
    // A success adds 4 * 500 = 2000 over the whole table; any other ending adds nothing.
    EXPECT_EQ(TotalMoney(), before + (c.rewarded ? 4 * 500 : 0)) << c.what;
    EXPECT_EQ(turnStarts.size(), turns + 1) << c.what;
    answer(MatchServices::AdResult{4, MatchServices::CALL_SUCCESS});  // a late repeat
    eng.StepFrames(4 * 60);
    // Still one turn more than before the ad: a second one would mean that the repeat had skipped
    // a seat.
    EXPECT_EQ(turnStarts.size(), turns + 1) << c.what;
    gaming->ExitGame();
    // Emptied because the next case expects exactly one request and answers the entry at index 0.
    ads.clear();
    adAnswers.clear();
  }
}

TEST_F(RealtyDialogs, AdAnswersAfterTheMatchWasLeftOrRestartedChangeNothing) {
  for (bool restart : {false, true}) {
    StartFour(1);
    manager()->OnGoodLuck(RealtyRandom1RewardType::RewardVideo);
    ASSERT_TRUE(Click(kTips, "VideoBtn"));
    ASSERT_EQ(adAnswers.size(), 1u);
    // Two ways to lose the match under an open ad. After a restart a running match is there that a
    // stale answer could wrongly pay; after an exit there is none.
    if (restart) {
      gaming->GameRestart();
      ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 6));
    } else {
      gaming->ExitGame();
    }
    size_t turns = turnStarts.size();
    adAnswers[0](MatchServices::AdResult{4, MatchServices::CALL_SUCCESS});
    eng.StepFrames(3 * 60);
    if (restart) {
      // Each seat must still hold its starting 2000, so the old ad's success has paid nobody.
      for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(Player(seat)->Score(), 2000);
      EXPECT_LE(turnStarts.size(), turns + 1);  // only the restarted match's own first turn
    } else {
      EXPECT_EQ(turnStarts.size(), turns);
    }
    if (restart) gaming->ExitGame();
    ads.clear();
    adAnswers.clear();
  }
}

TEST_F(RealtyDialogs, TheInterstitialGoesOnOnceWhateverItReports) {
  StartFour(1);
  manager()->OnBadLuck(RealtyRandom2RewardType::InterstitialAd);
  ASSERT_TRUE(Click(kTips, "OkBtn"));
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(ads[0], (std::pair<std::string, int>{"cp_001", 3}));
  size_t turns = turnStarts.size();
  // The failure already hands on the turn, so the success after it must not do so again.
  adAnswers[0](MatchServices::AdResult{3, 2});
  adAnswers[0](MatchServices::AdResult{3, MatchServices::CALL_SUCCESS});
  eng.StepFrames(60);
  EXPECT_EQ(turnStarts.size(), turns + 1);
}

}  // namespace
}  // namespace Vorn::Main

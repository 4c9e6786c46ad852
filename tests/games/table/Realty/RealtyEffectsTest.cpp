// What the square a token stops on does: plots bought, upgraded and charging tolls, props on the
// way and on the square, the ambulance, the saucer, the teleport and the luck events.
#include <algorithm>

#include "RealtyFixture.h"
#include "engine/render/TextMesh.h"
#include "games/table/Realty/RealtyAI.h"
#include "games/table/Realty/RealtyRewardTipsView.h"
#include "match/events/GamePauseEventArgs.h"

namespace Vorn::Main {
namespace {

// The built-in board's squares by index in walking order.
constexpr size_t kStart1 = 0, kPlot = 1, kThirdPlot = 2, kBadLuck = 8, kHospital = 10;

// Each test puts the board into a known state by setting scores and buying plots directly, walks
// the waiting token onto one square with WalkOnto, then reads scores, forms and squares. New turns
// are noticed through turnStarts, which the fixture fills from events, so a test steps frames
// before it can see one.
class RealtyEffects : public RealtyFixture {
 protected:
  // Four human seats, every turn played by the test; returns the first seat to roll.
  int StartFour() {
    StartMatch(PlayerCountType::FourPlayer);
    return WaitForAnyRoll();
  }
  // Runs until the next turn has begun; its seat, 0 when none began within `seconds`.
  int NextTurn(double seconds = 10) {
    // The count is taken on entry, so only a turn that begins during this call is accepted.
    // Waiting for IsWaitingForRoll alone could be met by a roll that was already open.
    size_t before = turnStarts.size();
    return StepUntil([&] { return turnStarts.size() > before && manager()->IsWaitingForRoll(); }, seconds) ? Current()
                                                                                                           : 0;
  }
  RealtyRewardTipsView* Tips() const { return Form<RealtyRewardTipsView>(kTips); }
};

// The plot costs 200 and the computer must hold more than 500 before it buys. With 500 it leaves
// the plot free and keeps its money; with 501 it buys and is left with 301. No form opens in
// either case, because a computer decides without one.
TEST_F(RealtyEffects, AComputerBuysAFreePlotOnlyWithMoreThanItsReserve) {
  for (int money : {500, 501}) {
    StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
    RealtyAI::StandIn(1, GameAIType::Hard);
    // A computer holding a die could choose its own face and override the single step that
    // WalkOnto sets.
    TakeDice();
    int seat = 0;
    ASSERT_TRUE(StepUntil([&] { return manager()->IsWaitingForRoll() && Player(Current())->IsComputer(); }, 30));
    seat = Current();
    Player(seat)->SubScore(Player(seat)->Score() - money);
    ASSERT_TRUE(WalkOnto(kPlot));
    eng.Step();
    EXPECT_EQ(Square(kPlot)->OwnPlayerIndex, money == 501 ? seat : -1) << money;
    EXPECT_EQ(Player(seat)->Score(), money == 501 ? 301 : 500);
    EXPECT_FALSE(services().HasUIForm(kPlotBuy));
    gaming->ExitGame();
  }
}

// The limit for a human is the price itself, with no reserve: 199 opens no form and the turn
// passes, while 200 opens it and the purchase leaves exactly 0.
TEST_F(RealtyEffects, AHumanIsAskedToBuyOnlyWhenTheyCanPay) {
  int seat = StartFour();
  Player(seat)->SubScore(Player(seat)->Score() - 199);
  ASSERT_TRUE(WalkOnto(kPlot));
  EXPECT_FALSE(services().HasUIForm(kPlotBuy));
  // The one-second limit is part of the check: a turn held up by an offer nobody answers would not
  // end in time.
  int next = NextTurn(1);  // at once
  ASSERT_NE(next, 0);
  Player(next)->SubScore(Player(next)->Score() - 200);
  ASSERT_TRUE(WalkOnto(kThirdPlot));
  ASSERT_TRUE(services().HasUIForm(kPlotBuy));
  auto* buy = Form<engine::UIFormLogic>(kPlotBuy);
  EXPECT_TRUE(buy->transform()->Find("BuyGroup")->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(kPlotBuy, "UpgradeGroup/LevelToll"), "0");  // a free plot leaves the tolls alone
  EXPECT_EQ(TextOf(kPlotBuy, "BuyBtn/BuyPrice"), "200  Buy");
  ASSERT_TRUE(Click(kPlotBuy, "BuyBtn"));
  EXPECT_FALSE(services().HasUIForm(kPlotBuy));
  EXPECT_EQ(Square(kThirdPlot)->OwnPlayerIndex, next);
  EXPECT_EQ(Square(kThirdPlot)->PlotItemLevel(), 1);
  EXPECT_EQ(Player(next)->Score(), 0);
  EXPECT_EQ(Player(next)->OwnPlotItemCount(), 1);
}

// Calls the square directly, without a form or a walk, to pin down its own guards. Level n shows
// tolls[n - 1], so a fresh purchase shows tolls[0] and level 5 shows tolls[4].
TEST_F(RealtyEffects, APlotGoesUpToLevelFiveAndShowsTheTollOfItsLevel) {
  StartFour();
  RealtyMapPlotItem* plot = Square(kPlot);
  const std::vector<int>& tolls = manager()->PlotItemToll();
  // A start square's OwnPlayerIndex already names the seat that starts there, so a purchase that
  // went through would turn the 1 into a 2.
  Square(kStart1)->BuyPlotItem(2);  // not a plot: nothing
  EXPECT_EQ(Square(kStart1)->OwnPlayerIndex, 1);
  plot->BuyPlotItem(3);
  plot->BuyPlotItem(2);      // owned already: nothing
  plot->UpgradePlotItem(2);  // not the owner: nothing
  EXPECT_EQ(plot->OwnPlayerIndex, 3);
  EXPECT_EQ(plot->_price->text, std::to_string(tolls[0]));
  // A bought plot is at level 1, so four upgrades reach level 5 and the fifth must change nothing.
  for (int k = 0; k < 5; ++k) plot->UpgradePlotItem(3);
  EXPECT_EQ(plot->PlotItemLevel(), 5);
  EXPECT_EQ(plot->_price->text, std::to_string(tolls[4]));
  // Without an owner the level falls to 0 and the label shows the purchase price again instead of
  // a toll.
  plot->ClearPlotItemOwn();
  EXPECT_EQ(plot->PlotItemLevel(), 0);
  EXPECT_EQ(plot->_price->text, "200");
}

TEST_F(RealtyEffects, AHumanOnTheirOwnPlotIsOfferedTheUpgradeWithTheTollNowAndAfter) {
  int seat = StartFour();
  Square(kPlot)->BuyPlotItem(seat);
  // Ownership has two sides: BuyPlotItem marks the square and AddPlotItem puts it in the seat's
  // own list. Set both when a test needs the state a real purchase leaves.
  Player(seat)->AddPlotItem(Square(kPlot));
  ASSERT_TRUE(WalkOnto(kPlot));
  ASSERT_TRUE(services().HasUIForm(kPlotBuy));
  auto* buy = Form<engine::UIFormLogic>(kPlotBuy);
  EXPECT_TRUE(buy->transform()->Find("UpgradeGroup")->gameObject()->activeSelf());
  // Level 1 charges 50 and level 2 would charge 100. The upgrade costs 200, the same as the plot.
  EXPECT_EQ(TextOf(kPlotBuy, "UpgradeGroup/LevelToll"), "50");
  EXPECT_EQ(TextOf(kPlotBuy, "UpgradeGroup/NextLevelToll"), "100");
  EXPECT_EQ(TextOf(kPlotBuy, "BuyBtn/UpgradePrice"), "200  Upgrade");
  ASSERT_TRUE(Click(kPlotBuy, "BuyBtn"));
  EXPECT_EQ(Square(kPlot)->PlotItemLevel(), 2);
}

// Human and computer take different routes to an upgrade, one through the form and one by its own
// decision, so both are checked at the top level.
TEST_F(RealtyEffects, OnItsOwnTopLevelPlotASeatIsOfferedNothingAndPaysNothing) {
  for (bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "computer" : "human");
    int seat = 0;
    if (computer) {
      StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
      RealtyAI::StandIn(1, GameAIType::Hard);
      TakeDice();
      ASSERT_TRUE(StepUntil([&] { return manager()->IsWaitingForRoll() && Player(Current())->IsComputer(); }, 30));
      seat = Current();
    } else {
      seat = StartFour();
    }
    RealtyMapPlotItem* plot = Square(kPlot);
    plot->BuyPlotItem(seat);
    Player(seat)->AddPlotItem(plot);
    // Deliberately more calls than the four that lead from level 1 to 5, so the assertion below
    // also proves that the level stops there.
    for (int k = 0; k < 10; ++k) plot->UpgradePlotItem(seat);
    const int top = plot->PlotItemLevel();
    ASSERT_EQ(top, 5);
    // The seat holds 2000, so this subtracts -3000 and raises it to 5000. With that much money, a
    // missing offer or upgrade can't be put down to a lack of funds.
    Player(seat)->SubScore(Player(seat)->Score() - 5000);
    ASSERT_TRUE(WalkOnto(kPlot));
    eng.Step();
    EXPECT_FALSE(services().HasUIForm(kPlotBuy));
    EXPECT_EQ(Player(seat)->Score(), 5000);
    EXPECT_EQ(plot->PlotItemLevel(), top);
    EXPECT_TRUE(StepUntil([&] { return Current() != seat; }, 10)) << "the turn passes on";
    gaming->ExitGame();
  }
}

// The first toll is paid and sets the record fare; the second falls due to an owner in the safe
// state and must move neither money nor record.
TEST_F(RealtyEffects, ATollGoesToTheOwnerUnlessTheOwnerIsSafe) {
  int seat = StartFour();
  const auto& order = manager()->playerRoundList();
  size_t at = static_cast<size_t>(std::find(order.begin(), order.end(), Player(seat)) - order.begin());
  // For example, in the order 1, 4, 2, 3 with seat 4 rolling, at is 1 and the owner is seat 3,
  // while seat 2 plays next. The owner must not be the next seat, or the second walk would end on
  // its own plot.
  int owner = order[(at + 2) % order.size()]->PlayerIndex();  // not the seat that plays next
  // Buying and upgrading through the square takes no money from the seat, so the owner still has
  // 2000 and ends with 2200 once the toll of 200 arrives.
  Square(kPlot)->BuyPlotItem(owner);
  Square(kPlot)->UpgradePlotItem(owner);
  Square(kPlot)->UpgradePlotItem(owner);  // level 3: 200
  ASSERT_TRUE(WalkOnto(kPlot));
  EXPECT_EQ(Player(seat)->Score(), 1800);
  EXPECT_EQ(Player(owner)->Score(), 2200);
  EXPECT_EQ(manager()->maxPaythefare, 200);
  int next = NextTurn();
  Square(kThirdPlot)->BuyPlotItem(owner);
  for (int k = 0; k < 4; ++k) Square(kThirdPlot)->UpgradePlotItem(owner);  // 500
  // Had this toll of 500 been charged, maxPaythefare would have risen from 200 to 500.
  Player(owner)->SetPlayerSafeState(true);
  int before = Player(next)->Score();
  ASSERT_TRUE(WalkOnto(kThirdPlot));
  EXPECT_EQ(Player(next)->Score(), before);
  EXPECT_EQ(manager()->maxPaythefare, 200);
}

TEST_F(RealtyEffects, ARoadblockStopsTheWalkEvenOnItsFirstSquareAndIsUsedUp) {
  int seat = StartFour();
  Square(kPlot)->AddProp(RealtyPropType::Roadblock);
  // Three steps from the start square: the first of them holds the roadblock.
  RealtyPlayerEntity* token = Player(seat);
  // Placed by hand because WalkOnto expects the token to stop where the full roll leads, while
  // this walk has to end two steps short.
  token->MoveToPlotItem(Square(kStart1));
  manager()->SetDicePoints(3);
  TapDie();
  ASSERT_TRUE(StepUntil(
      [&] {
        return !manager()->IsSelecteDicePoint() && !token->IsWalking() && token->CurrentPlotItem() == Square(kPlot);
      },
      5));
  EXPECT_FALSE(Square(kPlot)->HasProp(RealtyPropType::Roadblock));
  EXPECT_FALSE(Square(kPlot)->_roadblockpropItem->activeSelf());
  EXPECT_TRUE(services().HasUIForm(kPlotBuy));  // then the plot's own effect
}

TEST_F(RealtyEffects, ABombCallsTheAmbulanceToTheHospitalAndTheSeatLosesItsNextTurn) {
  int seat = StartFour();
  // The bomb is added first, yet the roadblock takes the first of the two places: the positions
  // follow the kind of prop and not the order of adding.
  Square(kThirdPlot)->AddProp(RealtyPropType::Boom);
  Square(kThirdPlot)->AddProp(RealtyPropType::Roadblock);
  EXPECT_EQ(Square(kThirdPlot)->_roadblockpropItem->transform()->position(),
            Square(kThirdPlot)->_towPropTfs[0]->position());
  EXPECT_EQ(Square(kThirdPlot)->_boompropItem->transform()->position(), Square(kThirdPlot)->_towPropTfs[1]->position());
  ASSERT_TRUE(WalkOnto(kThirdPlot));
  EXPECT_FALSE(services().HasUIForm(kPlotBuy));  // no square effect
  EXPECT_TRUE(manager()->ambulance()->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return Player(seat)->CurrentPlotItem() == Square(kHospital); }, 6));
  EXPECT_TRUE(Player(seat)->IsSafeRound());
  EXPECT_FALSE(manager()->ambulance()->gameObject()->activeSelf());
  EXPECT_TRUE(Square(kThirdPlot)->HasProp(RealtyPropType::Boom));  // the bomb stays where it went off
  // Its next turn is passed over: the other three play, then the first of them again.
  std::vector<int> order;
  for (int k = 0; k < 4; ++k) {
    int next = NextTurn(15);
    ASSERT_NE(next, 0);
    order.push_back(next);
    // Each of these turns is a single step onto the hospital, where no plot offer opens, so play
    // goes on without an answer from the test.
    Player(next)->MoveToPlotItem(Square(kHospital - 1));
    manager()->SetDicePoints(1);
    TapDie();
  }
  EXPECT_EQ(std::count(order.begin(), order.end(), seat), 0);
  // With seats a, b and c besides the injured one, the turns run a, b, c, a. The repeat shows that
  // the injured seat's place in the round was reached and skipped.
  EXPECT_EQ(order.back(), order.front());
  EXPECT_FALSE(Player(seat)->IsSafeRound());  // and shows again
}

// At 60 frames a second the delay is 120 frames, so nothing may have happened after 119 and the
// effect must show by 121.
TEST_F(RealtyEffects, ATeleportTakesEffectOnTheNewSquareTwoSecondsLater) {
  struct Case {
    size_t square;
    const char* what;
  };
  for (Case c : {Case{kStart1, "start"}, Case{kBadLuck, "bad luck"}, Case{kPlot, "bomb"}}) {
    int seat = StartFour();
    if (c.square == kPlot) Square(kPlot)->AddProp(RealtyPropType::Boom);
    int before = Player(seat)->Score();
    manager()->TPToPlotItem();
    // The teleport picks its square at random. Moving the token during the delay fixes the
    // outcome, because the effect is taken from the square it stands on when the delay ends.
    Player(seat)->MoveToPlotItem(Square(c.square));  // where the draw would have sent it
    eng.StepFrames(119);
    EXPECT_EQ(Player(seat)->Score(), before) << c.what;
    eng.StepFrames(2);
    if (c.square == kStart1) {
      EXPECT_EQ(Player(seat)->Score(), before + 500);
    } else if (c.square == kBadLuck) {
      EXPECT_TRUE(services().HasUIForm(kTips));
    } else {
      EXPECT_TRUE(manager()->ambulance()->gameObject()->activeSelf());
    }
    gaming->ExitGame();
  }
}

TEST_F(RealtyEffects, MoneyEventsPassOverSeatsInTheSafeState) {
  struct Case {
    PlayerCountType mode;
    int computers;
    bool oneSafe;
    int gain;
  };
  // Each other seat that isn't safe pays 50 to the one whose turn it is: one payer gives 50 with
  // two seats, and two payers give 100 with four seats of which one is safe.
  for (Case c : {Case{PlayerCountType::TwoPlayer, 0, false, 50}, Case{PlayerCountType::FourPlayer, 0, true, 100}}) {
    StartMatch(c.mode, GameAIType::Hard, c.computers);
    int seat = WaitForAnyRoll();
    // Picks a seat other than the one rolling, since the safe seat has to be among those that
    // would pay.
    if (c.oneSafe) Player(seat == 4 ? 3 : 4)->SetPlayerSafeState(true);
    manager()->RewardPlayerPunishOthers();
    EXPECT_EQ(Player(seat)->Score(), 2000 + c.gain);
    gaming->ExitGame();
  }
  // The poorest: all of a tie are paid, one in the safe state is named but not paid.
  StartFour();
  // Seats 2 and 3 tie at 1300. Seat 2 rises by 500 to 1800, and seat 3 stays at 1300 because it is
  // safe, though the text names both.
  Player(2)->SubScore(700);
  Player(3)->SubScore(700);
  Player(3)->SetPlayerSafeState(true);
  manager()->OnGoodLuck(RealtyRandom1RewardType::RewardPoorest);
  ASSERT_NE(Tips(), nullptr);
  eng.Step();
  EXPECT_EQ(Tips()->tipsType(), RealtyRewardTipsType::Random1RewardPoorest);
  // The names are a list of the player's language, not run together.
  EXPECT_EQ(TextOf(kTips, "Des"), "Help for the poorest: Player 2 and Player 3 get 500!");
  ASSERT_TRUE(StepUntil([&] { return !services().HasUIForm(kTips); }, 7));
  EXPECT_EQ(Player(2)->Score(), 1800);
  EXPECT_EQ(Player(3)->Score(), 1300);
}

TEST_F(RealtyEffects, TheLostPlotGoesFromTheSeatsWithMostPlotsTheLowestLevelFirst) {
  int seat = StartFour();
  manager()->OnBadLuck(RealtyRandom2RewardType::SubPlot);  // nobody owns one
  EXPECT_EQ(TextOf(kTips, "Des"), "A storm takes a plot from No player.");
  // Taken before the click, because Click itself steps frames and the next turn can begin within
  // them.
  size_t before = turnStarts.size();
  ASSERT_TRUE(Click(kTips, "OkBtn"));

  eng.Step();
  EXPECT_EQ(turnStarts.size(), before + 1);  // the next turn at once
  EXPECT_NE(Current(), seat);
  // Levels 3, 1, 1 bought in that order: the first of the level-1 plots goes.
  RealtyPlayerEntity* owner = Player(1);
  for (size_t index : {kPlot, kThirdPlot, size_t{4}}) {
    Square(index)->BuyPlotItem(1);
    owner->AddPlotItem(Square(index));
  }
  Square(kPlot)->UpgradePlotItem(1);
  Square(kPlot)->UpgradePlotItem(1);
  // The level decides before the order of purchase: kPlot was bought first but is at level 3, so
  // the choice falls between the two at level 1 and the earlier one, kThirdPlot, is lost.
  owner->SubPlotItem();
  EXPECT_EQ(Square(kThirdPlot)->OwnPlayerIndex, -1);
  EXPECT_EQ(Square(4)->OwnPlayerIndex, 1);
  EXPECT_EQ(owner->OwnPlotItemCount(), 2);
}

TEST_F(RealtyEffects, WithTheAdsBoughtOffBadLuckNeverDrawsTheInterstitial) {
  StartFour();
  // Only draws the kind of event and doesn't carry it out, so hundreds of draws leave the match as
  // it was.
  auto draws = [&] {
    int interstitials = 0;
    for (int k = 0; k < 600; ++k) interstitials += manager()->DrawBadLuck() == RealtyRandom2RewardType::InterstitialAd;
    return interstitials;
  };
  // More than 50 in 600 draws shows that the interstitial is a common result, so the zero after
  // the setting changes can't be put down to chance.
  EXPECT_GT(draws(), 50);
  settings->SetBool("isNoAD", true);
  EXPECT_EQ(draws(), 0);
}

TEST_F(RealtyEffects, TheSaucerTakesTheSeatAwayForItsNextTurn) {
  int seat = StartFour();
  manager()->SafeRound();
  EXPECT_TRUE(manager()->ufo()->gameObject()->activeSelf());
  // About 1.6 seconds in, the light is on but the seat isn't yet marked as away; that has happened
  // by the time the next turn begins.
  eng.StepFrames(95);
  EXPECT_TRUE(manager()->ufoLight()->activeSelf());  // over the token
  EXPECT_FALSE(Player(seat)->IsSafeRound());
  int next = NextTurn(5);
  EXPECT_TRUE(Player(seat)->IsSafeRound());
  EXPECT_FALSE(Player(seat)->transform()->Find(RealtyPlayerEntity::figureName)->gameObject()->activeSelf());
  EXPECT_NE(next, seat);
}

}  // namespace
}  // namespace Vorn::Main

// The end of a match: who goes out and when, the ranking, the reports to progression, and a
// restart that brings every seat back.
#include <algorithm>
#include <vector>

#include "RealtyFixture.h"
#include "games/table/Realty/RealtyAI.h"

namespace Vorn::Main {
namespace {

// Indexes into mapPlotItems(). The hospital is the quiet stop here: ending a turn on it opens no
// purchase form and charges no toll.
constexpr size_t kPlot = 1, kThirdPlot = 2, kHospital = 10;

// Going out is decided when a turn starts, so the tests set scores directly, let the current turn
// play out and then wait for the end event or for further turns. The results are read from the
// manager's ranking.
class RealtyEnd : public RealtyFixture {
 protected:
  // Subtracts the difference, which may be negative, so it can raise a score as well as lower it:
  // from 2000 to -10 it takes off 2010.
  void SetScore(int seat, int score) { Player(seat)->SubScore(Player(seat)->Score() - score); }
  std::vector<int> RankedSeats() const {
    std::vector<int> seats;
    for (const GameResultData& row : manager()->GetGameResults()) seats.push_back(row.playerIndex);
    return seats;
  }
  // A seat without a row also gives 0, so compare only with amounts other than 0 when the row
  // itself matters.
  int ScoreOf(int seat) const {
    for (const GameResultData& row : manager()->GetGameResults()) {
      if (row.playerIndex == seat) return row.playerScore;
    }
    return 0;
  }
};

TEST_F(RealtyEnd, AHumanBelowZeroEndsTheMatchAtTheNextTurnStartAndTiesKeepTheTableOrder) {
  StartMatch(PlayerCountType::FourPlayer);
  int seat = WaitForAnyRoll();
  // Never the seat that is rolling, and never 2 or 4, which are needed for the tie.
  int broke = seat == 1 ? 3 : 1;
  SetScore(broke, -10);
  SetScore(2, 900);
  SetScore(4, 900);
  EXPECT_TRUE(manager()->IsGaming());  // nothing happens before the next turn starts
  size_t turnsBefore = turnStarts.size();
  // Plays out the current turn, since the score below zero is acted on only when the next one is
  // due to start.
  ASSERT_TRUE(WalkOnto(kHospital));
  ASSERT_TRUE(StepUntil([&] { return ends > 0; }, 3));
  EXPECT_FALSE(manager()->IsGaming());
  EXPECT_EQ(turnStarts.size(), turnsBefore);  // no turn began
  std::vector<int> ranked = RankedSeats();
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_EQ(ranked.back(), broke);
  // Seats 2 and 4 tie: the table goes 1, 4, 2, 3, so 4 ranks first.
  auto at = [&](int s) { return std::find(ranked.begin(), ranked.end(), s) - ranked.begin(); };
  EXPECT_LT(at(4), at(2));
  EXPECT_EQ(ScoreOf(broke), -10);
  // Nothing opens a turn once the match is over.
  eng.StepFrames(600);
  EXPECT_EQ(turnStarts.size(), turnsBefore);
  EXPECT_FALSE(manager()->diceAnim()->activeSelf());
  EXPECT_EQ(ends, 1);
}

// Unlike a human, a computer below zero only drops out. Seats 1 and 4 remain after the first two
// go, so the match ends only when seat 4 falls too.
TEST_F(RealtyEnd, ComputersBelowZeroGoOutTogetherAndPlayGoesOnUntilOneSeatIsLeft) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  RealtyAI::StandIn(1, GameAIType::Hard);
  SetScore(2, -50);
  SetScore(3, -70);
  size_t before = turnStarts.size();
  ASSERT_TRUE(StepUntil([&] { return turnStarts.size() > before + 1; }, 30));
  // A seat that is out may be gone from the manager or still be found and marked dead; either is
  // accepted.
  EXPECT_TRUE(Player(2) == nullptr || Player(2)->IsDeath());
  EXPECT_TRUE(Player(3) == nullptr || Player(3)->IsDeath());
  EXPECT_TRUE(manager()->IsGaming());
  EXPECT_EQ(manager()->RegisteredPlayers().size(), 2u);
  // Starts at the second turn begun since the scores were set; the first is left unchecked.
  for (int k = static_cast<int>(before) + 1; k < static_cast<int>(turnStarts.size()); ++k) {
    EXPECT_NE(turnStarts[static_cast<size_t>(k)], 2);
    EXPECT_NE(turnStarts[static_cast<size_t>(k)], 3);
  }
  // The last computer below 0 leaves one seat: the match ends, the out seats keep their money.
  SetScore(4, -5);
  ASSERT_TRUE(StepUntil([&] { return ends > 0; }, 30));
  ASSERT_EQ(RankedSeats().size(), 4u);
  EXPECT_EQ(RankedSeats().front(), 1);
  EXPECT_EQ(ScoreOf(2), -50);
  EXPECT_EQ(ScoreOf(3), -70);
  EXPECT_EQ(ScoreOf(4), -5);
}

// The limit is below 0, not at 0. It is checked for humans, where going out would end the match,
// and for computers, where it would shrink the list of registered seats.
TEST_F(RealtyEnd, ASeatLeftWithExactlyNothingStaysIn) {
  // A human seat at 0 among humans, and two computers at 0 beside a human.
  StartMatch(PlayerCountType::FourPlayer);
  int seat = WaitForAnyRoll();
  int broke = seat == 1 ? 3 : 1;
  SetScore(broke, 0);
  size_t before = turnStarts.size();
  ASSERT_TRUE(WalkOnto(kHospital));
  ASSERT_TRUE(StepUntil([&] { return turnStarts.size() > before; }, 10));
  EXPECT_TRUE(manager()->IsGaming());
  EXPECT_EQ(ends, 0);
  gaming->ExitGame();

  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  RealtyAI::StandIn(1, GameAIType::Hard);
  SetScore(2, 0);
  SetScore(3, 0);
  before = turnStarts.size();
  ASSERT_TRUE(StepUntil([&] { return turnStarts.size() > before + 1; }, 30));
  for (int computer : {2, 3}) {
    ASSERT_NE(Player(computer), nullptr);
    EXPECT_FALSE(Player(computer)->IsDeath()) << computer;
  }
  EXPECT_EQ(manager()->RegisteredPlayers().size(), 4u);
  EXPECT_EQ(ends, 0);
}

// The values to compare are a top toll of 500, a toll sum of at least 1000 and a best fare of 250.
// They meet the limits 500, 600, 1000, 100 and 200 but not 5000 and 300, so 93 and 96 must be
// missing from the report. Achievement 39 has no limit set here and is still expected.
TEST_F(RealtyEnd, TheEndReportsTheTopTollPlotsOfOneOwnerAndTheBestTollsAndFare) {
  progression.achievementLimits[38] = 500;
  progression.dailyTaskLimits = {{91, 600}, {92, 1000}, {93, 5000}, {94, 100}, {95, 200}, {96, 300}};
  StartMatch(PlayerCountType::FourPlayer);
  WaitForAnyRoll();
  // Seat 2 owns every plot; one of them (square 2) at level 5, toll 500, the rest at level 1.
  std::vector<RealtyMapPlotItem*> plots;
  for (RealtyMapPlotItem* square : manager()->mapPlotItems()) {
    // Empty is the type of the squares that can be bought; start squares, luck squares and the
    // like are passed over.
    if (square->PlotType() != RealtyPlotType::Empty) continue;
    square->BuyPlotItem(2);
    Player(2)->AddPlotItem(square);
    plots.push_back(square);
  }
  for (int k = 0; k < 4; ++k) Square(kPlot)->UpgradePlotItem(2);
  // Set directly, so no toll has to be paid first; 250 lies between the limits 200 and 300.
  manager()->maxPaythefare = 250;
  int bestTolls = 500 + 50 * static_cast<int>(plots.size() - 1);
  // Guards the expected list against a change of board: with fewer than 11 plots the sum, 500 + 50
  // for each further plot, would miss the limit of 1000.
  ASSERT_GE(bestTolls, 1000);
  ASSERT_LT(bestTolls, 5000);
  SetScore(Current() == 1 ? 3 : 1, -1);
  ASSERT_TRUE(WalkOnto(kHospital));  // from a plot of seat 2's, without stopping on it
  ASSERT_TRUE(StepUntil([&] { return ends > 0; }, 3));
  EXPECT_EQ(progression.achievementUpdates, (std::vector<IMatchProgression::UpdateList>{{{38, 1}, {39, 1}}}));
  EXPECT_EQ(progression.dailyTaskUpdates,
            (std::vector<IMatchProgression::UpdateList>{{{91, 1}, {92, 1}, {94, 1}, {95, 1}}}));
}

TEST_F(RealtyEnd, AllPlotsReportNothingWhenTheThirdSquareIsFreeOrAnotherSeatOwnsOne) {
  progression.achievementLimits[38] = 500;
  for (bool thirdFree : {true, false}) {
    StartMatch(PlayerCountType::FourPlayer);
    WaitForAnyRoll();
    for (RealtyMapPlotItem* square : manager()->mapPlotItems()) {
      if (square->PlotType() == RealtyPlotType::Empty && square != Square(kThirdPlot)) square->BuyPlotItem(2);
    }
    // Both rounds leave seat 2 one plot short, first because nobody owns it and then because seat
    // 3 does.
    if (!thirdFree) Square(kThirdPlot)->BuyPlotItem(3);
    progression.achievementUpdates.clear();
    SetScore(Current() == 1 ? 3 : 1, -1);
    ASSERT_TRUE(WalkOnto(kHospital));
    ASSERT_TRUE(StepUntil([&] { return ends > 0; }, 3));
    EXPECT_TRUE(progression.achievementUpdates.empty()) << thirdFree;  // level 1 everywhere: no toll of 500
    // The counter belongs to the fixture and outlives the match; left at 1, it would satisfy the
    // next round's wait before that match had ended.
    ends = 0;
    gaming->ExitGame();
  }
}

TEST_F(RealtyEnd, ARestartBringsEverySeatBackAtItsStartWithItsMoneyAndExitHidesEveryToken) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  RealtyAI::StandIn(1, GameAIType::Hard);
  // Kept as a pointer because the manager may stop returning a seat that is out. The same token is
  // used again after the restart, so the later checks can rely on it.
  RealtyPlayerEntity* out = Player(3);
  SetScore(3, -20);
  ASSERT_TRUE(StepUntil([&] { return out->IsDeath(); }, 30));
  // Gives the restart an owned plot to clear, which the check for -1 below depends on.
  Square(kPlot)->BuyPlotItem(2);
  gaming->GameRestart();  // the game-over form's replay: the same seats
  ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 6));
  for (int seat = 1; seat <= 4; ++seat) {
    ASSERT_NE(Player(seat), nullptr) << seat;
    EXPECT_EQ(Player(seat)->Score(), 2000);
    EXPECT_FALSE(Player(seat)->IsDeath());
    EXPECT_TRUE(Player(seat)->gameObject()->activeSelf());
    EXPECT_EQ(Player(seat)->CurrentPlotItem()->PlotType(), RealtyPlotType::PlayerStartPoint);
    EXPECT_EQ(Player(seat)->CurrentPlotItem()->OwnPlayerIndex, seat);
  }
  EXPECT_EQ(Square(kPlot)->OwnPlayerIndex, -1);
  EXPECT_EQ(manager()->playerRoundList().size(), 4u);
  // Sends the seat out a second time, which shows that it came back as a full player and gives the
  // exit a token that is already out to hide.
  SetScore(3, -20);
  ASSERT_TRUE(StepUntil([&] { return out->IsDeath(); }, 30));
  gaming->ExitGame();
  EXPECT_FALSE(out->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vorn::Main

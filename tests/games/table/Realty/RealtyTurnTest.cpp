// The turn cycle: seat order from the dice seat, start scores, the roll and its reveal by a tap on
// the die (or by a computer), the taps that do nothing, and the one-seat match.
#include <algorithm>
#include <vector>

#include "RealtyFixture.h"
#include "engine/core/Log.h"
#include "games/table/Realty/RealtyAI.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {
namespace {

class RealtyTurns : public RealtyFixture {
 protected:
  // Enters the match with the dice form's seat set to `diceSeat`, and runs it to its start.
  void StartFrom(int diceSeat, PlayerCountType mode, int computers) {
    EnterMatch(GameID::Realty, mode, GameAIType::Hard, computers);
    ASSERT_NE(manager(), nullptr);
    manager()->dicePlayerIndex = diceSeat;
    ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }, 6));
  }
  std::vector<int>& turns = turnStarts;
};

TEST_F(RealtyTurns, SeatsTakeTurnsRoundTheTableFromTheDiceSeat) {
  struct Case {
    PlayerCountType mode;
    int computers, diceSeat;
    std::vector<int> order;
  };
  for (const Case& c :
       {Case{PlayerCountType::OnePlayer, 3, 1, {1, 4, 2, 3, 1}},
        Case{PlayerCountType::OnePlayer, 3, 2, {2, 3, 1, 4, 2}}, Case{PlayerCountType::TwoPlayer, 0, 2, {2, 1, 2}},
        Case{PlayerCountType::OnePlayer, 2, 3, {3, 1, 2, 3}}}) {
    turns.clear();
    StartFrom(c.diceSeat, c.mode, c.computers);
    for (int seat = 1; seat <= GameCommonUtils::GetRealPlayerCount(c.mode); ++seat)
      RealtyAI::StandIn(seat, GameAIType::Hard);
    ASSERT_TRUE(StepUntil([&] { return turns.size() >= c.order.size(); }, 90));
    turns.resize(c.order.size());
    EXPECT_EQ(turns, c.order) << "dice seat " << c.diceSeat;
    gaming->ExitGame();
  }
}

TEST_F(RealtyTurns, EverySeatStartsWithTheMoneyOfTheDifficulty) {
  struct Case {
    GameAIType ai;
    int score;
  };
  for (Case c : {Case{GameAIType::Easy, 1000}, Case{GameAIType::Medium, 1500}, Case{GameAIType::Hard, 2000},
                 Case{GameAIType::Extra, 2000}}) {
    StartMatch(PlayerCountType::TwoPlayer, c.ai, 2);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(Player(seat)->Score(), c.score) << static_cast<int>(c.ai);
    EXPECT_EQ(Player(1)->GetPropCount(RealtyPropType::Dice), 1);
    EXPECT_EQ(Player(3)->GetGameAIType(), c.ai);
    EXPECT_FALSE(Player(2)->IsComputer());
    gaming->ExitGame();
  }
}

TEST_F(RealtyTurns, AOneSeatMatchGetsAComputerOpponent) {
  int warnings = 0;
  int id = engine::Log::Subscribe([&](engine::LogLevel level, const std::string& line, const std::string&) {
    warnings += level == engine::LogLevel::Warning && line.find("two seats") != std::string::npos;
  });
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Medium, 0);
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(warnings, 1);
  ASSERT_NE(Player(2), nullptr);
  EXPECT_EQ(Player(2)->GetGameAIType(), GameAIType::Medium);
  RealtyAI::StandIn(1, GameAIType::Hard);
  ASSERT_TRUE(StepUntil([&] { return turns.size() >= 3; }, 60));
  EXPECT_TRUE(manager()->IsGaming());
  EXPECT_EQ(manager()->playerRoundList().size(), 2u);
}

TEST_F(RealtyTurns, AComputerShowsItsRollTwoSecondsIntoItsTurnAndWalksOneSecondLater) {
  StartFrom(2, PlayerCountType::OnePlayer, 3);
  TakeDice();
  ASSERT_TRUE(WaitForRoll(2));
  double begun = MatchTime();
  int face = manager()->DicePoints();
  ASSERT_TRUE(StepUntil([&] { return !manager()->IsWaitingForRoll(); }, 5));
  EXPECT_NEAR(MatchTime() - begun, 2.0, 0.02);
  EXPECT_TRUE(manager()->dicePointItems()[static_cast<size_t>(face - 1)]->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return Player(2)->IsWalking(); }, 5));
  EXPECT_NEAR(MatchTime() - begun, 3.0, 0.04);
}

TEST_F(RealtyTurns, TheDieRevealsToATapOnItOnlyWhenItsHumanSeatMayRoll) {
  StartFrom(1, PlayerCountType::TwoPlayer, 2);
  ASSERT_TRUE(WaitForRoll(1));
  // A tap beside the die, and taps while paused or while the die choice is open, change nothing.
  engine::Input::Get().FeedTap(manager()->DiceScreenPoint() + engine::Vector2(200, 0));
  eng.StepFrames(2);
  EXPECT_TRUE(manager()->IsWaitingForRoll());
  gaming->PauseGame();
  eng.StepFrames(1);
  TapDie();
  EXPECT_TRUE(manager()->IsWaitingForRoll());
  gaming->ResumeGame();
  eng.StepFrames(1);
  ASSERT_TRUE(Click(kView, "Prop1/DiceBtn"));
  ASSERT_TRUE(services().HasUIForm(kDiceSelect));
  TapDie();
  EXPECT_TRUE(manager()->diceAnim()->activeSelf());
  ASSERT_TRUE(Click(kDiceSelect, "CloseBtn"));
  EXPECT_EQ(Player(1)->GetPropCount(RealtyPropType::Dice), 1);  // closing uses no die
  // The tap on the die reveals it; a second tap after the reveal does nothing more.
  TapDie();
  EXPECT_FALSE(manager()->IsWaitingForRoll());
  int face = manager()->DicePoints();
  TapDie();
  EXPECT_EQ(manager()->DicePoints(), face);
  EXPECT_TRUE(StepUntil([&] { return Player(1)->IsWalking(); }, 2));
  // On a computer's turn the human seats' taps do nothing.
  ASSERT_TRUE(WaitForRoll(4));
  TapDie();
  manager()->OnPlayerTouchDown(1);
  EXPECT_TRUE(manager()->IsWaitingForRoll());
}

TEST_F(RealtyTurns, ADiceChoiceSetsTheRollUsesTheDieAndShowsTheFace) {
  StartFrom(2, PlayerCountType::FourPlayer, 0);
  ASSERT_TRUE(WaitForRoll(2));
  ASSERT_TRUE(Click(kView, "Prop2/DiceBtn"));
  auto* choice = Form<engine::UIFormLogic>(kDiceSelect);
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(TurnedOver(choice->transform()->Find("Dice5")));  // seat 2 sits across the table
  ASSERT_TRUE(Click(kDiceSelect, "Dice5"));
  EXPECT_FALSE(services().HasUIForm(kDiceSelect));
  EXPECT_EQ(manager()->DicePoints(), 5);
  EXPECT_EQ(Player(2)->GetPropCount(RealtyPropType::Dice), 0);
  EXPECT_TRUE(manager()->dicePointItems()[4]->activeSelf());
  EXPECT_TRUE(manager()->IsSelecteDicePoint());  // the chosen face holds taps back while it shows
  TapDie();
  EXPECT_EQ(manager()->DicePoints(), 5);
  RealtyMapPlotItem* from = Player(2)->CurrentPlotItem();
  ASSERT_TRUE(StepUntil([&] { return Player(2)->IsWalking(); }, 2));
  ASSERT_TRUE(StepUntil([&] { return !Player(2)->IsWalking(); }, 10));
  const auto& ring = manager()->mapPlotItems();
  size_t start = static_cast<size_t>(std::find(ring.begin(), ring.end(), from) - ring.begin());
  EXPECT_EQ(Player(2)->CurrentPlotItem(), ring[(start + 5) % ring.size()]);
}

}  // namespace
}  // namespace Vorn::Main

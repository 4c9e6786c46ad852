// The MenoryCards match through its own input: turns, pairs, the deal, the end, the ignored taps
// and seat 1's streak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <map>
#include <set>

#include "MenoryCardsFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/table/MenoryCards/MenoryCardsUIItem.h"
#include "games/table/MenoryCards/MenoryCardsView.h"
#include "match/events/GamePauseEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "shell/SoundID.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {
namespace {

using MenoryCardsMatch = MenoryCardsFixture;

TEST_F(MenoryCardsMatch, TwoPeopleTakeTurnsAfterEveryMissAndAPairKeepsTheTurn) {
  Start(PlayerCountType::TwoPlayer);
  const int first = Turn();
  ASSERT_TRUE(first == 1 || first == 2);  // the dice's pick among the people
  PlayPair(false);
  EXPECT_EQ(Turn(), 3 - first);
  PlayPair(false);
  EXPECT_EQ(Turn(), first);
  const size_t cards = Cards().size();
  PlayPair(true);
  EXPECT_EQ(Turn(), first);  // the pair keeps the turn
  EXPECT_EQ(Cards().size(), cards - 2);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), static_cast<int>(SoundID::Goal)), 1);
}

TEST_F(MenoryCardsMatch, WithThreeComputersThePersonStartsAndTurnsGoRoundTheTable) {
  Start(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  EXPECT_EQ(Turn(), 1);
  PlayPair(false);
  std::vector<int> order{1};
  while (order.size() < 5 && manager()->IsGaming()) {
    const int seat = Turn();
    if (seat != order.back()) order.push_back(seat);
    if (seat == 1) break;
    eng.Step();
  }
  ASSERT_GE(order.size(), 2u);
  // Seats move on by one (a computer that takes a pair keeps its turn, which the loop skips).
  for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 1] % 4 + 1);
}

TEST_F(MenoryCardsMatch, TheDealPlacesEveryDeckAndPairsShareAPictureOneMirrored) {
  struct Case {
    GameAIType level;
    int computers;
    int pairs;
  };
  for (const Case& c : {Case{GameAIType::Easy, 1, 7}, Case{GameAIType::Medium, 1, 11}, Case{GameAIType::Hard, 1, 15},
                        Case{GameAIType::Easy, 0, 15}}) {
    SCOPED_TRACE(static_cast<int>(c.level) * 10 + c.computers);
    Start(c.computers == 0 ? PlayerCountType::TwoPlayer : PlayerCountType::OnePlayer, c.level, c.computers);
    ASSERT_EQ(static_cast<int>(Cards().size()), 2 * c.pairs);
    std::map<int, int> mirrored, count;
    std::set<std::pair<int, int>> spots;
    for (const MenoryCardsItemEntity* card : Cards()) {
      ++count[card->CardIndex()];
      mirrored[card->CardIndex()] += card->IsFlip();
      engine::Vector3 p = card->Tf()->position();
      spots.insert({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.z * 100))});
      EXPECT_LE(std::fabs(p.z), 5.41f);
    }
    EXPECT_EQ(static_cast<int>(spots.size()), 2 * c.pairs);  // every card on a place of its own
    for (const auto& [picture, n] : count) {
      EXPECT_EQ(n, 2);
      EXPECT_EQ(mirrored[picture], 1);
    }
    // The smaller decks close in on the middle: 7 pairs lie in rows 2 to 7 (|z| <= 3.0), 11 in
    // rows 1 to 8 (|z| <= 4.2).
    float reach = 0;
    for (const MenoryCardsItemEntity* card : Cards()) reach = std::max(reach, std::fabs(card->Tf()->position().z));
    EXPECT_NEAR(reach, c.pairs == 7 ? 3.0f : c.pairs == 11 ? 4.2f : 5.4f, 0.01f);
    gaming->ExitGame();
    eng.StepFrames(2);
  }
}

TEST_F(MenoryCardsMatch, ACardSeenOnceStaysSeenAfterItTurnsBack) {
  Start(PlayerCountType::TwoPlayer);
  MenoryCardsItemEntity* first = Cards().front();
  MenoryCardsItemEntity* other = Other(first);
  TapCard(first);
  TapCard(other);
  eng.StepSeconds(0.4);
  EXPECT_TRUE(first->CardIsOpen());
  eng.StepSeconds(2);
  EXPECT_FALSE(first->CardIsOpen());
  EXPECT_TRUE(first->Tappable());
  EXPECT_EQ(first->CardType(), 1);
  EXPECT_EQ(other->CardType(), 1);
}

TEST_F(MenoryCardsMatch, TheLastPairScoresBeforeTheRankingAndTheRowsRankByPairs) {
  Start(PlayerCountType::TwoPlayer);
  const int first = Turn();
  // The first seat takes every pair but two and misses; the other seat takes the last two.
  while (Cards().size() > 4) PlayPair(true);
  PlayPair(false);
  ASSERT_EQ(Turn(), 3 - first);
  PlayPair(true);
  PlayPair(true);
  ASSERT_FALSE(manager()->IsGaming());
  const std::vector<GameResultData>& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].playerIndex, first);
  EXPECT_EQ(rows[0].playerScore, 13);
  EXPECT_EQ(rows[1].playerScore, 2);  // the last pair counted before the ranking
  EXPECT_TRUE(rows[0].isWin);
  EXPECT_FALSE(rows[1].isWin);
  EXPECT_EQ(rows[1].rankid, 2);
  EXPECT_EQ(rows[1].aiType, GameAIType::NotAI);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(FormOpen(static_cast<int>(UIFormId::MenoryCardsView)));
}

TEST_F(MenoryCardsMatch, ATakenPairFliesToTheScoringSeatsSideInOneSecond) {
  EXPECT_EQ(MenoryCardsItemEntity::SidePoint(3, 4), engine::Vector3(-4, 0, 7));
  EXPECT_TRUE(MenoryCardsItemEntity::SideTurns(3, 4));
  EXPECT_EQ(MenoryCardsItemEntity::SidePoint(2, 2), engine::Vector3(-4, 0, 7));
  EXPECT_FALSE(MenoryCardsItemEntity::SideTurns(1, 4));
  Start(PlayerCountType::TwoPlayer);
  const int seat = Turn();
  MenoryCardsItemEntity* first = Cards().front();
  MenoryCardsItemEntity* second = Partner(first);
  TapCard(first);
  TapCard(second);
  eng.StepSeconds(0.35 + 0.9);  // turned up, then nearly flown
  EXPECT_EQ(Cards().size(), 30u);
  eng.StepSeconds(0.2);
  EXPECT_EQ(Cards().size(), 28u);
  EXPECT_EQ(manager()->Players()[static_cast<size_t>(seat - 1)].score, 1);
}

TEST_F(MenoryCardsMatch, TapsOutOfTurnPausedBeforeTheStartOrOnNothingDoNothing) {
  EnterMatch(GameID::MemoryCards, PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  eng.StepSeconds(1);
  ASSERT_NE(manager(), nullptr);
  TapCard(Cards().front());  // before the start
  eng.StepSeconds(2.5);
  ASSERT_TRUE(manager()->IsGaming());
  EXPECT_FALSE(Cards().front()->CardIsOpen());
  engine::Input::Get().FeedTap({5, 5});  // on nothing
  eng.StepFrames(2);
  events->FireNow(this, GamePauseEventArgs::Create(true));
  TapCard(Cards().front());  // paused
  eng.StepSeconds(0.5);
  EXPECT_FALSE(Cards().front()->CardIsOpen());
  events->FireNow(this, GamePauseEventArgs::Create(false));
  PlayPair(false);
  ASSERT_EQ(Turn(), 2);
  MenoryCardsItemEntity* untouched = nullptr;
  for (MenoryCardsItemEntity* c : Cards())
    if (c->CardType() == 0) untouched = c;
  TapCard(untouched);  // the computer's turn
  eng.StepSeconds(0.5);
  EXPECT_EQ(untouched->CardType(), 0);
}

TEST_F(MenoryCardsMatch, SeatOnesStreakCountsItsTurnStepsAndFallsOnAMiss) {
  Start(PlayerCountType::TwoPlayer);
  if (Turn() != 1) PlayPair(false);  // the turn passes to seat 1: one step
  const bool firstTurn = manager()->ComboNum() == 0;
  for (int i = 0; i < 3; ++i) PlayPair(true);
  EXPECT_EQ(manager()->ComboNum(), firstTurn ? 3 : 4);
  PlayPair(false);
  EXPECT_EQ(manager()->ComboNum(), 0);
  PlayPair(false);  // seat 2 misses: back to seat 1
  EXPECT_EQ(manager()->ComboNum(), 1);
}

TEST_F(MenoryCardsMatch, TheScoreFormShowsEachSeatsPairsInItsCornerAndZeroAfterARestart) {
  Start(PlayerCountType::ThreePlayer);
  auto* view = Form<MenoryCardsView>(static_cast<int>(UIFormId::MenoryCardsView));
  ASSERT_NE(view, nullptr);
  for (int seat = 1; seat <= 3; ++seat) ASSERT_NE(view->Item(seat), nullptr);
  EXPECT_FALSE(view->Item(4)->gameObject()->activeSelf());
  while (Turn() != 3) PlayPair(false);
  PlayPair(true);
  EXPECT_EQ(view->Item(3)->_scoreText->text(), "1");
  // Clockwise corners: seat 3 top left (turned), seat 1 bottom right.
  EXPECT_EQ(view->Item(3)->RectTransform()->anchorMin(), engine::Vector2(0, 1));
  EXPECT_EQ(view->Item(1)->RectTransform()->anchorMin(), engine::Vector2(1, 0));
  gaming->RestartGame();
  eng.StepSeconds(4);
  view = Form<MenoryCardsView>(static_cast<int>(UIFormId::MenoryCardsView));
  ASSERT_NE(view, nullptr);
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(view->Item(seat)->_scoreText->text(), "0");
}

// Seat 1 takes every pair on its first turn: a streak of one step per pair but the last. Reports only when seat
// 1 ranks first; achievements 13 and 14 only with one person, 58 only at Extra.
TEST_F(MenoryCardsMatch, SeatOneWinningReportsItsStreakAndPairsToTheProgression) {
  struct Case {
    PlayerCountType mode;
    GameAIType level;
    int computers, pairs;
    IMatchProgression::UpdateList achievements, tasks;
  };
  const Case cases[] = {
      {PlayerCountType::OnePlayer, GameAIType::Easy, 1, 7, {{13, 1}}, {{31, 1}, {34, 1}}},
      {PlayerCountType::OnePlayer,
       GameAIType::Extra,
       1,
       15,
       {{13, 1}, {14, 1}, {58, 1}},
       {{31, 1}, {32, 1}, {34, 1}, {35, 1}}},
      {PlayerCountType::TwoPlayer, GameAIType::Easy, 0, 15, {}, {{31, 1}, {32, 1}, {34, 1}, {35, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs * 10 + static_cast<int>(c.level));
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    progression.achievementLimits = {{13, 5}, {14, 8}};
    progression.dailyTaskLimits = {{31, 5}, {32, 8}, {33, 99}, {34, 7}, {35, 8}, {36, 99}};
    Start(c.mode, c.level, c.computers);
    const bool handedOver = Turn() != 1;  // the dice chose seat 2: it misses once
    if (handedOver) PlayPair(false);
    for (int i = 0; i < c.pairs; ++i) PlayPair(true);
    ASSERT_FALSE(manager()->IsGaming());
    EXPECT_EQ(manager()->ComboNum(), c.pairs - 1 + (handedOver ? 1 : 0));  // the last pair ends the match, no step
    const std::vector<IMatchProgression::UpdateList> noneOrOne =
        c.achievements.empty() ? std::vector<IMatchProgression::UpdateList>{}
                               : std::vector<IMatchProgression::UpdateList>{c.achievements};
    EXPECT_EQ(progression.achievementUpdates, noneOrOne);
    EXPECT_EQ(progression.dailyTaskUpdates, (std::vector<IMatchProgression::UpdateList>{c.tasks}));
    gaming->ExitGame();
    eng.StepFrames(2);
  }
}

}  // namespace
}  // namespace Vorn::Main

// The computer seat's picks from its memory of seen cards, and when it picks.
#include <gtest/gtest.h>

#include <vector>

#include "MenoryCardsFixture.h"
#include "games/table/MenoryCards/MenoryCardsAI.h"
#include "games/table/MenoryCards/MenoryCardsItemEntityData.h"

namespace Vorn::Main {
namespace {

// Drives the computer seat's card choice directly: a test marks cards as seen, passes a short list
// and weights to the static ClickItem, then reads the result from the shared static selectItem.
// Because that list is shared, each result is checked before the next call. The last test instead
// lets a real turn run and checks its timing.
class MenoryCardsComputer : public MenoryCardsFixture {
 protected:
  void SetUp() override {
    MenoryCardsFixture::SetUp();
    Start(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  }
  // Sets the mark a card carries once it has been turned up, without spending a turn. The card's
  // data must be a MenoryCardsItemEntityData, since the cast result is used unchecked.
  static void Seen(MenoryCardsItemEntity* card) {
    dynamic_cast<MenoryCardsItemEntityData*>(card->EntityData())->cardType = 1;
  }
  static MenoryCardsAIData Weights(engine::Vector3 first, engine::Vector3 second, engine::Vector3 third = {0, 0, 0}) {
    MenoryCardsAIData data;
    data.firstRandom = first;
    data.secondRandom = second;
    data.thirdRandom = third;
    return data;
  }
};

TEST_F(MenoryCardsComputer, AKnownPairIsTakenWholeWhenItsWeightIsFull) {
  MenoryCardsItemEntity* a = Cards().front();
  MenoryCardsItemEntity* b = Partner(a);
  MenoryCardsItemEntity* x = Other(a);
  for (MenoryCardsItemEntity* card : {a, b, x}) Seen(card);
  // Repeated because the choice involves a roll; a full weight must give the same pair all ten
  // times.
  for (int i = 0; i < 10; ++i) {
    MenoryCardsAI::ClickItem({x, a, b}, 1, Weights({0, 100, 0}, {0, 0, 0}));
    ASSERT_EQ(MenoryCardsAI::selectItem.size(), 2u);
    EXPECT_EQ(MenoryCardsAI::selectItem[0], a);  // the pair search finds (a, b), b the last seen
    EXPECT_EQ(MenoryCardsAI::selectItem[1], b);
    a->FlipCard();  // cancelled below: only the choice is looked at
    eng.StepSeconds(0.5);
    gaming->RestartGame();
    eng.StepSeconds(4);
    // The restart deals again, so the cards are looked up and marked afresh rather than reused
    // from the last round.
    a = Cards().front();
    b = Partner(a);
    x = Other(a);
    for (MenoryCardsItemEntity* card : {a, b, x}) Seen(card);
  }
}

TEST_F(MenoryCardsComputer, AnUnseenFirstCardWithASeenPartnerTakesThePartnerAtAFullWeight) {
  MenoryCardsItemEntity* seen = Cards().front();
  MenoryCardsItemEntity* unseen = Partner(seen);
  MenoryCardsItemEntity* x = Other(seen);
  Seen(seen);
  Seen(x);
  // With the first weights all zero the known pair is not taken whole, and the one unseen card in
  // the list leads.
  MenoryCardsAI::ClickItem({seen, unseen, x}, 1, Weights({0, 0, 0}, {100, 0, 0}));
  ASSERT_EQ(MenoryCardsAI::selectItem.size(), 2u);
  EXPECT_EQ(MenoryCardsAI::selectItem[0], unseen);
  EXPECT_EQ(MenoryCardsAI::selectItem[1], seen);
}

TEST_F(MenoryCardsComputer, WeightsUnderAHundredStillGiveASecondCard) {
  // The roll can miss all three weights; the turn then takes another face-down card.
  for (int i = 0; i < 20; ++i) {
    MenoryCardsItemEntity* seen = Cards().front();
    MenoryCardsItemEntity* unseen = Partner(seen);
    MenoryCardsItemEntity* x = Other(seen);
    Seen(seen);
    Seen(x);
    MenoryCardsAI::ClickItem({seen, unseen, x}, 1, Weights({0, 0, 0}, {0, 0, 0}));
    ASSERT_EQ(MenoryCardsAI::selectItem.size(), 2u);
    EXPECT_EQ(MenoryCardsAI::selectItem[0], unseen);
    // Either seen card may come second; only repeating the first pick is ruled out.
    EXPECT_NE(MenoryCardsAI::selectItem[1], unseen);
    gaming->RestartGame();
    eng.StepSeconds(4);
  }
}

TEST_F(MenoryCardsComputer, OnlySeenCardsAndAFailedRollTakeTwoRandomCards) {
  MenoryCardsItemEntity* a = Cards().front();
  MenoryCardsItemEntity* x = Other(a);
  Seen(a);
  Seen(x);
  MenoryCardsAI::ClickItem({a, x}, 1, Weights({0, 0, 0}, {0, 0, 0}));
  ASSERT_EQ(MenoryCardsAI::selectItem.size(), 2u);
  // Both cards are seen and do not match, so the order is left open and only their being different
  // counts.
  EXPECT_NE(MenoryCardsAI::selectItem[0], MenoryCardsAI::selectItem[1]);
}

TEST_F(MenoryCardsComputer, ItsFirstPickComesTwoSecondsIntoItsTurnAndTheSecondWhenTheFirstIsUp) {
  MenoryCardsItemEntity* first = Cards().front();
  TapCard(first);
  // A card of another picture makes a miss, which hands the turn to seat 2.
  TapCard(Other(first));
  ASSERT_TRUE(UntilTurnOf(2));
  auto open = [&] {
    int n = 0;
    for (const MenoryCardsItemEntity* c : Cards()) n += !c->Tappable();
    return n;
  };
  // Times run from the start of seat 2's turn: none open at 1.8 s, one at 2.1 s, both at 2.45 s.
  eng.StepSeconds(1.8);
  EXPECT_EQ(open(), 0);
  eng.StepSeconds(0.3);
  EXPECT_EQ(open(), 1);
  eng.StepSeconds(0.35);
  EXPECT_EQ(open(), 2);
}

}  // namespace
}  // namespace Vorn::Main

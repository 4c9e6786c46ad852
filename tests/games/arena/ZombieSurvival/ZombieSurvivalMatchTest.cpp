// The ZombieSurvival match: hearts, revive and giving up, waves, the ranking, the reports and the
// forms.
#include <algorithm>
#include <string>

#include "ZombieSurvivalFixture.h"
#include "engine/ui/Text.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalItem.h"
#include "match/MatchFormId.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {
namespace {

// Adds the way to the revive form: a match starts with three hearts, so after SpendHearts the next
// death is the first one without a heart left.
class ZombieSurvivalMatchTest : public ZombieSurvivalFixture {
 protected:
  // Three deaths with hearts left, each avatar back and unshielded afterwards.
  void SpendHearts(int seat = 1) {
    // Each of these deaths also starts the next wave, so a match that was in wave 1 is in wave 4
    // afterwards. Zombies that appear during a recovery are parked before the next death, and
    // recovering waits for the shield to go, so that the next hit counts.
    for (int death = 0; death < 3; ++death) {
      ParkAll();
      Die(seat);
      Recover();
    }
  }
  int Opened(int formId) const { return FormOpen(formId) ? 1 : 0; }
};

TEST_F(ZombieSurvivalMatchTest, HeartsThenTheReviveFormWhoseReviveResumesBeforeTheAdAnswers) {
  StartMatch(PlayerCountType::OnePlayer);
  Frames(2);
  EXPECT_EQ(manager()->hearts(), 3);
  EXPECT_EQ(View()->heartsShown(), 3);
  SpendHearts();
  EXPECT_EQ(manager()->hearts(), 0);
  EXPECT_FALSE(FormOpen(kRevive));
  ParkAll();
  // The fourth death takes the count from 0 to -1. The manager keeps counting below zero, while
  // the HUD goes on showing 0.
  Die(1);
  EXPECT_EQ(manager()->hearts(), -1);
  Frames(1);
  EXPECT_TRUE(FormOpen(kRevive));
  EXPECT_TRUE(Paused()) << "the revive form holds the match";
  EXPECT_EQ(View()->heartsShown(), 0);
  EXPECT_TRUE(manager()->IsGaming());
  const size_t onField = manager()->zombies().size();

  Form<ZombieSurvivalReviveView>(kRevive)->OnReviveButtonClick();
  EXPECT_FALSE(FormOpen(kRevive));
  EXPECT_FALSE(Paused()) << "resumed before the ad answers";
  // The fixture's ad service records each request as its place and type joined by a space, and
  // keeps the callback until Answer is called.
  ASSERT_EQ(adRequests, (std::vector<std::string>{"rv_001 4"}));
  EXPECT_EQ(manager()->zombies().size(), onField) << "no reward yet: the zombies stay";
  Answer(MatchServices::CALL_SUCCESS);
  // The reward comes with the answer and not with the click: one revive is used up and the field
  // is cleared.
  EXPECT_EQ(manager()->reviveCount(), ZombieSurvivalManager::unlimitedRevives - 1);
  EXPECT_TRUE(manager()->zombies().empty());
  EXPECT_EQ(manager()->hearts(), -1) << "the hearts are not restored";
  EXPECT_TRUE(std::count(analytics.calls.begin(), analytics.calls.end(), "total_rewardad_count 1") == 1);

  // The avatar returns by itself; the next death asks again.
  Recover();
  EXPECT_FALSE(Avatar(1)->isDead());
  ParkAll();
  Die(1);
  Frames(1);
  EXPECT_TRUE(FormOpen(kRevive));
  // Dying again after a revive lowers the count further, from -1 to -2, and the form opens for any
  // death below zero, not only for the first.
  EXPECT_EQ(manager()->hearts(), -2);
  EXPECT_TRUE(manager()->IsGaming());
}

TEST_F(ZombieSurvivalMatchTest, GivingUpGivesOneWinningRowAndTheBannerOnlyInTheLastWave) {
  // Three spent deaths lead to wave 4 in both passes. That is an earlier wave of the fixture's six
  // rows, but the last of the four rows set in the second pass.
  for (int lastWave : {0, 1}) {
    SCOPED_TRACE(lastWave ? "in the last wave" : "in an earlier wave");
    if (lastWave) {
      SetWaves({Wave(1, 2, 10, 100), Wave(2, 2, 10, 100), Wave(3, 2, 10, 100), Wave(4, 2, 10, 100)});
      // The second pass needs a fresh host; the new rows are kept, because Reopen leaves the
      // tables as they are.
      Reopen();
    }
    StartMatch(PlayerCountType::OnePlayer);
    Frames(2);
    SpendHearts();
    ParkAll();
    Die(1);
    Frames(1);
    ASSERT_TRUE(FormOpen(kRevive));
    Form<ZombieSurvivalReviveView>(kRevive)->OnCloseButtonClick();
    EXPECT_FALSE(manager()->IsGaming());
    EXPECT_FALSE(Paused());
    const auto& rows = manager()->GetGameResults();
    ASSERT_EQ(rows.size(), 1u);
    // Giving up still yields a winning row in either wave; only the banner depends on how far the
    // players came.
    EXPECT_EQ(rows[0].rankid, 1);
    EXPECT_TRUE(rows[0].isWin);
    EXPECT_EQ(rows[0].playerIndex, 1);
    Frames(2);
    EXPECT_EQ(FormOpen(MatchFormId::GameWinView), lastWave == 1);
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(ZombieSurvivalMatchTest, AnAdAnswerAfterTheEndOrInTheNextMatchChangesNothing) {
  StartMatch(PlayerCountType::OnePlayer);
  Frames(2);
  SpendHearts();
  ParkAll();
  Die(1);
  Frames(1);
  Form<ZombieSurvivalReviveView>(kRevive)->OnReviveButtonClick();
  ASSERT_TRUE(pendingAd != nullptr);
  // Taken out of the fixture so that the test can deliver it later, after the match has ended.
  MatchServices::AdCallback late = std::move(pendingAd);
  // The players die again and give up before the first answer comes.
  Recover();
  ParkAll();
  Die(1);
  Frames(1);
  Form<ZombieSurvivalReviveView>(kRevive)->OnCloseButtonClick();
  Frames(1);
  ASSERT_EQ(ends, 1);
  // Read after the end, so that the late answer is measured against the final count: it must
  // neither use a revive nor end the match a second time.
  const int revives = manager()->reviveCount();
  late({4, MatchServices::CALL_SUCCESS});
  Step(3);
  EXPECT_EQ(ends, 1) << "no second end";
  EXPECT_EQ(manager()->GetGameResults().size(), 1u);
  EXPECT_EQ(manager()->reviveCount(), revives);
  manager()->GameEnd(0);
  EXPECT_EQ(ends, 1) << "GameEnd runs once a match";
  // An answer asked for in the last match reaches the next one: it does nothing there.
  manager()->ShowRevivePlayerAD();
  MatchServices::AdCallback stale = std::move(pendingAd);
  // The restart keeps the same manager, so the old callback still finds a live match. It must
  // notice that its own match is over.
  gaming->GameRestart();
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }, 5));
  ShowWave();
  const size_t onField = manager()->zombies().size();
  ASSERT_GT(onField, 0u);
  stale({4, MatchServices::CALL_SUCCESS});
  // A granted reward would have emptied the field and lowered the revives by one, so these two
  // checks cover both of its effects.
  EXPECT_EQ(manager()->zombies().size(), onField);
  EXPECT_EQ(manager()->reviveCount(), ZombieSurvivalManager::unlimitedRevives);
}

TEST_F(ZombieSurvivalMatchTest, AnAdThatGrantsNoRewardLeavesTheFieldAsItWas) {
  StartMatch(PlayerCountType::OnePlayer);
  Frames(2);
  SpendHearts();
  ShowWave();
  ParkAll();
  Die(1);
  Frames(1);
  const size_t onField = manager()->zombies().size();
  ASSERT_GT(onField, 0u);
  // A reward needs both the success status and ad type 4. The first pair has the right type with
  // another status, the second has the success status with type 3.
  for (auto [type, status] :
       {std::pair{4, MatchServices::CALL_SUCCESS + 1}, std::pair{3, MatchServices::CALL_SUCCESS}}) {
    // The form is open already on the first pass. The click closes it even without a reward, so
    // the second pass needs another death to bring it back.
    if (!FormOpen(kRevive)) {
      Recover();
      ParkAll();
      Die(1);
      Frames(1);
    }
    Form<ZombieSurvivalReviveView>(kRevive)->OnReviveButtonClick();
    Answer(status, type);
    EXPECT_EQ(manager()->reviveCount(), ZombieSurvivalManager::unlimitedRevives);
    EXPECT_FALSE(manager()->zombies().empty());
  }
}

TEST_F(ZombieSurvivalMatchTest, NRowsEndWithWaveNPlusOneAndTheLastKillCounted) {
  // Two rows, so the match is over when the wave number reaches 3, one past the last row.
  SetWaves({Wave(1, 2, 10, 100), Wave(2, 1, 10, 100)});
  StartMatch(PlayerCountType::TwoPlayer);
  Frames(1);
  EXPECT_EQ(manager()->curWave(), 1);
  EXPECT_EQ(manager()->maxWaveCount(), 2);
  ShowWave();
  ParkAll();
  // Both zombies of wave 1 fall to seat 1, and the last of them starts wave 2 within the same
  // call, without a frame in between.
  KillAll(1);
  EXPECT_EQ(manager()->curWave(), 2);
  ShowWave();
  ParkAll();
  ASSERT_EQ(manager()->zombies().size(), 1u);
  // The last kill clears the last wave: it is in the rows.
  Kill(manager()->zombies()[0], 2);
  EXPECT_EQ(manager()->curWave(), 3);
  EXPECT_FALSE(manager()->IsGaming());
  const auto& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].playerIndex, 1);
  // Seat 1 has its two kills from wave 1. Seat 2 has the single kill that ended the match, so a
  // score read before that kill was counted would show 0.
  EXPECT_EQ(rows[0].playerScore, 2);
  EXPECT_EQ(rows[1].playerIndex, 2);
  EXPECT_EQ(rows[1].playerScore, 1);
  EXPECT_TRUE(rows[0].isWin && rows[1].isWin);
  Frames(2);
  EXPECT_TRUE(FormOpen(MatchFormId::GameWinView));
}

TEST_F(ZombieSurvivalMatchTest, EqualKillsRankInSeatOrder) {
  SetWaves({Wave(1, 4, 10, 100)});
  StartMatch(PlayerCountType::FourPlayer);
  ShowWave();
  ParkAll();
  // A copy, because the manager's own list changes as zombies die.
  std::vector<ZombieSurvivalZombieEntity*> zombies = manager()->zombies();
  ASSERT_EQ(zombies.size(), 4u);
  for (int i = 0; i < 4; ++i) Kill(zombies[static_cast<size_t>(i)], 4 - i / 2 * 2);  // seats 4, 4, 2, 2
  const auto& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 4u);
  // Seats 2 and 4 have two kills each and seats 1 and 3 none. Seat 4 killed first but comes
  // second, so ties follow the seat and not the time.
  const int order[] = {2, 4, 1, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[static_cast<size_t>(i)].playerIndex, order[i]);
    EXPECT_EQ(rows[static_cast<size_t>(i)].rankid, i + 1);
  }
}

TEST_F(ZombieSurvivalMatchTest, ADeathWithHeartsLeftClearsTheFieldAndStartsTheNextWaveAtOnce) {
  StartMatch(PlayerCountType::OnePlayer);
  Frames(2);
  ShowWave();
  ParkAll();
  ASSERT_EQ(manager()->curWave(), 1);
  ASSERT_FALSE(manager()->zombies().empty());
  Die(1);
  // No frame has passed since the death: the field is cleared and the next wave set up inside the
  // hit itself.
  EXPECT_EQ(manager()->curWave(), 2);
  EXPECT_TRUE(manager()->zombies().empty());
  EXPECT_EQ(manager()->waitingZombies(), 3u);
  // The new wave has its full 100 seconds and none of the old wave's remaining time.
  EXPECT_NEAR(manager()->waveTime(), 100, 0.01);
  EXPECT_NE(std::find_if(analytics.calls.begin(), analytics.calls.end(),
                         [](const std::string& c) { return c == "zombie_die 15 1 0_ 0_ 0_"; }),
            analytics.calls.end());
}

TEST_F(ZombieSurvivalMatchTest, AFieldClearedBeforeTheRestAppearedStartsTheNextWaveAndTheRestNeverCome) {
  // Thirty zombies do not all appear at once, so the first frame with one on the field still has
  // others waiting.
  SetWaves({Wave(1, 30, 10, 100), Wave(2, 1, 10, 100), Wave(3, 1, 10, 100)});
  StartMatch(PlayerCountType::OnePlayer);
  ASSERT_TRUE(StepUntil([this] { return !manager()->zombies().empty(); }, 3));
  ASSERT_GT(manager()->waitingZombies(), 0u);
  ParkAll();
  KillAll();
  EXPECT_EQ(manager()->curWave(), 2);
  EXPECT_EQ(manager()->waitingZombies(), 1u) << "only wave 2's zombie waits";
  // Long enough for leftovers of wave 1 to have appeared beside wave 2's single zombie, had they
  // been kept.
  Step(3.2);
  EXPECT_EQ(manager()->zombies().size(), 1u);
}

TEST_F(ZombieSurvivalMatchTest, WaveTimesAndMissingOrUnusableRows) {
  // Time 0 ends on the next frame; a missing row (id 2 absent) brings nothing for 10 s; a row
  // with a negative count or time or a size of 0 is logged and brings nothing for 10 s as well.
  SetWaves({Wave(1, 1, 10, 0), Wave(3, -2, 10, 30), Wave(4, 2, 10, -5), Wave(5, 2, 10, 30, 0, 0), Wave(6, 1, 10, 30),
            Wave(7, 1, 10, 30)});
  StartMatch(PlayerCountType::OnePlayer);
  Frames(1);
  EXPECT_EQ(manager()->curWave(), 1);
  Frames(1);
  EXPECT_EQ(manager()->curWave(), 2) << "a time of 0 ends on the next frame";
  // 9.9 and then 0.2 seconds enclose the 10 seconds that a wave without a row lasts.
  Step(9.9);
  EXPECT_EQ(manager()->curWave(), 2);
  EXPECT_EQ(manager()->waitingZombies(), 0u);
  Step(0.2);
  EXPECT_EQ(manager()->curWave(), 3);
  for (int wave = 3; wave <= 5; ++wave) {
    SCOPED_TRACE(wave);
    EXPECT_EQ(manager()->curWave(), wave);
    EXPECT_EQ(manager()->waitingZombies(), 0u);
    // Slightly more than one empty wave. The surplus adds up over the three passes to a fraction
    // of a second, far too little to skip a wave.
    Step(10.05);
  }
  EXPECT_EQ(manager()->curWave(), 6);
  // Row 6 is usable again, so the unusable rows before it neither ended the match nor stopped the
  // waves.
  EXPECT_EQ(manager()->waitingZombies(), 1u);
  EXPECT_TRUE(manager()->IsGaming());
}

TEST_F(ZombieSurvivalMatchTest, ThreeHumansGiveZombiesTheirFactorOfHitPoints) {
  const std::pair<PlayerCountType, float> cases[] = {{PlayerCountType::OnePlayer, 1.0f},
                                                     {PlayerCountType::ThreePlayer, 2.4f}};
  for (auto [mode, factor] : cases) {
    SCOPED_TRACE(factor);
    Reopen();
    StartMatch(mode);
    ShowWave();
    ASSERT_FALSE(manager()->zombies().empty());
    EXPECT_FLOAT_EQ(manager()->zombieHpUp(), factor);
    // The rows give 10 hit points, so one player meets zombies of 10 and three players meet
    // zombies of 24.
    for (ZombieSurvivalZombieEntity* zombie : manager()->zombies()) EXPECT_FLOAT_EQ(zombie->MaxHP(), 10 * factor);
  }
}

TEST_F(ZombieSurvivalMatchTest, ReportsNothingWithoutKillsElseKillsWavesAndBlades) {
  progression.achievementLimits = {{34, 1}, {35, 0}, {36, 2}, {37, 5}};
  progression.dailyTaskLimits = {{85, 1}, {86, 2}, {87, 3}, {88, 0}, {89, 0}, {90, 1}};
  // Adds up every entry for an id, because a report may name the same id more than once, as with
  // one entry for each seat.
  auto counts = [](const IMatchProgression::UpdateList& list, int id) {
    int n = 0;
    for (const auto& [key, count] : list)
      if (key == id) n += count;
    return n;
  };
  {
    SCOPED_TRACE("no kill");
    StartMatch(PlayerCountType::TwoPlayer);
    Frames(2);
    // Ends the match directly, before anything has been killed.
    manager()->GameEnd(0);
    for (const auto& update : progression.achievementUpdates)
      for (int id : {34, 35, 36, 37}) EXPECT_EQ(counts(update, id), 0) << id;
  }
  {
    SCOPED_TRACE("three kills in wave 2");
    Reopen();
    // The limits are set again because Reopen tears the fixture down and sets it up anew.
    progression.achievementLimits = {{34, 1}, {35, 0}, {36, 2}, {37, 5}};
    progression.dailyTaskLimits = {{85, 1}, {86, 2}, {87, 3}, {88, 0}, {89, 0}, {90, 1}};
    StartMatch(PlayerCountType::TwoPlayer);
    ShowWave();
    ParkAll();
    KillAll(1);
    // The three kills cleared wave 1, so the match ends in wave 2, and the limits below are met or
    // missed by that number.
    ASSERT_EQ(manager()->curWave(), 2);
    manager()->GameEnd(0);
    const auto& a = progression.achievementUpdates.back();
    // Counts the kills themselves, three of them, while 36 is reported once because wave 2 reaches
    // its limit of 2.
    EXPECT_EQ(counts(a, 34), 3);
    EXPECT_EQ(counts(a, 35), 2) << "one per seat at blade level 0";
    EXPECT_EQ(counts(a, 36), 1);
    EXPECT_EQ(counts(a, 37), 0) << "wave 2 is below its limit";
    const auto& d = progression.dailyTaskUpdates.back();
    EXPECT_EQ(counts(d, 85), 1);
    EXPECT_EQ(counts(d, 86), 1);
    // The limit of 3 is missed although there were three kills, so it is the wave that counts
    // here. For 88 and 89 the limit of 0 is met by both seats, which gives 2.
    EXPECT_EQ(counts(d, 87), 0);
    EXPECT_EQ(counts(d, 88), 2);
    EXPECT_EQ(counts(d, 89), 2);
    EXPECT_EQ(counts(d, 90), 0);
  }
}

TEST_F(ZombieSurvivalMatchTest, TwoSeatsShowTheirBadgesInTheirCornersAndTheOthersHide) {
  StartMatch(PlayerCountType::TwoPlayer);
  const auto& items = View()->items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(items[0]->gameObject()->activeSelf());
  EXPECT_TRUE(items[1]->gameObject()->activeSelf());
  EXPECT_FALSE(items[2]->gameObject()->activeSelf());
  // All four badges exist in every match; those of absent seats are hidden and not removed, so the
  // list can be indexed by seat less one.
  EXPECT_FALSE(items[3]->gameObject()->activeSelf());
  auto* one = engine::RectTransform::Of(items[0]->gameObject());
  auto* two = engine::RectTransform::Of(items[1]->gameObject());
  EXPECT_EQ(one->anchorMin(), engine::Vector2(1, 0)) << "seat 1 bottom right";
  EXPECT_EQ(two->anchorMin(), engine::Vector2(0, 1)) << "seat 2 top left";
  EXPECT_EQ(items[0]->_scoreTxt->text(), "0");
  EXPECT_FALSE(items[0]->_objRoundWeapon->activeSelf());
  EXPECT_EQ(items[0]->_txtShootWeaponLevel->text(), "lv1");
}

TEST_F(ZombieSurvivalMatchTest, ABossDropFormWhoseAdCannotShowStaysOpenUntilClosed) {
  StartMatch(PlayerCountType::OnePlayer);
  Frames(1);
  // Opened directly, so the test needs no boss to be beaten first.
  services().OpenUIForm(kBossDrop);
  Frames(1);
  ASSERT_TRUE(FormOpen(kBossDrop));
  EXPECT_TRUE(Paused());
  // The fixture's ad check reads this flag when it is asked, so the change takes effect with the
  // click below.
  adCanShow = false;
  Form<ZombieSurvivalBossDropView>(kBossDrop)->OnRewardButtonClick();
  EXPECT_TRUE(FormOpen(kBossDrop));
  // The match stays held as long as the form is open; only closing it lets play go on.
  EXPECT_TRUE(Paused());
  Form<ZombieSurvivalBossDropView>(kBossDrop)->OnCloseButtonClick();
  EXPECT_FALSE(FormOpen(kBossDrop));
  EXPECT_FALSE(Paused());
}

TEST_F(ZombieSurvivalMatchTest, ABossRowShowsTheBossCaptionAndBringsNoBossForItsTime) {
  // Wave 1 is marked as a boss row by its fifth argument and lasts 20 seconds; the second row
  // keeps the match going after it.
  SetWaves({Wave(1, 1, 500, 20, 3), Wave(2, 1, 10, 100)});
  StartMatch(PlayerCountType::OnePlayer);
  Frames(1);
  const std::string boss = View()->waveText();
  EXPECT_FALSE(boss.empty());
  // The caption's wording is not checked, only that there is one and that it lacks the digit of
  // wave 1.
  EXPECT_EQ(boss.find('1'), std::string::npos) << boss;
  Step(3);
  EXPECT_TRUE(manager()->zombies().empty());
  // An empty field does not end a wave by itself: with no zombie to kill, wave 1 runs until its
  // time is up.
  EXPECT_EQ(manager()->curWave(), 1);
  // 3 and 17.1 seconds make 20.1, just past the row's 20.
  Step(17.1);
  EXPECT_EQ(manager()->curWave(), 2);
}

TEST_F(ZombieSurvivalMatchTest, ARestartPlaysAgainWithTheSameAvatarsAndFullHearts) {
  StartMatch(PlayerCountType::TwoPlayer);
  ShowWave();
  ParkAll();
  // Gives seat 2 a score, and the death below costs a heart and moves the match to wave 2, so that
  // each value reset by the restart had really changed.
  Kill(manager()->zombies()[0], 2);
  ZombieSurvivalPlayerEntity* two = Avatar(2);
  Die(1);
  manager()->GameEnd(0);
  gaming->GameRestart();
  // These checks come before any frame: the restart itself resets hearts, wave, scores and field,
  // and the wave stays 0 until play begins.
  EXPECT_EQ(manager()->hearts(), 3);
  EXPECT_EQ(manager()->curWave(), 0);
  EXPECT_EQ(Avatar(2), two);
  EXPECT_EQ(manager()->players().at(2).score, 0);
  EXPECT_TRUE(manager()->zombies().empty());
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming() && manager()->curWave() == 1; }, 6));
  EXPECT_EQ(View()->heartsShown(), 3);
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Plays RevolverDuel matches through the fixture and checks shooting, reloading, deaths, ranking
 * and the ways a match can end. Most tests start a match, step to a chosen match time, then tap a
 * seat or call OnHit on it directly, which makes deaths and scores exact. Results are read from
 * the manager as soon as the match has ended, while the event lists are compared after one more
 * frame. The last test leaves the fighting to the computers and checks only what must hold for any
 * outcome.
 */
#include <algorithm>
#include <vector>

#include "RevolverDuelFixture.h"
#include "engine/anim/SkeletonAnimator.h"
#include "games/aim/RevolverDuel/RevolverDuelAI.h"

namespace Vorn::Main {

namespace {

// Counts the recorded sounds with id 13, which these tests take as one per shot fired.
int Shots(const std::vector<int>& sounds) { return static_cast<int>(std::count(sounds.begin(), sounds.end(), 13)); }

}  // namespace

// The taps fall at 0.5, 0.7 and so on to 1.5 s. Each reverses the walking direction, with or
// without a bullet left, so odd taps give the negative speed and even taps restore it.
TEST_F(RevolverDuelFixture, FiveTapsEmptyTheCylinderASixthOnlyTurnsAndTheReloadRefillsIt) {
  StartMatch(PlayerCountType::FourPlayer);
  RevolverDuelPlayerEntity* cowboy = Player(1);
  ASSERT_NE(cowboy, nullptr);
  float speed = cowboy->curMoveSpeed();
  for (int i = 0; i < 6; ++i) {
    StepToMatchTime(0.5 + 0.2 * i);
    Tap(1);
    EXPECT_FLOAT_EQ(cowboy->curMoveSpeed(), i % 2 == 0 ? -speed : speed) << "tap " << i + 1;
  }
  eng.Step();
  EXPECT_EQ(countEvents, (std::vector<std::pair<int, int>>{{1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}));
  EXPECT_EQ(Shots(sounds), 5);  // the sixth tap fired nothing
  // The flag is false while the empty cylinder waits for its refill and true again once the
  // bullets are back.
  EXPECT_FALSE(manager()->GetBulletData(1)->isReolad);

  // The fifth shot at 0.5 + 0.8 = 1.3 s starts the three-second reload, which is due at 4.3 s. The
  // checks sit one frame before and two frames after. Had the sixth tap at 1.5 s restarted the
  // wait, the refill would come only at 4.5 s and the second check would fail.
  StepToMatchTime(0.5 + 0.8 + 3.0 - 1.0 / 60);
  EXPECT_EQ(manager()->GetBulletData(1)->bulletCount, 0);
  StepToMatchTime(0.5 + 0.8 + 3.0 + 2.0 / 60);
  EXPECT_EQ(countEvents.back(), (std::pair<int, int>{1, 5}));
  EXPECT_EQ(manager()->GetBulletData(1)->bulletCount, 5);
  EXPECT_TRUE(manager()->GetBulletData(1)->isReolad);
}

// The taps are 0.05 s apart, three frames, against 0.2 s in the test above. Two turns bring back
// the starting speed, while only one bullet is spent.
TEST_F(RevolverDuelFixture, TapsCloserThanTheShotSpacingFireOnceButTurnTwice) {
  StartMatch(PlayerCountType::FourPlayer);
  float speed = Player(2)->curMoveSpeed();
  StepToMatchTime(1.0);
  Tap(2);
  StepToMatchTime(1.05);
  Tap(2);
  eng.Step();
  EXPECT_FLOAT_EQ(Player(2)->curMoveSpeed(), speed);
  EXPECT_EQ(Shots(sounds), 1);
  EXPECT_EQ(countEvents, (std::vector<std::pair<int, int>>{{2, 4}}));
}

// Enters the match by hand because StartMatch returns only after the countdown, and the first tap
// has to land during it.
TEST_F(RevolverDuelFixture, TapsOutsideTheMatchOrOfDeadSeatsAreIgnored) {
  settings->SetInt("GameAINum1_FourPlayer", 0);
  auto data = std::make_shared<GamingData>();
  data->playerCountType = PlayerCountType::FourPlayer;
  gaming->SetCurGamingData(data);
  ASSERT_TRUE(gaming->EnterGame());
  eng.Step();
  float speed = Player(1)->curMoveSpeed();
  Tap(1);  // during the countdown
  EXPECT_FLOAT_EQ(Player(1)->curMoveSpeed(), speed);
  for (int i = 0; i < 200 && !manager()->IsGaming(); ++i) eng.Step();
  Player(3)->OnHit(1);
  // Read after the hit, so the comparison shows the effect of the tap alone and not of the death.
  float deadSpeed = Player(3)->curMoveSpeed();
  Tap(3);
  Tap(9);  // no such seat
  EXPECT_FLOAT_EQ(Player(3)->curMoveSpeed(), deadSpeed);
  // Gives any count event raised by the ignored taps a frame to arrive before the list is checked.
  eng.Step();
  EXPECT_TRUE(countEvents.empty());
}

TEST_F(RevolverDuelFixture, ACowboyWhoIsOutFallsAndStaysDown) {
  StartMatch(PlayerCountType::FourPlayer);
  StepToMatchTime(1.0);
  auto* figure = Player(2)->GetComponentInChildren<engine::SkeletonAnimator>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->FallAngle(), 0);
  Player(2)->OnHit(1);
  // Five seconds after the hit the figure must still lie at 90 degrees, which covers both the fall
  // and staying down. Three cowboys are still alive, so the match goes on meanwhile.
  StepToMatchTime(6.0);
  EXPECT_FLOAT_EQ(figure->FallAngle(), 90);
  EXPECT_EQ(Player(1)->GetComponentInChildren<engine::SkeletonAnimator>()->FallAngle(), 0);
}

TEST_F(RevolverDuelFixture, FourHumansAreRankedBySurvivalTimeAndTheSurvivorWins) {
  StartMatch(PlayerCountType::FourPlayer);
  StepToMatchTime(2.0);
  Player(2)->OnHit(1);
  StepToMatchTime(5.5);
  Player(3)->OnHit(1);
  EXPECT_TRUE(manager()->IsGaming());
  StepToMatchTime(7.25);
  Player(4)->OnHit(1);
  // The third death leaves one cowboy, and the match ends within the OnHit call itself, before
  // another frame runs.
  EXPECT_FALSE(manager()->IsGaming());
  eng.Step();

  struct Row {
    int seat, rank;
    bool win;
    int score;
    const char* name;
  };
  // Rows run in order of death with the survivor last, so ranks count down from 4 to 1. Scores are
  // survival times in milliseconds: a death at 5.5 s gives 5500, and the survivor gets 7250 plus
  // 1000.
  const std::vector<Row> expected{{2, 4, false, 2000, "Player2"},
                                  {3, 3, false, 5500, "Player3"},
                                  {4, 2, false, 7250, "Player4"},
                                  {1, 1, true, 8250, "Player1"}};
  ASSERT_EQ(manager()->GetGameResults().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const GameResultData& row = manager()->GetGameResults()[i];
    EXPECT_EQ(row.playerIndex, expected[i].seat) << i;
    EXPECT_EQ(row.rankid, expected[i].rank) << i;
    EXPECT_EQ(row.isWin, expected[i].win) << i;
    EXPECT_EQ(row.playerScore, expected[i].score) << i;
    EXPECT_EQ(row.scoreType, GameScoreType::Time) << i;
    EXPECT_EQ(row.playerName, expected[i].name) << i;
  }
  EXPECT_EQ(endTeams, std::vector<int>{1});
  // A hit after the end changes nothing.
  Player(1)->OnHit(2);
  EXPECT_FALSE(Player(1)->isDie);
}

// Seats 1 and 3 form team 1, seats 2 and 4 team 2. The match goes on until both members of one
// team are dead.
TEST_F(RevolverDuelFixture, TwoAgainstTwoRanksTheWinningTeamFirstDeadOrAlive) {
  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  StepToMatchTime(1.0);
  Player(1)->OnHit(2);  // team 1
  StepToMatchTime(2.0);
  Player(2)->OnHit(3);  // team 2
  StepToMatchTime(3.0);
  EXPECT_TRUE(manager()->IsGaming());
  Player(4)->OnHit(3);  // team 2 is out
  ASSERT_EQ(manager()->GetGameResults().size(), 4u);
  const auto& r = manager()->GetGameResults();
  EXPECT_EQ((std::vector<int>{r[0].playerIndex, r[1].playerIndex, r[2].playerIndex, r[3].playerIndex}),
            (std::vector<int>{1, 2, 4, 3}));
  // Ranks go by team, so seat 1 shares rank 1 and the win with seat 3 although it was the first to
  // die.
  EXPECT_EQ((std::vector<int>{r[0].rankid, r[1].rankid, r[2].rankid, r[3].rankid}), (std::vector<int>{1, 2, 2, 1}));
  EXPECT_TRUE(r[0].isWin);
  EXPECT_EQ(r[0].playerScore, 1000);
  // Seat 3 lived the full 3 s and gets the extra 1000 for surviving; seat 1 keeps just its 1000
  // for one second.
  EXPECT_EQ(r[3].playerScore, 1000 + 3000);
  eng.Step();
  EXPECT_EQ(endTeams, std::vector<int>{1});
}

// People who never hit each other would duel for ever: the match clock ends the match with no
// winner, the dead ranked by their deaths and the living after them (all first with teams).
TEST_F(RevolverDuelFixture, TheMatchClockEndsAnUndecidedMatchWithNoWinner) {
  struct Case {
    PlayerCountType mode;
    std::vector<int> seats, ranks;  // result rows in order
  };
  // Seat 3 dies and comes first in both cases. Without teams it ranks 4 and the living take 1 to 3
  // in seat order; with teams it ranks 2 and the living all share 1.
  const std::vector<Case> cases{{PlayerCountType::FourPlayer, {3, 1, 2, 4}, {4, 1, 2, 3}},
                                {PlayerCountType::TwoPlayerVsTwoPlayer, {3, 1, 2, 4}, {2, 1, 1, 1}}};
  for (const Case& c : cases) {
    // Both cases run on one fixture, so events left from the first would spoil the comparison in
    // the second.
    countEvents.clear();
    endTeams.clear();
    StartMatch(c.mode);
    const float clock = manager()->tuning().matchTime;
    StepToMatchTime(2.0);
    Player(3)->OnHit(2);
    StepToMatchTime(clock - 0.5);
    ASSERT_TRUE(manager()->IsGaming()) << ToString(c.mode);
    StepToMatchTime(clock + 0.1);
    ASSERT_FALSE(manager()->IsGaming()) << ToString(c.mode);
    const auto& rows = manager()->GetGameResults();
    ASSERT_EQ(rows.size(), c.seats.size()) << ToString(c.mode);
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].playerIndex, c.seats[i]) << ToString(c.mode) << " row " << i;
      EXPECT_EQ(rows[i].rankid, c.ranks[i]) << ToString(c.mode) << " row " << i;
      EXPECT_FALSE(rows[i].isWin) << ToString(c.mode) << " row " << i;
    }
    EXPECT_EQ(rows[0].playerScore, 2000);
    // The living score the whole clock in milliseconds plus 1000. The margin of 20 is a little
    // over one frame, about 16.7 ms, since the end falls on a frame.
    EXPECT_NEAR(rows[1].playerScore, 1000 + clock * 1000, 20);
    eng.Step();
    // A match without a winner still sends its end event, with team 0.
    EXPECT_EQ(endTeams, std::vector<int>{0}) << ToString(c.mode);
    gaming->ExitGame();
  }
}

TEST_F(RevolverDuelFixture, OneHumanAgainstThreeComputersEndsWhenTheHumanDies) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  ASSERT_EQ(manager()->playerCount(), 4);
  for (int seat = 2; seat <= 4; ++seat) {
    ASSERT_NE(Player(seat)->ai(), nullptr);
    EXPECT_EQ(Player(seat)->aiType, GameAIType::Easy);
  }
  EXPECT_EQ(Player(1)->ai(), nullptr);
  // Only six frames in, so the test counts on all three computers being alive when the human dies.
  StepToMatchTime(0.1);
  Player(1)->OnHit(2);
  EXPECT_FALSE(manager()->IsGaming());
  const auto& r = manager()->GetGameResults();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].playerIndex, 1);
  EXPECT_EQ(r[0].rankid, 4);
  // The living computers rank 1 to 3 in seat order, which makes seat 2 the winner. Bot names count
  // computers, not seats: seat 2 is EasyBot1.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(r[static_cast<size_t>(i)].playerIndex, i + 1);
    EXPECT_EQ(r[static_cast<size_t>(i)].rankid, i);
    EXPECT_EQ(r[static_cast<size_t>(i)].isWin, i == 1);
    EXPECT_EQ(r[static_cast<size_t>(i)].playerName, "EasyBot" + std::to_string(i));
  }
  eng.Step();
  EXPECT_EQ(endTeams, std::vector<int>{2});
}

TEST_F(RevolverDuelFixture, ComputerCowboysShootAndDieUntilTheMatchEnds) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  // Stops after 7200 frames, two minutes at 60 a second, so a match that never ends fails the next
  // check.
  for (int i = 0; i < 120 * 60 && manager()->IsGaming(); ++i) eng.Step();
  ASSERT_FALSE(manager()->IsGaming());
  EXPECT_GT(Shots(sounds), 3);
  const auto& r = manager()->GetGameResults();
  ASSERT_EQ(r.size(), 4u);
  std::vector<int> ranks;
  for (const auto& row : r) ranks.push_back(row.rankid);
  // Rows need not come in rank order, so the ranks are sorted to check that each from 1 to 4 is
  // given once.
  std::sort(ranks.begin(), ranks.end());
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const GameResultData& x) { return x.isWin; }), 1);
}

}  // namespace Vorn::Main

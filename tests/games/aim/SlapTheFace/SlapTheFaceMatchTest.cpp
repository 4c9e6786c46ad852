// The match rules through seats' taps: the ring, the spacing of slaps, damage and knock-outs,
// survival results, swelling, the restart and the progress a win reports.
#include <string>
#include <vector>

#include "SlapTheFaceFixture.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/aim/SlapTheFace/SlapTheFaceAI.h"
#include "match/MenuFormId.h"
#include "match/controller/TouchControllerItem.h"
#include "match/controller/TouchControllerView.h"

namespace Vorn::Main {

namespace {

using UpdateList = IMatchProgression::UpdateList;

// The member pointer picks one column of the results. Row order is kept, so a comparison checks
// the order of the rows as well as their values.
std::vector<int> Seats(const std::vector<GameResultData>& rows, int GameResultData::*field) {
  std::vector<int> values;
  for (const GameResultData& row : rows) values.push_back(row.*field);
  return values;
}

}  // namespace

class SlapTheFaceMatch : public SlapTheFaceFixture {
 protected:
  // The slapper's forward on the table, compared with the way to `seat`.
  void ExpectFacing(int slapper, int seat) {
    // Turning +z by the slapper's rotation gives a unit vector, so the way to the seat is divided
    // by its length before the two are compared. The two seats must differ, or that length would
    // be zero.
    engine::Vector3 forward = engine::Quat::Rotate(Player(slapper)->transform()->rotation(), {0, 0, 1});
    engine::Vector3 way = SeatPosition(seat) - SeatPosition(slapper);
    float length = std::sqrt(way.x * way.x + way.z * way.z);
    EXPECT_NEAR(forward.x, way.x / length, 1e-4f) << slapper << " faces " << seat;
    EXPECT_NEAR(forward.z, way.z / length, 1e-4f) << slapper << " faces " << seat;
  }
  bool ButtonShown(int seat) const {
    auto* touch = Form<TouchControllerView>(MenuFormId::TouchControllerView);
    // Seats count from 1 and the buttons from 0. The touch form must be open, since its pointer is
    // used unchecked.
    return touch->_btnTouchItem[static_cast<size_t>(seat - 1)]->gameObject()->activeSelf();
  }
};

TEST_F(SlapTheFaceMatch, EverySeatSlapsAndFacesTheNextSeatOfTheRing) {
  struct Case {
    PlayerCountType mode;
    std::vector<int> targets;  // of seats 1, 2, ...
  };
  // Entry i is the target of seat i + 1. Four seats form the ring 1, 3, 2, 4 and back to 1; three
  // form 1, 3, 2 and back to 1.
  for (const Case& c : {Case{PlayerCountType::FourPlayer, {3, 4, 2, 1}}, Case{PlayerCountType::ThreePlayer, {3, 1, 2}},
                        Case{PlayerCountType::TwoPlayer, {2, 1}}}) {
    SCOPED_TRACE(ToString(c.mode));
    StartMatch(c.mode);
    ASSERT_EQ(manager()->playerCount(), static_cast<int>(c.targets.size()));
    for (int seat = 1; seat <= manager()->playerCount(); ++seat) {
      int target = c.targets[static_cast<size_t>(seat - 1)];
      EXPECT_EQ(Seat(seat).targetPlayerIndex, target) << seat;
      ExpectFacing(seat, target);
    }
    gaming->ExitGame();
  }
}

TEST_F(SlapTheFaceMatch, AKnockOutTurnsTheSlapperToTheNextLivingSeat) {
  // A full face has 50 hit points, so each slap knocks its target out. The tuning is registered
  // before the match that is to use it starts.
  UseDamage(50);
  StartMatch(PlayerCountType::ThreePlayer);
  Tap(1);  // 1 knocks 3 out
  EXPECT_EQ(manager()->survivalPlayerList(), (std::vector<int>{1, 2}));
  // Seat 3 was itself aiming at seat 2, so seat 1 moves on to the next living seat along the ring.
  EXPECT_EQ(Seat(1).targetPlayerIndex, 2);
  ExpectFacing(1, 2);
  EXPECT_TRUE(manager()->IsGaming());
  gaming->ExitGame();

  StartMatch(PlayerCountType::TwoPlayer);
  Tap(2);
  EXPECT_FALSE(manager()->IsGaming());
  const auto& rows = manager()->GetGameResults();
  EXPECT_EQ(Seats(rows, &GameResultData::playerIndex), (std::vector<int>{1, 2}));
  // The loser's row comes first, as rows follow the order of leaving the match, and it has the
  // lower rank.
  EXPECT_EQ(Seats(rows, &GameResultData::rankid), (std::vector<int>{2, 1}));
  eng.Step();
  // One entry only: the first match was left while it was still running and sent no end event.
  EXPECT_EQ(endTeams, std::vector<int>{2});
}

TEST_F(SlapTheFaceMatch, TapsCloserThanHalfASecondSlapOnceAndEachSlapLeavesAGrowingShadow) {
  StartMatch(PlayerCountType::FourPlayer);
  Tap(1);
  StepToMatchTime(0.4);
  Tap(1);
  EXPECT_EQ(Player(1)->attackCount, 1);

  StepToMatchTime(1.0);
  Tap(2);
  engine::RectTransform* shadow = Item(2)->pointShadow();
  EXPECT_TRUE(shadow->gameObject()->activeSelf());
  // No step has run since the slap, so the pointer is still where it was hit and the shadow must
  // lie exactly on it.
  EXPECT_EQ(shadow->anchoredPosition(), Item(2)->point()->anchoredPosition());
  // The shadow grows from 1 to 1.5 in about 0.3 s, or 18 frames. At frame 17 that is 1 + 0.5 * 17
  // / 18 = 1.47, and by frame 19 it is hidden.
  StepToMatchTime(1.0 + 17.0 / 60);
  EXPECT_GT(shadow->localScale().x, 1.45f);
  EXPECT_LT(shadow->localScale().x, 1.5f);
  StepToMatchTime(1.0 + 19.0 / 60);
  EXPECT_FALSE(shadow->gameObject()->activeSelf());
  // The scale goes back to 1, ready for the next slap to grow it again.
  EXPECT_FLOAT_EQ(shadow->localScale().x, 1);
  // Exactly half a second after the slap at 1.0 s, which is already far enough apart to count.
  StepToMatchTime(1.5);
  Tap(2);
  EXPECT_EQ(Player(2)->attackCount, 2);
  EXPECT_TRUE(shadow->gameObject()->activeSelf());
}

TEST_F(SlapTheFaceMatch, ATapInTheCountdownStartsTheSpacing) {
  // EnterMatch is used because StartMatch returns only after the countdown, and this test has to
  // tap during it.
  EnterMatch(GameID::SlapTheFace, PlayerCountType::TwoPlayer, GameAIType::NotAI, 0);
  ASSERT_TRUE(StepUntil([this] { return manager() != nullptr; }, 1));
  float init = manager()->GetGameInitTime();
  // The tap comes 2.8 s after the game's init, about 0.2 s before the start, so the spacing ends
  // near 0.3 s of match time. That is why the tap at 0.2 is refused and the one at 0.35 counts.
  // The refused tap does not start the half second again.
  ASSERT_TRUE(StepUntil([&] { return engine::Time::time() - init >= 2.8f - 1e-4f; }, 3));
  Tap(1);
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }, 1));
  EXPECT_EQ(Player(1)->attackCount, 0);  // nothing to slap before the start
  StepToMatchTime(0.2);
  Tap(1);
  EXPECT_EQ(Player(1)->attackCount, 0);
  StepToMatchTime(0.35);
  Tap(1);
  EXPECT_EQ(Player(1)->attackCount, 1);
}

TEST_F(SlapTheFaceMatch, TheFirstSlapShowsOnTheHudAndASlapToExactlyZeroKnocksOut) {
  UseDamage(25);
  StartMatch(PlayerCountType::FourPlayer);
  Tap(1);
  EXPECT_EQ(Seat(3).hp, 25);
  // 25 of 50 hit points left fill half of the bar.
  EXPECT_FLOAT_EQ(Item(3)->imgHP()->fillAmount(), 0.5f);
  EXPECT_TRUE(Item(1)->pointShadow()->gameObject()->activeSelf());
  StepToMatchTime(0.5);
  Tap(1);
  EXPECT_EQ(Seat(3).hp, 0);
  EXPECT_FLOAT_EQ(Item(3)->imgHP()->fillAmount(), 0);
  EXPECT_EQ(manager()->knockedOut(), std::vector<int>{3});
  // The knock-out is recorded at once, but the seat and its button are checked after a step.
  eng.Step();
  EXPECT_FALSE(View()->seats().IsShown(3));
  EXPECT_FALSE(ButtonShown(3));
  EXPECT_TRUE(ButtonShown(2));
  StepToMatchTime(1.0);
  int slaps = Player(3)->attackCount;
  Tap(3);  // a knocked-out seat slaps no more
  EXPECT_EQ(Player(3)->attackCount, slaps);
  // Seat 2 is the target of seat 3 in this ring, so full hit points confirm that the tap did
  // nothing.
  EXPECT_EQ(Seat(2).hp, 50);
  // The knocked-out slapper slumps over and stays down; the others sit up.
  StepToMatchTime(3.0);
  for (auto* figure : Player(3)->gameObject()->GetComponentsInChildren<engine::SkeletonAnimator>())
    EXPECT_FLOAT_EQ(figure->FallAngle(), 90) << figure->gameObject()->name();
  for (auto* figure : Player(2)->gameObject()->GetComponentsInChildren<engine::SkeletonAnimator>())
    EXPECT_EQ(figure->FallAngle(), 0) << figure->gameObject()->name();
}

TEST_F(SlapTheFaceMatch, KnockOutsAreRankedByTheirTimeAndTheLastSeatWins) {
  UseDamage(50);
  StartMatch(PlayerCountType::FourPlayer);
  StepToMatchTime(10.0);
  // Following the ring, the three taps of seat 1 knock out seats 3, 2 and 4 in that order.
  Tap(1);
  StepToMatchTime(21.5);
  Tap(1);
  StepToMatchTime(30.25);
  EXPECT_TRUE(manager()->IsGaming());
  Tap(1);
  EXPECT_FALSE(manager()->IsGaming());
  eng.Step();
  const auto& rows = manager()->GetGameResults();
  EXPECT_EQ(Seats(rows, &GameResultData::playerIndex), (std::vector<int>{3, 2, 4, 1}));
  EXPECT_EQ(Seats(rows, &GameResultData::rankid), (std::vector<int>{4, 3, 2, 1}));
  // Scores are survival times in milliseconds, so 21.5 s gives 21500. The winner gets 1000 more
  // than the last seat knocked out: 30250 + 1000 = 31250.
  EXPECT_EQ(Seats(rows, &GameResultData::playerScore), (std::vector<int>{10000, 21500, 30250, 31250}));
  for (const GameResultData& row : rows) {
    EXPECT_EQ(row.isWin, row.playerIndex == 1);
    EXPECT_EQ(row.scoreType, GameScoreType::Time);
    EXPECT_EQ(row.playerName, "Player" + std::to_string(row.playerIndex));
  }
  EXPECT_EQ(endTeams, std::vector<int>{1});
  EXPECT_FALSE(FormOpen(static_cast<int>(UIFormId::SlapTheFaceView)));
}

TEST_F(SlapTheFaceMatch, AFaceSwellsWithItsHitsAndItsNewSpeedWaitsForThePointersTurn) {
  UseDamage(12);
  StartMatch(PlayerCountType::FourPlayer);
  Tap(1);
  EXPECT_EQ(Seat(3).playerState, SlapTheFacePlayerStateType::SlightlySwollen);
  // The new speed is stored at once, while tempMoveSpeed, the one in use, stays 1.2 until the
  // pointer turns between 0.8 and 0.9 s. Its sign is the direction, so it comes back as -1.5.
  EXPECT_FLOAT_EQ(Seat(3).pointSpeed, 1.5f);
  StepToMatchTime(0.8);  // the pointer is on its way from the middle to the right end
  EXPECT_FLOAT_EQ(Seat(3).tempMoveSpeed, 1.2f);
  StepToMatchTime(0.9);
  EXPECT_FLOAT_EQ(Seat(3).tempMoveSpeed, -1.5f);

  struct Hit {
    int hp;
    SlapTheFacePlayerStateType state;
    const char* head;
    bool stars;
  };
  using S = SlapTheFacePlayerStateType;
  // The first slap left 38, and each further one takes 12: 26, 14, 2, and then 0, since hit points
  // do not go below zero. The head keeps its last skin from Disfigured on, and the stars show in
  // NearFainting alone.
  const Hit hits[] = {{26, S::VerySwollen, "wangzi3-3", false},
                      {14, S::Disfigured, "wangzi3-4", false},
                      {2, S::NearFainting, "wangzi3-4", true},
                      {0, S::Dead, "wangzi3-4", false}};
  double t = 1.0;
  for (const Hit& hit : hits) {
    StepToMatchTime(t);
    Tap(1);
    EXPECT_EQ(Seat(3).hp, hit.hp);
    EXPECT_EQ(Seat(3).playerState, hit.state);
    EXPECT_EQ(Player(3)->head()->skinName(), hit.head);
    EXPECT_EQ(Player(3)->starsShown(), hit.stars) << hit.hp;
    // Half a second is the shortest spacing at which the next tap still counts.
    t += 0.5;
  }
}

TEST_F(SlapTheFaceMatch, ARestartPutsEveryFaceCountAndHudItemBackAndTheComputersOn) {
  UseDamage(50);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  Tap(1);  // seat 3, a computer, is out at once
  ASSERT_NE(Player(3)->ai(), nullptr);
  // A knocked-out computer is switched off, so the restart has something to switch back on.
  EXPECT_FALSE(Player(3)->ai()->enabled());
  ASSERT_TRUE(StepUntil([this] { return !manager()->IsGaming(); }, 30));
  manager()->GameRestart();
  EXPECT_EQ(View()->ItemOf(1)->point()->anchoredPosition().x, -Item(1)->progressWidth());  // the left end
  eng.Step();
  EXPECT_EQ(manager()->survivalPlayerList(), (std::vector<int>{1, 2, 3, 4}));
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(seat);
    SlapTheFacePlayerEntity* slapper = Player(seat);
    EXPECT_EQ(slapper->head()->skinName(), "wangzi" + std::to_string(seat) + "-1");
    EXPECT_FALSE(slapper->starsShown());
    EXPECT_EQ(slapper->attackCount + slapper->criticalStrikeCount + slapper->unCriticalStrikeCount, 0);
    // Seat 1 had turned to another seat after its knock-out, so this checks that the slappers face
    // their first targets again.
    EXPECT_EQ(slapper->lookAtPosition(), SeatPosition(Seat(seat).targetPlayerIndex));
    EXPECT_EQ(Seat(seat).hp, 50);
    EXPECT_TRUE(View()->seats().IsShown(seat));
    EXPECT_FLOAT_EQ(Item(seat)->imgHP()->fillAmount(), 1);
    EXPECT_FALSE(Item(seat)->pointShadow()->gameObject()->activeSelf());
    if (seat > 1) {
      EXPECT_TRUE(slapper->ai()->enabled());
    }
  }
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }, 4));
  // Waiting for a real slap shows that the computer is playing again, beyond its enabled flag
  // being set.
  ASSERT_TRUE(StepUntil([this] { return Player(3)->attackCount > 0; }, 10));  // seat 3 plays again
}

TEST_F(SlapTheFaceMatch, OnlyAPersonsWinReportsItsSlapsAndCriticals) {
  progression.achievementLimits[20] = 10;
  // The second numbers are the green slaps a task needs. Four greens reach the limits 1 and 3 but
  // not 5, so that case reports tasks 49 and 50.
  progression.dailyTaskLimits = {{49, 1}, {50, 3}, {51, 5}};
  UseDamage(50);
  struct Win {
    const char* name;
    int seat;    // 1 a person, 2 a computer
    int slaps;   // the winner's, the last included
    int greens;  // of them
    UpdateList achievements, tasks;
  };
  // Achievement 20 needs ten slaps, which 12 and 10 reach and 8 does not. Achievement 19 appears
  // for the all-green win, and tasks 52 to 54 for the win without a green.
  const Win wins[] = {
      {"person, 12, all green", 1, 12, 12, {{19, 1}, {20, 1}}, {{49, 1}, {50, 1}, {51, 1}}},
      {"person, 8, no green", 1, 8, 0, {}, {{52, 1}, {53, 1}, {54, 1}}},
      {"person, 10, 4 green", 1, 10, 4, {{20, 1}}, {{49, 1}, {50, 1}}},
      {"computer, all green", 2, 12, 12, {}, {}},
  };
  for (const Win& win : wins) {
    SCOPED_TRACE(win.name);
    // The recorder outlives each match, so the reports of the previous case are cleared first.
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
    bool lastGreen = win.greens > 0;
    // The pointer starts in the middle, in the Green; 0.4 s later it is in the Orange.
    if (!lastGreen) StepToMatchTime(0.4);
    SlapTheFacePlayerEntity* winner = Player(win.seat);
    // The counts are set one slap short and the winning slap is a real tap, so the game itself
    // counts the last one. With 10 slaps and 4 greens that means 9 slaps, 3 of them green and 6
    // not.
    winner->attackCount = win.slaps - 1;
    winner->criticalStrikeCount = win.greens - (lastGreen ? 1 : 0);
    winner->unCriticalStrikeCount = winner->attackCount - winner->criticalStrikeCount;
    Tap(win.seat);
    ASSERT_FALSE(manager()->IsGaming());
    EXPECT_EQ(winner->attackCount, win.slaps);
    EXPECT_EQ(winner->criticalStrikeCount, win.greens);
    std::vector<UpdateList> achievements, tasks;
    // A win with nothing to report must send no report at all, rather than one with an empty list.
    if (!win.achievements.empty()) achievements.push_back(win.achievements);
    if (!win.tasks.empty()) tasks.push_back(win.tasks);
    EXPECT_EQ(progression.achievementUpdates, achievements);
    EXPECT_EQ(progression.dailyTaskUpdates, tasks);
    gaming->ExitGame();
  }
}

}  // namespace Vorn::Main

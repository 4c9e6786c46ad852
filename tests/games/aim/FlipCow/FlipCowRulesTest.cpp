// The match rules on the running game: the kick, the walls, scoring in the circle, confetti, the
// hat, the countdown, the result rows with their reports, the seat layouts and the circle's
// reset between matches.
#include <cmath>
#include <string>
#include <vector>

#include "FlipCowFixture.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/aim/FlipCow/FlipCowPlayerTrigger.h"
#include "games/aim/FlipCow/FlipCowUIItem.h"
#include "match/CountDownItem.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

namespace {

constexpr float kStep = 1.0f / 60;

std::vector<int> Ids(const std::vector<std::pair<int, int>>& counts) {
  std::vector<int> ids;
  for (const auto& [id, count] : counts) ids.push_back(id);
  return ids;
}

}  // namespace

// A kick cancels the cow's speed, then pushes force x ((0, 1) + dir) for one step: up for odd cows,
// down for even ones, and sideways by -force x forceDir for both.
TEST_F(FlipCowFixture, AKickCancelsTheSpeedAndPushesAgainstTheCowsOwnGravity) {
  StartMatch(PlayerCountType::TwoPlayer);
  eng.Step();  // the cows take the match's start
  const FlipCowTuning& t = manager()->tuning();
  for (int seat : {1, 2}) {
    SCOPED_TRACE(seat);
    const float sign = seat == 1 ? 1.0f : -1.0f;
    Cow(seat)->transform()->SetPosition({5, sign * -1.0f, 0});  // mid-air, away from the circle
    Cow(seat)->Rig()->SetVelocity({4, 4});
    Tap(seat);
    eng.Step();
    const engine::Vector2 v = Cow(seat)->Rig()->velocity();
    const float perStep = t.force * kStep / t.cow.mass;
    EXPECT_NEAR(v.x, -t.forceDir.x * perStep, 1e-3);
    EXPECT_NEAR(v.y, sign * perStep + sign * engine::Physics2D::gravity().y * kStep, 1e-3);
  }
}

// Side walls turn the sideways part round, twice for two walls; floor and ceiling do not; a
// restart puts it back.
TEST_F(FlipCowFixture, WallsTurnTheSidewaysKickAndARestartRestoresIt) {
  StartMatch(PlayerCountType::TwoPlayer);
  FlipCowPlayerEntity* cow = Cow(1);
  const engine::Vector2 start = cow->GetForceDir();
  ASSERT_LT(start.x, 0);
  eng.StepSeconds(1);  // resting on the floor the whole time
  EXPECT_EQ(cow->GetForceDir(), start);
  const float w = manager()->tuning().field.halfWidth;
  cow->transform()->SetPosition({w - 1, 0, 0});
  cow->Rig()->SetVelocity({12, 0});
  ASSERT_TRUE(StepUntil([&] { return cow->GetForceDir() != start; }, 1));
  EXPECT_EQ(cow->GetForceDir(), -start);
  cow->transform()->SetPosition({-w + 1, 0, 0});
  cow->Rig()->SetVelocity({-12, 0});
  ASSERT_TRUE(StepUntil([&] { return cow->GetForceDir() == start; }, 1));

  cow->transform()->SetPosition({w - 1, 0, 0});
  cow->Rig()->SetVelocity({12, 0});
  ASSERT_TRUE(StepUntil([&] { return cow->GetForceDir() != start; }, 1));
  manager()->GameRestart();
  eng.Step();
  EXPECT_EQ(cow->GetForceDir(), start);
  EXPECT_EQ(cow->transform()->position(), manager()->tuning().twoPlayerPosition[0]);
}

TEST_F(FlipCowFixture, ATapBeforeTheStartOrAfterTheEndMovesNothing) {
  EnterMatch(GameID::FlipCow, PlayerCountType::TwoPlayer, GameAIType::NotAI, 0);
  eng.StepSeconds(1);
  const engine::Vector3 before = Cow(1)->transform()->position();
  Tap(1);
  eng.StepSeconds(1);
  EXPECT_EQ(Cow(1)->transform()->position(), before);
  EXPECT_TRUE(Cow(1)->Rig()->isKinematic());

  ASSERT_TRUE(StepUntil([&] { return Manager()->IsGaming(); }, 3));
  eng.Step();
  manager()->CheckGameResult();
  eng.Step();
  Tap(1);
  eng.StepSeconds(1);
  EXPECT_EQ(Cow(1)->Rig()->velocity(), engine::Vector2(0, 0));
  EXPECT_TRUE(Cow(1)->Rig()->isKinematic());
}

// Entering the score ring scores once; staying in it or in the area round it scores no more;
// leaving the area arms the cow again. Each point shows confetti at its key's place.
TEST_F(FlipCowFixture, ACowScoresOnEnteringTheCircleAndAgainOnlyAfterLeavingTheArea) {
  StartMatch(PlayerCountType::TwoPlayer);
  manager()->map()->ReSetMap();  // the circle held at the origin
  eng.Step();
  const float near = manager()->tuning().circle.scoreRadius + 0.4f;  // in the area, out of the ring
  struct Move {
    engine::Vector2 to;
    int score;
  };
  for (const Move& m :
       std::vector<Move>{{{0, 0}, 1}, {{0.1f, 0}, 1}, {{near, 0}, 1}, {{0, 0}, 1}, {{4, 0}, 1}, {{0, 0}, 2}}) {
    Hold(1, m.to);
    eng.StepFrames(3);
    EXPECT_EQ(manager()->Score(1), m.score) << m.to.x;
  }
  const std::vector<Confetti> confetti = ConfettiShown();
  ASSERT_EQ(confetti.size(), 2u);
  EXPECT_EQ(confetti[0].position, manager()->tuning().twoPlayerEffectPosition[0]);
  EXPECT_FLOAT_EQ(confetti[0].gravity, 0.4f);
}

// Two cows: the two-player tables (key 2 falls up); three cows: the four-player ones, where
// keys 1 and 3 fall down and 2 and 4 up.
TEST_F(FlipCowFixture, ConfettiUsesTheTableOfTheCowCountAndFallsTowardsItsSeat) {
  struct Case {
    PlayerCountType mode;
    int computers;
    bool four;
  };
  for (const Case& c : {Case{PlayerCountType::TwoPlayer, 0, false}, Case{PlayerCountType::ThreePlayer, 0, true}}) {
    SCOPED_TRACE(c.four);
    StartMatch(c.mode, GameAIType::NotAI, c.computers);
    const FlipCowTuning& t = manager()->tuning();
    const auto& starts = c.four ? t.fourPlayerPosition : t.twoPlayerPosition;
    const int cows = c.four ? 3 : 2;
    for (int seat = 1; seat <= cows; ++seat) {
      EXPECT_EQ(Cow(seat)->transform()->position(), starts[static_cast<size_t>(seat - 1)]);
      const float turn = Cow(seat)->transform()->localEulerAngles().z * 3.14159265f / 180;
      EXPECT_NEAR(std::cos(turn), seat % 2 == 1 ? 1 : -1, 1e-4);  // even cows upside down
      EXPECT_FLOAT_EQ(Cow(seat)->Rig()->gravityScale(), seat % 2 == 1 ? 1 : -1);
      manager()->PlayerAddScore(seat);
    }
    std::vector<Confetti> confetti = ConfettiShown();
    ASSERT_EQ(confetti.size(), static_cast<size_t>(cows));
    const auto& places = c.four ? t.fourPlayerEffectPosition : t.twoPlayerEffectPosition;
    for (int k = 0; k < cows; ++k) {
      EXPECT_EQ(confetti[static_cast<size_t>(k)].position, places[static_cast<size_t>(k)]);
      EXPECT_FLOAT_EQ(confetti[static_cast<size_t>(k)].gravity, k % 2 == 0 ? 0.4f : -0.4f);
    }
    gaming->ExitGame();
    eng.StepSeconds(1.5);
  }
}

// No hat before the first point; it passes only to a strictly higher score; in two against two
// both cows of the leading team wear it.
TEST_F(FlipCowFixture, TheHatGoesToTheLeaderAndPassesOnlyOnAStrictlyHigherScore) {
  StartMatch(PlayerCountType::FourPlayer);
  auto hats = [this] {
    std::vector<int> seats;
    for (int seat = 1; seat <= 4; ++seat)
      if (Cow(seat)->hatShown()) seats.push_back(seat);
    return seats;
  };
  EXPECT_TRUE(hats().empty());
  manager()->PlayerAddScore(3);
  EXPECT_EQ(hats(), std::vector<int>{3});
  manager()->PlayerAddScore(2);  // 0 : 1 : 1 : 0, the earlier key keeps it
  EXPECT_EQ(hats(), std::vector<int>{2});
  manager()->PlayerAddScore(3);
  EXPECT_EQ(hats(), std::vector<int>{3});
  manager()->PlayerAddScore(2);  // level again: the lead goes back to the first key in order
  EXPECT_EQ(hats(), std::vector<int>{2});
  gaming->ExitGame();
  eng.StepSeconds(1.5);

  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  manager()->PlayerAddScore(4);
  EXPECT_EQ(hats(), (std::vector<int>{2, 4}));
  manager()->PlayerAddScore(1);  // level: team 1 comes first
  EXPECT_EQ(hats(), (std::vector<int>{1, 3}));
  manager()->PlayerAddScore(2);
  EXPECT_EQ(hats(), (std::vector<int>{2, 4}));
  EXPECT_EQ(manager()->scores().size(), 2u);
}

// 120 down to 1 is shown and the match ends 120 s after its start; a restart shows 120 again.
TEST_F(FlipCowFixture, TheCountdownShowsEachSecondAndEndsTheMatchAfterItsLength) {
  StartMatch(PlayerCountType::TwoPlayer);
  CountDownItem* clock = View()->countDowns()[0];
  EXPECT_EQ(clock->ShownText(), "120");
  std::vector<int> shown;
  clock->OnCountDownStep = [&](int) { shown.push_back(std::stoi(clock->ShownText())); };
  ASSERT_TRUE(StepUntil([&] { return !Manager()->IsGaming(); }, 125));
  EXPECT_NEAR(MatchTime(), 120, 0.05);
  ASSERT_FALSE(shown.empty());
  EXPECT_GE(shown.front(), 119);  // the first tick may have come with the start
  EXPECT_EQ(shown.back(), 1);
  for (size_t k = 1; k < shown.size(); ++k) EXPECT_EQ(shown[k], shown[k - 1] - 1);
  EXPECT_FALSE(Manager()->GetGameResults().empty());
  clock->OnCountDownStep = nullptr;

  manager()->GameRestart();
  eng.StepFrames(2);
  EXPECT_EQ(clock->ShownText(), "120");
  eng.StepSeconds(2);
  EXPECT_EQ(clock->ShownText(), "120");  // held through the restart's countdown
  ASSERT_TRUE(StepUntil([&] { return Manager()->IsGaming(); }, 2));
  eng.StepSeconds(1.5);
  EXPECT_EQ(clock->ShownText(), "119");
}

TEST_F(FlipCowFixture, ClosingTheHudMidMatchStopsTheCountdownAndMakesNoRows) {
  StartMatch(PlayerCountType::TwoPlayer);
  StepToMatchTime(30);
  Manager()->context().CloseUIForm(static_cast<int>(UIFormId::FlipCowView));
  StepToMatchTime(125);
  EXPECT_TRUE(Manager()->IsGaming());
  EXPECT_TRUE(Manager()->GetGameResults().empty());
}

// The rows and the progress reports of each ending (limits: achievement 9 at 1, 10 at 30; daily
// tasks 19-21 at 5, 10 and 12).
TEST_F(FlipCowFixture, ResultRowsAndReportsFollowTheScores) {
  progression.achievementLimits = {{9, 1}, {10, 30}};
  progression.dailyTaskLimits = {{19, 5}, {20, 10}, {21, 12}, {22, 1}, {23, 1}, {24, 1}};
  struct Row {
    int seat, rank, score;
    bool win;
  };
  struct Case {
    const char* name;
    PlayerCountType mode;
    int computers;
    std::vector<int> scores;  // per key
    std::vector<Row> rows;
    std::vector<int> achievements, dailyTasks;
  };
  const std::vector<Case> cases = {
      {"one player, all 0",
       PlayerCountType::OnePlayer,
       3,
       {0, 0, 0, 0},
       {{1, 1, 0, true}, {2, 2, 0, false}, {3, 3, 0, false}, {4, 4, 0, false}},
       {8, 9},
       {22, 23, 24}},
      {"one player 30:1:0:1",
       PlayerCountType::OnePlayer,
       3,
       {30, 1, 0, 1},
       {{1, 1, 30, true}, {2, 2, 1, false}, {4, 3, 1, false}, {3, 4, 0, false}},
       {9, 10},
       {19, 20, 21, 22, 23, 24}},
      {"two players 12:2",
       PlayerCountType::TwoPlayer,
       0,
       {12, 2},
       {{1, 1, 12, true}, {2, 2, 2, false}},
       {},
       {19, 20, 21}},
      {"four players 3:5:5:1",
       PlayerCountType::FourPlayer,
       0,
       {3, 5, 5, 1},
       {{2, 1, 5, true}, {3, 2, 5, false}, {1, 3, 3, false}, {4, 4, 1, false}},
       {},
       {}},
      {"two against two 4:4",
       PlayerCountType::TwoPlayerVsTwoPlayer,
       0,
       {4, 4},
       {{1, 1, 4, true}, {3, 1, 4, true}, {2, 2, 4, false}, {4, 2, 4, false}},
       {},
       {}},
      {"two against two 3:6",
       PlayerCountType::TwoPlayerVsTwoPlayer,
       0,
       {3, 6},
       {{2, 1, 6, true}, {4, 1, 6, true}, {1, 2, 3, false}, {3, 2, 3, false}},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(c.mode, GameAIType::Hard, c.computers);
    for (size_t key = 0; key < c.scores.size(); ++key) {
      // In two against two each team's points come from its first seat.
      for (int n = 0; n < c.scores[key]; ++n) manager()->PlayerAddScore(static_cast<int>(key) + 1);
    }
    manager()->CheckGameResult();
    const std::vector<GameResultData>& rows = Manager()->GetGameResults();
    ASSERT_EQ(rows.size(), c.rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(rows[k].playerIndex, c.rows[k].seat) << k;
      EXPECT_EQ(rows[k].rankid, c.rows[k].rank) << k;
      EXPECT_EQ(rows[k].playerScore, c.rows[k].score) << k;
      EXPECT_EQ(rows[k].isWin, c.rows[k].win) << k;
      EXPECT_EQ(rows[k].scoreType, GameScoreType::Score);
      EXPECT_EQ(rows[k].aiType, rows[k].playerIndex <= GameCommonUtils::GetRealPlayerCount(c.mode) ? GameAIType::NotAI
                                                                                                   : GameAIType::Hard);
    }
    EXPECT_EQ(progression.achievementUpdates.empty() ? std::vector<int>{} : Ids(progression.achievementUpdates[0]),
              c.achievements);
    EXPECT_EQ(progression.dailyTaskUpdates.empty() ? std::vector<int>{} : Ids(progression.dailyTaskUpdates[0]),
              c.dailyTasks);
    gaming->ExitGame();
    eng.StepSeconds(1.5);
  }
}

// Three cows: three badges on the diagonal corners, the fourth hidden; two against two: the
// teams' two badges at the bottom and top centre.
TEST_F(FlipCowFixture, BadgesSitInTheSeatsCornersOrOnePerTeamInTwoAgainstTwo) {
  StartMatch(PlayerCountType::ThreePlayer);
  eng.Step();
  FlipCowView* view = View();
  const engine::Vector2 pivots[] = {{1, 0}, {0, 1}, {0, 0}};
  for (int badge = 1; badge <= 3; ++badge) {
    ASSERT_TRUE(view->IsShown(badge));
    EXPECT_EQ(view->items()[static_cast<size_t>(badge - 1)]->cacheRect()->pivot(), pivots[badge - 1]);
  }
  EXPECT_FALSE(view->IsShown(4));
  gaming->ExitGame();
  eng.StepSeconds(1.5);

  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  eng.Step();
  view = View();
  EXPECT_TRUE(view->IsShown(1));
  EXPECT_TRUE(view->IsShown(2));
  EXPECT_FALSE(view->IsShown(3));
  EXPECT_FALSE(view->IsShown(4));
  EXPECT_EQ(view->items()[0]->cacheRect()->pivot(), engine::Vector2(0.5f, 0));
  EXPECT_EQ(view->items()[1]->cacheRect()->pivot(), engine::Vector2(0.5f, 1));
  manager()->PlayerAddScore(3);
  eng.Step();
  EXPECT_EQ(view->items()[0]->scoreText()->text(), "1");
}

// The manager is reused by the next entry: the circle that slid in the last match starts the
// next one at the origin, stopped, moving left once the match starts.
TEST_F(FlipCowFixture, TheCircleStartsEachEntryAtTheOriginStopped) {
  StartMatch(PlayerCountType::TwoPlayer);
  StepToMatchTime(3);
  ASSERT_NE(Circle()->position().x, 0);
  gaming->ExitGame();
  eng.StepSeconds(1.5);
  EnterMatch(GameID::FlipCow, PlayerCountType::TwoPlayer, GameAIType::NotAI, 0);
  eng.StepSeconds(1);
  EXPECT_EQ(Circle()->position(), engine::Vector3(0, 0, 0));
  EXPECT_FALSE(manager()->map()->_isStart);
  ASSERT_TRUE(StepUntil([&] { return Manager()->IsGaming(); }, 3));
  eng.StepFrames(10);
  EXPECT_LT(Circle()->position().x, 0);
}

}  // namespace Vorn::Main

/*
 * Plays duels step by step and checks their rules: where the archers stand, how a drag becomes an
 * aim and a push, when arrows leave, what a hit costs, and how a round or match ends. A drag sets
 * the archer's push, the release lets the manager create the arrows, and a landing records its
 * part and takes hit points. The cameras then go home before the next round or the end. Most
 * checks wait for such a change with a time limit and compare match times, so the order of the
 * steps matters.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ArcheryMasterFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "games/aim/ArcheryMaster/ArcheryMasterCueItem.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerTrigger.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTrajectory.h"
#include "games/aim/ArcheryMaster/ArcheryMasterView.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

// A finger reaches 6.3 units and each unit gives a push of 5, so the top speed is 31.5.
constexpr float kFullDrag = 6.3f * 5;  // the fastest push a finger gives

// Finds the archer's hit zone for a part, so that a test can deal damage there without an arrow.
// It gives null when no zone has that part, and callers use the result unchecked, so ask only for
// Head, Body or Leg.
ArcheryMasterPlayerTrigger* Zone(ArcheryMasterPlayerEntity* archer, ArcheryMasterPlayerPart part) {
  for (ArcheryMasterPlayerTrigger* zone :
       archer->gameObject()->GetComponentsInChildren<ArcheryMasterPlayerTrigger>(true))
    if (zone->part == part) return zone;
  return nullptr;
}

}  // namespace

TEST_F(ArcheryMasterFixture, SeatsAreDrawnAnewAtEveryStartWithinTheirRanges) {
  struct Case {
    GameAIType level;
    float minDistance, maxDistance, minHeight;
  };
  for (Case c : {Case{GameAIType::Hard, 50, 95, -4.5f}, Case{GameAIType::Extra, 40, 105, -4.15f}}) {
    StartMatch(PlayerCountType::OnePlayer, c.level);
    std::set<float> distances;
    // Each pass measures the current seats and then restarts, so the first pass covers the seats
    // of StartMatch itself.
    for (int match = 0; match < 12; ++match) {
      const float d = manager()->playerDistance();
      distances.insert(d);
      EXPECT_GE(d, c.minDistance);
      EXPECT_LE(d, c.maxDistance);
      // The first archer stands exactly at x = 0, which makes the second one's x equal to the
      // distance drawn.
      EXPECT_EQ(Position(1).x, 0);
      EXPECT_FLOAT_EQ(Position(2).x, d);
      for (int seat : {1, 2}) {
        EXPECT_GE(Position(seat).y, c.minHeight);
        EXPECT_LE(Position(seat).y, 5);
      }
      gaming->GameRestart();
      eng.Step();
    }
    // Ten different distances out of twelve leave room for a chance repeat but not for a draw that
    // is kept over restarts.
    EXPECT_GE(distances.size(), 10u) << "a restart draws new seats";
    gaming->ExitGame();
  }
}

TEST_F(ArcheryMasterFixture, WithTwoPlayersTheFirstReleaseWaitsAndATapBeforeAnyDragLoosesNothing) {
  StartMatch(PlayerCountType::TwoPlayer);
  // A tap: released, with no push.
  manager()->OnPointerDown(1, Player(1)->ScreenOf(Position(1)));
  manager()->OnPointerUp(1);
  // The tap is recorded as a release but leaves the push at zero. That zero push is what keeps
  // player 2's arrow back below, and player 1 can still aim and release again.
  EXPECT_TRUE(Player(1)->GetIsShoot());
  EXPECT_EQ(Player(1)->GetPushSpeed(), engine::Vector2(0, 0));
  Loose(2, {2, -1});
  EXPECT_TRUE(Player(2)->GetIsShoot());
  EXPECT_EQ(manager()->GetArrow(1), nullptr) << "player 2 waits for a real aim of player 1";
  EXPECT_EQ(manager()->GetArrow(2), nullptr);

  Loose(1, {-2, -1});
  ASSERT_NE(manager()->GetArrow(1), nullptr);
  ASSERT_NE(manager()->GetArrow(2), nullptr);
  EXPECT_TRUE(Player(1)->isFlying());
  EXPECT_TRUE(Player(2)->isFlying());
  EXPECT_EQ(manager()->GetGameTrueList(), (std::vector<int>{1, 2}));
}

TEST_F(ArcheryMasterFixture, OnePlayersReleaseLoosesBothArrows) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard);
  EXPECT_TRUE(Player(2)->isFlying()) << "the computer set its push at the round start";
  Loose(1, {-3, -2});
  EXPECT_NE(manager()->GetArrow(1), nullptr);
  EXPECT_NE(manager()->GetArrow(2), nullptr);
  // Only the human's seat is listed, although the computer's arrow left too; with two players both
  // seats are listed.
  EXPECT_EQ(manager()->GetGameTrueList(), (std::vector<int>{1}));
}

TEST_F(ArcheryMasterFixture, DragsTurnTheArcherAwayFromTheFingerAndPushStraightBackUpToAFullDrag) {
  StartMatch(PlayerCountType::TwoPlayer);
  ArcheryMasterPlayerEntity* warrior = Player(1);
  ASSERT_TRUE(warrior->isFacingRight());
  Drag(1, {3, 0});
  EXPECT_FALSE(warrior->isFacingRight()) << "a finger right of the warrior turns it left";
  EXPECT_FLOAT_EQ(warrior->angle(), -95);
  Drag(1, {-3, -3});  // a second drag replaces the aim
  EXPECT_TRUE(warrior->isFacingRight());
  const engine::Vector2 push = warrior->GetPushSpeed();
  // The finger is at (-3, -3), about 4.2 units away and within reach, so the push is the opposite
  // vector times 5, which is (15, 15).
  EXPECT_NEAR(push.x, 3 * 5, 1e-3f);
  EXPECT_NEAR(push.y, 3 * 5, 1e-3f);
  ASSERT_NE(warrior->trajectory(), nullptr);
  EXPECT_TRUE(warrior->trajectory()->IsShown());
  const engine::Vector3 lastDot = warrior->trajectory()->dotsList().back()->transform()->position();
  // Gravity does not act sideways, so a dot's x offset is speed times time: the last dot stands
  // for 0.09 s of flight, and 15 x 0.09 = 1.35 units.
  EXPECT_NEAR(lastDot.x - warrior->trajectory()->transform()->position().x, push.x * 0.09f, 1e-3f);

  Drag(2, {3, -3});  // the ninja the other way round
  EXPECT_NEAR(Player(2)->GetPushSpeed().x, -15, 1e-3f);
  EXPECT_NEAR(Player(2)->GetPushSpeed().y, 15, 1e-3f);
  Drag(2, {6, -8});  // 10 units away: no more than a full drag
  // Uncapped, 10 units would give a push of 50; the length is held at 31.5.
  EXPECT_NEAR(glm::length(Player(2)->GetPushSpeed()), kFullDrag, 1e-3f);
}

// Sizes up to 50 and from 310 upwards are kept, and those between go to the nearer limit with
// their sign. The midpoint is 180: 179.9 goes to 50, while 180 itself goes to 310.
TEST(ArcheryMasterAim, AnglesBetweenTheLimitsSnapToTheNearerOne) {
  const std::pair<float, float> cases[] = {{30, 30},     {-50, -50},   {51, 50}, {179.9f, 50}, {180, 310},
                                           {-180, -310}, {-60, -50},   {0, 0},   {309, 310},   {310, 310},
                                           {-330, -330}, {-290, -310}, {100, 50}};
  for (auto [c, limited] : cases) EXPECT_FLOAT_EQ(ArcheryMasterPlayerEntity::LimitAngle(c), limited) << c;
}

TEST_F(ArcheryMasterFixture, AnAimAngleBeyondTheLimitsTurnsTheUpperBodyToTheLimit) {
  // The finger in the first drag is a hair left of the archer, because a finger on its right would
  // turn the warrior round and change the sum.
  StartMatch(PlayerCountType::TwoPlayer);
  // Straight below a warrior facing right: -10 + (-90 - 90 - 95) = -285, nearer 310.
  Drag(1, {-0.01f, -3});
  EXPECT_FLOAT_EQ(Player(1)->UpperBodyAngle(), -310);
  // Pulled back level: -10 + (180 - 90 - 95) = -15 stays.
  Drag(1, {-3, 0});
  EXPECT_NEAR(Player(1)->UpperBodyAngle(), -15, 1e-3f);
}

TEST_F(ArcheryMasterFixture, TheExtraDuelShowsNoDotsAndLeavesNoGhost) {
  for (GameAIType level : {GameAIType::Hard, GameAIType::Extra}) {
    const bool extra = level == GameAIType::Extra;
    StartMatch(PlayerCountType::OnePlayer, level);
    // The computer has already aimed when the round starts, so its dots can be checked before the
    // human touches anything.
    EXPECT_EQ(Player(2)->trajectory()->IsShown(), !extra) << "the computer's dots";
    Drag(1, {-3, -2});
    EXPECT_EQ(Player(1)->trajectory()->IsShown(), !extra);
    manager()->OnPointerUp(1);
    // The ghost is the copy of the dots left behind at the release. The live dots are hidden then
    // at both levels.
    for (int seat : {1, 2}) EXPECT_EQ(Player(seat)->trajectoryCopy() != nullptr, !extra) << seat;
    EXPECT_FALSE(Player(1)->trajectory()->IsShown());
    gaming->ExitGame();
  }
}

TEST_F(ArcheryMasterFixture, ArrowsPassTheirOwnArcherStopInTheGroundOrOutOfTheirAreaAndGoOnce) {
  StartMatch(PlayerCountType::TwoPlayer);
  // The finger is 8 units away but the push is capped at a full drag. This arrow has to stay up
  // longer than the other, since the ground landing is awaited first.
  Loose(1, {-0.01f, -8});  // as steep as the limit lets it: out of the area above
  Loose(2, {2.5f, 2.5f});  // down into the ground in front of the ninja
  ArcheryMasterArrowEntity* high = manager()->GetArrow(1);
  ArcheryMasterArrowEntity* low = manager()->GetArrow(2);
  ASSERT_NE(high, nullptr);
  ASSERT_NE(low, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !low->isFly(); }, 3));
  // The ground counts as a landing and is recorded as None, whereas leaving the area records
  // nothing, as checked further down.
  EXPECT_EQ(manager()->GetShootPlayerPart(2), (std::vector<ArcheryMasterPlayerPart>{ArcheryMasterPlayerPart::None}));
  const double groundTime = MatchTime();
  eng.StepFrames(12);
  EXPECT_TRUE(high->isFly()) << "its own archer's zones do not stop it";
  EXPECT_GT(high->pos().y, Position(1).y + 2);
  ASSERT_TRUE(StepUntil([&] { return !high->isFly(); }, 4));
  EXPECT_GT(high->pos().y, Position(2).y + 30 - 1);
  const double outTime = MatchTime();
  EXPECT_TRUE(manager()->GetShootPlayerPart(1).empty()) << "an arrow out of its area touched nothing";

  ASSERT_TRUE(StepUntil([&] { return manager()->GetArrow(1) == nullptr; }, 2));
  // An arrow out of its area is removed after 1 s and one in the ground after 3 s. Both times
  // start when the arrow stops, so each is measured from its own moment.
  EXPECT_NEAR(MatchTime() - outTime, 1, 0.02);
  ASSERT_TRUE(StepUntil([&] { return manager()->GetArrow(2) == nullptr; }, 4));
  EXPECT_NEAR(MatchTime() - groundTime, 3, 0.02);
  const int errors = engine::Log::ErrorCount();
  // The arrow has already gone from the manager, so this repeated call must neither log an error
  // nor count towards the round a second time.
  low->HideObj();  // scheduled twice, removed once
  EXPECT_EQ(engine::Log::ErrorCount(), errors);
  EXPECT_EQ(manager()->roundCount(), 1);
  ASSERT_TRUE(StepToNextRound(1));
}

TEST_F(ArcheryMasterFixture, HitsTakeTheirDamageSoundAndSkinAndTheShooterScoresAll) {
  StartMatch(PlayerCountType::TwoPlayer);
  ArcheryMasterPlayerEntity* ninja = Player(2);
  struct Case {
    ArcheryMasterPlayerPart part;
    float hpBefore, hpAfter;
    int sound;
    const char* skin;  // added once, also after a second hit there
  };
  // Two hits each, from enough hit points to live through them.
  const Case cases[] = {{ArcheryMasterPlayerPart::Head, 200, 80, 16, "arrow/arrow1"},
                        {ArcheryMasterPlayerPart::Body, 200, 140, 14, "arrow/arrow2"},
                        {ArcheryMasterPlayerPart::Leg, 200, 180, 15, "arrow/arrow3"}};
  int score = 0;
  for (const Case& c : cases) {
    // Hit points are set afresh for each part but the shooter's score is not, so it adds up to 120
    // + 60 + 20 = 200 over the three cases.
    ninja->Hp = c.hpBefore;
    sounds.clear();
    ninja->TakeDamage(1, *Zone(ninja, c.part));
    ninja->TakeDamage(1, *Zone(ninja, c.part));
    score += static_cast<int>(c.hpBefore - c.hpAfter);
    EXPECT_FLOAT_EQ(ninja->Hp, c.hpAfter);
    EXPECT_EQ(sounds, (std::vector<int>{c.sound, c.sound}));
    // Two hits on the same part must leave one arrow skin, not two stacked entries.
    EXPECT_EQ(std::count(ninja->skinNames().begin(), ninja->skinNames().end(), c.skin), 1) << c.skin;
    EXPECT_TRUE(ninja->playerSkin().Has(c.skin));
    EXPECT_FALSE(ninja->legImg()->gameObject()->activeSelf()) << "a hit hides the legs";
  }
  EXPECT_EQ(manager()->PlayerScore(1), score);
  // Skins stay in the order in which they were added, after the archer's own.
  EXPECT_EQ(ninja->skinNames(), (std::vector<std::string>{"ninja", "arrow/arrow1", "arrow/arrow2", "arrow/arrow3"}));
}

TEST_F(ArcheryMasterFixture, HitPointsOfExactlyZeroKillAndTheBarNeverGoesBelowEmpty) {
  struct Case {
    float hp;
    bool dies;
  };
  // A head hit takes 60: from 61 one point is left and the archer lives, from 60 nothing is left
  // and it dies, and from 20 the result is held at 0 instead of -40.
  for (Case c : {Case{61, false}, Case{60, true}, Case{20, true}}) {
    StartMatch(PlayerCountType::TwoPlayer);
    ArcheryMasterPlayerEntity* ninja = Player(2);
    ninja->Hp = c.hp;
    ninja->TakeDamage(1, *Zone(ninja, ArcheryMasterPlayerPart::Head));
    EXPECT_EQ(manager()->PlayerScore(1), 60) << "overkill scores in full";
    EXPECT_GE(ninja->Hp, 0);
    EXPECT_GE(ninja->hpSlider()->size().x, 0);
    // The bar is 2 units wide at 100 hit points, so the single point left from 61 gives a width of
    // 0.02.
    EXPECT_FLOAT_EQ(ninja->hpSlider()->size().x, 2 * ninja->Hp / 100);
    // The match is not over at the hit itself but once the death animation has finished, so the
    // time has to pass before the check.
    eng.StepSeconds(2);  // the death animation completes
    EXPECT_EQ(manager()->isGameOver(), c.dies) << c.hp;
    gaming->ExitGame();
  }
}

TEST_F(ArcheryMasterFixture, ADeathEndsTheMatchOneSecondAfterBothCamerasAreHomeWithTheLoserFirst) {
  StartMatch(PlayerCountType::TwoPlayer);
  // A body hit takes 30, so this one leaves exactly zero.
  Player(1)->Hp = 30;
  // A finger above the archer pushes the arrow downwards. It lands early and scores nothing, which
  // lets camera 1 get home before camera 2. It also releases first, so both arrows leave with the
  // second release.
  Loose(1, {0, 0.5f});          // into the ground
  LooseAt(2, PartPoint(1, 2));  // the warrior's body: 30, its last hit points
  ArcheryMasterCameraFollow* camera2 = manager()->GetCamera(2);
  ASSERT_TRUE(StepUntil([&] { return !manager()->GetArrow(2)->isFly(); }, 5));
  EXPECT_EQ(manager()->GetShootPlayerPart(2), (std::vector<ArcheryMasterPlayerPart>{ArcheryMasterPlayerPart::Body}));
  EXPECT_FALSE(manager()->GetArrow(2)->gameObject()->activeSelf()) << "only the skin shows the arrow";
  // The camera rests on the hit for the 3 s the arrow stays, then glides home in 0.2 s.
  const engine::Vector3 rest = camera2->Pos();
  const double hitTime = MatchTime();
  ASSERT_TRUE(StepUntil([&] { return camera2->Pos() != rest; }, 4));
  EXPECT_NEAR(MatchTime() - hitTime, 3, 0.05);
  EXPECT_TRUE(manager()->isGameOver()) << "the death animation is in before the camera leaves";
  const double leave = MatchTime();
  ASSERT_TRUE(StepUntil([&] { return camera2->GetRoundEnd(); }, 1));
  EXPECT_NEAR(MatchTime() - leave, 0.2, 0.04);
  EXPECT_EQ(camera2->Pos(), camera2->startPos());
  // Camera 1 must be home already, because the one second to the end runs from the later of the
  // two.
  ASSERT_TRUE(manager()->GetCamera(1)->GetRoundEnd());
  const double home = MatchTime();
  ASSERT_TRUE(StepUntil([&] { return !endTeams.empty(); }, 2));
  EXPECT_EQ(endTeams, (std::vector<int>{0}));
  EXPECT_NEAR(endTimes[0] - home, 1, 0.05);
  EXPECT_EQ(manager()->roundCount(), 1) << "no round after the death";
  ASSERT_EQ(manager()->GetGameResults().size(), 2u);
  // The rows come in order of defeat, not of rank: the loser is first with rank 2, and the winner
  // follows with rank 1.
  const GameResultData& loser = manager()->GetGameResults()[0];
  const GameResultData& winner = manager()->GetGameResults()[1];
  EXPECT_EQ(loser.rankid, 2);
  EXPECT_EQ(loser.playerIndex, 1);
  EXPECT_FALSE(loser.isWin);
  EXPECT_EQ(loser.playerScore, 0);
  EXPECT_EQ(winner.rankid, 1);
  EXPECT_EQ(winner.playerIndex, 2);
  EXPECT_TRUE(winner.isWin);
  EXPECT_EQ(winner.playerScore, 30);
  EXPECT_EQ(winner.scoreType, GameScoreType::Score);
  EXPECT_FALSE(FormOpen(static_cast<int>(UIFormId::ArcheryMasterView)));
}

TEST_F(ArcheryMasterFixture, CamerasFollowTheirArrowWithinTheirLimitsAndTheCueFollowsThem) {
  StartMatch(PlayerCountType::TwoPlayer);
  // The landing point lies 8 units past the ninja while the camera may go only 5 past it, so the
  // follow is sure to run into its right limit.
  LooseAt(1, Position(2) + engine::Vector2(8, 4));  // high over the ninja, into the ground beyond
  Loose(2, {2.5f, 2.5f});
  ArcheryMasterCameraFollow* camera = manager()->GetCamera(1);
  const float minX = Position(1).x - 5, maxX = Position(2).x + 5;
  std::set<std::string> cues;
  auto* view = Form<ArcheryMasterView>(static_cast<int>(UIFormId::ArcheryMasterView));
  ASSERT_NE(view, nullptr);
  float highest = -1e9f, farthest = -1e9f;
  // Runs until the arrow is removed, not just until it lands, so the limits are also checked while
  // the camera rests.
  while (manager()->GetArrow(1) != nullptr) {
    eng.Step();
    const engine::Vector3 p = camera->Pos();
    ASSERT_GE(p.y, 0);
    ASSERT_LE(p.y, 3.5f);
    ASSERT_GE(p.x, minX);
    ASSERT_LE(p.x, maxX);
    highest = std::max(highest, p.y);
    farthest = std::max(farthest, p.x);
    // The text counts only while the cue is shown, so a stale distance on a hidden cue is left
    // out.
    if (view->CueItem(1)->content->activeSelf()) cues.insert(view->CueItem(1)->_disText->text());
  }
  // Reaching both limits exactly shows that the clamps were at work; a camera that merely stayed
  // inside would also pass the checks in the loop.
  EXPECT_FLOAT_EQ(highest, 3.5f);
  EXPECT_FLOAT_EQ(farthest, maxX);
  EXPECT_GT(cues.size(), 20u) << "the cue changes while the camera follows";

  ArcheryMasterCueItem* cue = view->CueItem(1);
  // The cue appears from 7 units on: 6.99 hides it and 7 itself shows it.
  cue->SetDis(6.99f);
  EXPECT_FALSE(cue->content->activeSelf());
  cue->SetDis(7);
  EXPECT_TRUE(cue->content->activeSelf());
  EXPECT_EQ(cue->_disText->text(), "7.0m");
  EXPECT_EQ(ArcheryMasterCueItem::Format(12.34f), "12.3m");
}

}  // namespace Vorn::Main

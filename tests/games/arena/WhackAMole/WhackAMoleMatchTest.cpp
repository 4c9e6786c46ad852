// The WhackAMole match through its manager, heroes, rats and HUD: spawns on the grid, scoring,
// the ranking, the countdown's end, the computer heroes' choices and the progression reports.
#include <algorithm>
#include <string>
#include <vector>

#include "WhackAMoleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/arena/WhackAMole/WhackAMoleMap.h"
#include "games/arena/WhackAMole/WhackAMoleMapHole.h"
#include "games/arena/WhackAMole/WhackAMoleUIItem.h"
#include "match/CountDownItem.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

namespace {

using UpdateList = IMatchProgression::UpdateList;

// Rats that rise at once and stay up far longer than any test waits.
constexpr WhackAMoleWave kLongRats{0, 60, 1, 30, 0, 60};

// The result rows' seats, ranks and wins, in row order.
struct Ranking {
  std::vector<int> seats, ranks, wins;
};
// Splits the rows into three parallel lists so that one comparison checks the order and length of
// a whole ranking; isWin goes into an int list, so a win reads as 1 and a loss as 0.
Ranking RankingOf(const std::vector<GameResultData>& rows) {
  Ranking r;
  for (const GameResultData& row : rows) {
    r.seats.push_back(row.playerIndex);
    r.ranks.push_back(row.rankid);
    r.wins.push_back(row.isWin);
  }
  return r;
}

std::string BadgeText(WhackAMoleUIItem* item) {
  return item->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
}

}  // namespace

using WhackAMoleMatch = WhackAMoleFixture;

TEST_F(WhackAMoleMatch, TheStickTurnsAHeroInTheCountdownAndWalksItOnlyInTheMatch) {
  // Registers and enters by hand because the fixture's StartMatch also runs the countdown, and the
  // first half of this test has to steer while it is still running.
  WhackAMoleTemplates::Register(tuning);
  EnterMatch(GameID::WhackAMole, PlayerCountType::OnePlayer, GameAIType::Easy, 0);
  eng.Step();
  WhackAMolePlayerEntity* hero = Hero(1);
  ASSERT_NE(hero, nullptr);
  // Serves twice: to show that the hero stood still in the countdown, and then as the origin of
  // the walk, which is valid only because it stood.
  const engine::Vector3 start = hero->transform()->position();
  for (int i = 0; i < 30; ++i) {
    Steer(1, {1, 0});
    eng.Step();
  }
  EXPECT_NEAR(hero->transform()->forward().x, 1, 1e-5f);                                 // turned to the stick
  EXPECT_NEAR(engine::Mathf::Distance(hero->transform()->position(), start), 0, 0.01f);  // but stood

  ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 4));
  eng.Step();  // the start reaches the hero
  for (int i = 0; i < 30; ++i) {
    Steer(1, {0.1f, 0});  // a slight push walks at full speed
    eng.Step();
  }
  const float walked = hero->transform()->position().x - start.x;
  // Thirty frames are half a second, so a hero at full speed covers half of playerMoveSpeedScale.
  // The push of 0.1 has no place in the sum: the stick gives the direction and not the speed.
  EXPECT_NEAR(walked, manager()->tuning().playerMoveSpeedScale * 0.5f, 0.05f);
  Steer(1, {0, 0});
  eng.Step();
  // Read after one frame with the stick centred, so the check covers only what happens after the
  // release: no drift in half a second, and the facing kept though there is no direction to turn
  // to.
  const float stoppedAt = hero->transform()->position().x;
  StepToMatchTime(MatchTime() + 0.5);
  EXPECT_NEAR(hero->transform()->position().x, stoppedAt, 0.01f);
  EXPECT_NEAR(hero->transform()->forward().x, 1, 1e-5f);
}

TEST_F(WhackAMoleMatch, ASpawnPutsUpEveryColourInTurnAndSkipsWhatFindsNoHole) {
  // Only the Easy list is changed, as the match is played on Easy; it must be set before
  // StartMatch, which registers the tuning as it stands.
  tuning.easyWaves = {{0, 60, 3, 2.5f, 1, 60}};
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 0);  // the Easy grid: 3 x 3
  eng.Step();
  std::vector<int> colours;
  for (WhackAMoleRatEntity* rat : Rats()) colours.push_back(rat->playerIndex);
  // Comparing the whole list fixes order and number at once: colours 1 to 4 twice fill eight of
  // the nine holes, the ninth gets colour 1 again, and nothing rises after it.
  EXPECT_EQ(colours, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
  ASSERT_EQ(manager()->createPos.size(), 9u);
  // Nine rats and nine occupied holes together mean that no two rats share one.
  for (WhackAMoleMapHole* hole : manager()->createPos) EXPECT_TRUE(hole->hasRat());
}

TEST_F(WhackAMoleMatch, OwnColourScoresTwoAnyOtherOneAndAWhackedRatNoMore) {
  OneRow(kLongRats);
  StartMatch(PlayerCountType::TwoPlayer, GameAIType::Easy, 0);
  // Slot 0 stays null so that the index is the colour. A braced list is evaluated from left to
  // right, so the four waits run in turn, and all four rats are up before the first whack.
  WhackAMoleRatEntity* rats[5] = {nullptr, RatUp(1), RatUp(2), RatUp(3), RatUp(4)};
  for (int c = 1; c <= 4; ++c) ASSERT_NE(rats[c], nullptr) << c;
  Whack(1, rats[1]);
  Whack(1, rats[3]);  // seats 3 and 4 have no player here: their rats score 1 for anyone
  Whack(2, rats[4]);
  Whack(2, rats[2]);
  Whack(2, rats[1]);  // already whacked
  // Seat 1 gets 2 for colour 1 and 1 for colour 3; seat 2 gets 1 for colour 4 and 2 for colour 2.
  // Had the repeated whack of the first rat counted, seat 2 would stand at 4.
  EXPECT_EQ(manager()->Score(1), 3);
  EXPECT_EQ(manager()->Score(2), 3);
  // The colours are listed in the order they were whacked, one entry a rat, whatever each was
  // worth.
  EXPECT_EQ(*manager()->HitColours(1), (std::vector<int>{1, 3}));
  EXPECT_EQ(manager()->hitSelfRatNum, 1);  // seat 1's own colour
  EXPECT_EQ(rats[1]->spritePath(), "gw1_2");
  EXPECT_EQ(Hero(1)->currentAnimation(), "hit");
  StepToMatchTime(MatchTime() + 0.5);
  EXPECT_EQ(Hero(1)->currentAnimation(), "idle2");
}

TEST_F(WhackAMoleMatch, TwoHeroesReachingARatInOneStepLeaveItToTheNearer) {
  OneRow(kLongRats);
  StartMatch(PlayerCountType::TwoPlayer, GameAIType::Easy, 0);
  // Colour 3 belongs to neither hero, so whoever gets the rat scores 1 and the colour cannot
  // favour a side.
  WhackAMoleRatEntity* rat = RatUp(3);
  ASSERT_NE(rat, nullptr);
  const engine::Vector3 at = rat->transform()->position();
  // Hero 1 stands 0.6 away and hero 2 stands 0.5 away. The farther one touches first below, so a
  // rule of first come, first served would give seat 1 the point and fail the test.
  Hero(1)->transform()->SetPosition(at + engine::Vector3(0.6f, 0, 0));
  Hero(2)->transform()->SetPosition(at + engine::Vector3(-0.5f, 0, 0));
  Touch(1, rat);  // in the order one step's contacts come
  Touch(2, rat);
  EXPECT_EQ(manager()->Score(1) + manager()->Score(2), 0);  // settled at the rat's update
  eng.Step();
  EXPECT_EQ(manager()->Score(1), 0);
  EXPECT_EQ(manager()->Score(2), 1);
}

TEST_F(WhackAMoleMatch, ARatWhackedWhileShrinkingScoresAndIsGoneWithinASecond) {
  // The 0.5 where kLongRats has 30 makes the rat start to sink within the second that the wait
  // below allows.
  OneRow({0, 60, 1, 0.5f, 0, 60});
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 0);
  WhackAMoleRatEntity* rat = RatUp(2);
  ASSERT_NE(rat, nullptr);
  ASSERT_TRUE(StepUntil([&] { return rat->ratState == WhackAMoleRatEntity::RatState::Hide; }, 1));
  eng.Step();
  ASSERT_TRUE(rat->canclick);  // shrinking, and still to be whacked
  // The hole and the id are read before the whack because the rat's entity goes away afterwards;
  // the last checks use these two and no longer touch the rat.
  WhackAMoleMapHole* hole = rat->hole;
  const int id = rat->Id();
  Whack(1, rat);
  EXPECT_EQ(manager()->Score(1), 1);
  EXPECT_TRUE(StepUntil([&] { return !entities->HasEntity(id); }, 1));
  EXPECT_FALSE(hole->hasRat());
}

TEST_F(WhackAMoleMatch, EqualTopTotalsGiveTheLowerSeatRankOneAndTheOnlyWin) {
  OneRow(kLongRats);
  StartMatch(PlayerCountType::ThreePlayer, GameAIType::Easy, 0);
  // Seat 3 scores first and seat 2 second, one point each with a colour not their own. The tie
  // then goes to seat 2, which shows that the seat decides and not the time of scoring.
  Whack(3, RatUp(1));
  Whack(2, RatUp(4));
  // Ends the match at once instead of playing out the 60 seconds of the row.
  manager()->CheckGameResult();
  for (const GameResultData& row : manager()->GetGameResults()) EXPECT_EQ(row.scoreType, GameScoreType::Score);
  Ranking r = RankingOf(manager()->GetGameResults());
  EXPECT_EQ(r.seats, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(r.ranks, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.wins, (std::vector<int>{1, 0, 0}));
  eng.Step();
  // The end event is looked for after one more frame; comparing with a list of one entry also
  // shows that it came only once.
  EXPECT_EQ(endTeams, std::vector<int>{0});
}

TEST_F(WhackAMoleMatch, TwoAgainstTwoRanksTheFourOneByOneWithoutSides) {
  OneRow(kLongRats);
  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer, GameAIType::Easy, 0);
  // Seat 4 whacks its own colour for 2 and seat 2 another colour for 1, while seats 1 and 3 stay
  // at 0 and follow in seat order. Seat 2 gets no share in seat 4's win.
  Whack(4, RatUp(4));
  Whack(2, RatUp(1));
  manager()->CheckGameResult();
  Ranking r = RankingOf(manager()->GetGameResults());
  EXPECT_EQ(r.seats, (std::vector<int>{4, 2, 1, 3}));
  EXPECT_EQ(r.ranks, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(r.wins, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(WhackAMoleMatch, TheCountdownEndsTheMatchOnceWhateverTheNumberOfItsItems) {
  // The first row's countdown is the length of the match; the rest of the packaged tuning stays as
  // loaded.
  tuning.easyWaves[0].countDownTime = 3;
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  ASSERT_EQ(View()->countDownItems().size(), 2u);
  for (CountDownItem* item : View()->countDownItems()) EXPECT_EQ(item->ShownText(), "3");
  // The checks at 2.9 and 3.1 seconds enclose the end at 3, with room for the frame on which it
  // falls.
  StepToMatchTime(2.9);
  EXPECT_TRUE(manager()->IsGaming());
  StepToMatchTime(3.1);
  EXPECT_FALSE(manager()->IsGaming());
  EXPECT_EQ(manager()->GetGameResults().size(), 2u);
  EXPECT_EQ(View(), nullptr);  // the ranking closed the HUD
  // Runs on well past the end, so that a second end, say one from each countdown item, would show
  // as another entry in endTeams.
  StepToMatchTime(6);
  EXPECT_EQ(endTeams, std::vector<int>{0});
}

TEST_F(WhackAMoleMatch, ADifficultyOutsideEasyToExtraPlaysTheHardGridAndSaysSo) {
  int warnings = 0;
  int sub = engine::Log::Subscribe([&](engine::LogLevel level, const std::string& message, const std::string&) {
    // The comparison adds 1 or 0, so other warnings and other levels leave the count alone.
    warnings += level == engine::LogLevel::Warning && message.find("Hard grid") != std::string::npos;
  });
  // One value on either side of the valid range. Each match must warn once, which makes the two
  // warnings expected at the end.
  for (int level : {0, 7}) {
    StartMatch(PlayerCountType::TwoPlayer, static_cast<GameAIType>(level), 0);
    EXPECT_EQ(manager()->map->gameAIIndex, 2) << level;
    EXPECT_EQ(manager()->createPos.size(), 16u) << level;  // 4 x 4
    EXPECT_EQ(manager()->whackAMoleWave.size(), tuning.hardWaves.size()) << level;
    gaming->ExitGame();
  }
  // The subscriber holds a reference to the local counter, so it has to be removed before the test
  // returns.
  engine::Log::Unsubscribe(sub);
  EXPECT_EQ(warnings, 2);
}

TEST_F(WhackAMoleMatch, AComputerHeroChasesItsOwnColourAndRetargetsAfterItsInterval) {
  OneRow({0, 60, 2, 30, 0, 60});
  struct Case {
    GameAIType level;
    // At 60 frames a second, 6 frames are a tenth of a second for Hard and 30 are half a second
    // for Easy.
    int frames;  // from dropping a target to choosing the next
  };
  for (Case c : {Case{GameAIType::Hard, 6}, Case{GameAIType::Easy, 30}}) {
    StartMatch(PlayerCountType::OnePlayer, c.level, 1);
    WhackAMoleAI* ai = Hero(2)->ai();
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(RatUp(2), nullptr);
    ASSERT_TRUE(StepUntil([&] { return ai->target() != nullptr; }, 1));
    EXPECT_EQ(ai->target()->playerIndex, 2);

    // Beside a rat of another colour, it still goes for its own.
    WhackAMoleRatEntity* other = RatUp(3);
    ASSERT_NE(other, nullptr);
    // Scaling by 0.8 leaves a fifth of the rat's distance from the centre between them: for a rat
    // at x = 5 the hero would stand at x = 4.
    engine::Vector3 beside = other->transform()->position() * 0.8f;  // towards the centre
    Hero(2)->transform()->SetPosition(beside);
    ai->UpdateAI();
    ASSERT_TRUE(StepUntil([&] { return ai->target() != nullptr; }, 1));
    WhackAMoleRatEntity* own = ai->target();
    EXPECT_EQ(own->playerIndex, 2);
    // Proves that the choice was a real one: the hero's own rat was the farther of the two, so a
    // hero going for the nearest would have taken the other.
    EXPECT_GT(engine::Mathf::Distance(beside, own->transform()->position()),
              engine::Mathf::Distance(beside, other->transform()->position()));

    // Whacked by someone else: dropped on the next frame, the next one chosen an interval later.
    Whack(1, own);
    eng.Step();
    EXPECT_EQ(ai->target(), nullptr);
    int frames = 0;
    // The limit of 60 keeps a hero that never chooses again from hanging the test; the count would
    // then be 60 and match neither case. Counting starts after the frame that dropped the target.
    while (ai->target() == nullptr && frames < 60) {
      eng.Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    gaming->ExitGame();
  }
}

TEST_F(WhackAMoleMatch, ReportsCountSeatOnesOwnColourWhacksAndItsWin) {
  progression.achievementLimits = {{15, 1}, {17, 4}};
  // Four whacks of colours 1 to 4 give seat 1 the score 2 + 1 + 1 + 1 = 5. That reaches the limits
  // 4 and 5 but not 6, so 40 and 42 are reported and 41 is not.
  progression.dailyTaskLimits = {{40, 4}, {41, 6}, {42, 5}};
  OneRow(kLongRats);
  struct Case {
    const char* name;
    PlayerCountType mode;
    std::vector<int> seatOneWhacks, seatTwoWhacks;  // rat colours
    UpdateList achievements, tasks;
  };
  const Case cases[] = {
      {"a win with every colour",
       PlayerCountType::TwoPlayer,
       {1, 2, 3, 4},
       {},
       {{15, 1}, {17, 1}},
       {{37, 1}, {38, 1}, {39, 1}, {40, 1}, {42, 1}}},
      {"a win without its own colour", PlayerCountType::TwoPlayer, {2, 3}, {}, {{16, 1}}, {}},
      {"a loss", PlayerCountType::TwoPlayer, {1}, {2, 3, 4}, {{15, 1}}, {}},
      {"two against two", PlayerCountType::TwoPlayerVsTwoPlayer, {1, 2, 3, 4}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // All cases share one progression object, so the last match's reports are dropped first.
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(c.mode, GameAIType::Easy, 0);
    for (int colour : c.seatOneWhacks) Whack(1, RatUp(colour));
    for (int colour : c.seatTwoWhacks) Whack(2, RatUp(colour));
    manager()->CheckGameResult();
    eng.Step();
    std::vector<UpdateList> achievements, tasks;
    // The expected value is a list of calls. A case with nothing to report expects no call at all,
    // which differs from one call with an empty list.
    if (!c.achievements.empty()) achievements.push_back(c.achievements);
    if (!c.tasks.empty()) tasks.push_back(c.tasks);
    EXPECT_EQ(progression.achievementUpdates, achievements) << c.name;
    EXPECT_EQ(progression.dailyTaskUpdates, tasks) << c.name;
    gaming->ExitGame();
  }
}

TEST_F(WhackAMoleMatch, TheHudShowsABadgePerHeroInItsSeatsColour) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 2);
  const std::vector<WhackAMoleUIItem*>& items = View()->items();
  ASSERT_EQ(items.size(), 4u);
  // One human and two computers make three heroes; the fourth badge exists all the same and is
  // only hidden.
  for (int seat = 1; seat <= 3; ++seat) {
    WhackAMoleUIItem* item = items[static_cast<size_t>(seat - 1)];
    EXPECT_TRUE(item->gameObject()->activeSelf()) << seat;
    EXPECT_EQ(item->gameObject()->GetComponent<engine::Image>()->color(), GameCommonUtils::GetPlayerColor(seat));
    EXPECT_EQ(BadgeText(item), "0");
  }
  EXPECT_FALSE(items[3]->gameObject()->activeSelf());
}

TEST_F(WhackAMoleMatch, TwoQuickWhacksFlyTwoStarsAndTheBadgeCountsAsEachLands) {
  OneRow(kLongRats);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 0);
  WhackAMoleUIItem* badge = View()->items()[0];
  // Both rats are found before the first whack, so that waiting for the second cannot stretch the
  // gap of 0.4 seconds between the two whacks.
  WhackAMoleRatEntity* first = RatUp(2);
  WhackAMoleRatEntity* second = RatUp(3);
  Whack(1, first);
  const double firstAt = MatchTime();
  StepToMatchTime(firstAt + 0.4);
  Whack(1, second);
  eng.Step();
  EXPECT_EQ(View()->flyingStars(), 2);
  EXPECT_EQ(BadgeText(badge), "0");
  // At 1.1 seconds the first star has landed while the second, sent 0.4 later, is still flying; by
  // 1.5 both are down. Each whack is worth 1, so the badge goes 0, 1, 2, behind the score kept by
  // the manager.
  StepToMatchTime(firstAt + 1.1);
  EXPECT_EQ(BadgeText(badge), "1");
  EXPECT_EQ(View()->flyingStars(), 1);
  StepToMatchTime(firstAt + 1.5);
  EXPECT_EQ(BadgeText(badge), "2");
  EXPECT_EQ(View()->flyingStars(), 0);
}

}  // namespace Vorn::Main

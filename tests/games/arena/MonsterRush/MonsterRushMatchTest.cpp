// The MonsterRush match through its manager, heroes, monsters and HUD: steering, heroes going
// out and the match's end, the survival badges, bumps and the progression reports.
#include <string>
#include <vector>

#include "MonsterRushFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/CommonScoreItem.h"
#include "match/GameCommonUtils.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

namespace {

using UpdateList = IMatchProgression::UpdateList;

// One monster a spawn, once a minute.
constexpr MonsterRushWave kOneMonster{0, 60, 1, 1};

// The Text is used without a null check, so the badge must have one beneath it.
std::string BadgeText(const CommonScoreItem* item) {
  return item->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
}

}  // namespace

using MonsterRushMatch = MonsterRushFixture;

TEST_F(MonsterRushMatch, TheStickSteersAHeroOnlyInTheMatchAndNotOnceItIsOut) {
  StandingMonsters(kOneMonster);
  // The tuning is registered by hand because the fixture's StartMatch would also run the
  // countdown, and the first part of this test has to steer during it.
  MonsterRushTemplates::Register(tuning);
  EnterMatch(GameID::MonsterRush, PlayerCountType::TwoPlayer, GameAIType::Easy, 0);
  eng.Step();
  MonsterRushPlayerEntity* hero = Hero(1);
  ASSERT_NE(hero, nullptr);
  const engine::Quaternion facing = hero->transform()->rotation();
  const engine::Vector3 start = hero->transform()->position();
  Steer(1, {-1, 0});  // the countdown: ignored, not even a turn
  EXPECT_EQ(hero->transform()->rotation(), facing);
  EXPECT_FLOAT_EQ(hero->moveSpeed, 0);

  ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 4));
  eng.Step();
  // Thirty steps of 1/60 s are half a second of walking, hence the speed times 0.5 below. The
  // stick is fed again before each step.
  for (int i = 0; i < 30; ++i) {
    Steer(1, {-1, 0});
    eng.Step();
  }
  EXPECT_NEAR(hero->transform()->position().x, start.x - manager()->tuning().playerMoveSpeedScale * 0.5f, 0.05f);

  // Catch reports the contact straight to the hero's collider callback, so no monster has to reach
  // it.
  Catch(1);
  EXPECT_TRUE(hero->isDeath);
  EXPECT_EQ(sounds.back(), static_cast<int>(SoundID::Hit));
  const engine::Quaternion outFacing = hero->transform()->rotation();
  Steer(1, {0, 1});
  EXPECT_EQ(hero->transform()->rotation(), outFacing);
  EXPECT_EQ(hero->currentAnimation(), "die");
  StepToMatchTime(MatchTime() + 1.6);  // the flight is over
  EXPECT_EQ(hero->currentAnimation(), "die2");
}

// At the Extra level a hero gets no steering object. The tests below rely on this: such a computer
// hero stays where it is and is out only when the test catches it.
TEST_F(MonsterRushMatch, AnExtraComputerHeroStandsWhereItStarted) {
  StandingMonsters(kOneMonster);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 1);
  MonsterRushPlayerEntity* hero = Hero(2);
  EXPECT_EQ(hero->ai(), nullptr);
  const engine::Vector3 start = hero->transform()->position();
  StepToMatchTime(5);
  EXPECT_NEAR(engine::Mathf::Distance(hero->transform()->position(), start), 0, 1e-3f);
}

TEST_F(MonsterRushMatch, TheLastTeamOrNoHumanLeftEndsTheMatchRankedBySurvival) {
  StandingMonsters(kOneMonster);
  struct Row {
    int seat, rank;
    bool win;
    int score;
  };
  struct Case {
    const char* name;
    PlayerCountType mode;
    GameAIType ai;
    int computers;
    // Times must ascend, since the match clock is only stepped forward between outs.
    std::vector<std::pair<double, int>> outs;  // (match seconds, seat)
    std::vector<Row> rows;
    // The one team the end event must carry, or -1 when nobody wins.
    int winTeam;
  };
  // Scores are milliseconds survived, and rows come in the order of going out, with those still in
  // last. A hero still in at the end gets one second more than the last out: 7.25 s gives 7250 to
  // seat 4 and 8250 to seat 1. In the team case seat 1 is out first but still ranks 1, because its
  // partner, seat 2, outlasts seats 3 and 4. With two computers left, both score 3000 but only
  // seat 2 wins. A lone human ranks 1 without a win.
  const Case cases[] = {
      {"one human and two computers",
       PlayerCountType::OnePlayer,
       GameAIType::Extra,
       2,
       {{2.0, 1}},
       {{1, 3, false, 2000}, {2, 1, true, 3000}, {3, 2, false, 3000}},
       2},
      {"four humans",
       PlayerCountType::FourPlayer,
       GameAIType::NotAI,
       0,
       {{2.0, 2}, {5.5, 3}, {7.25, 4}},
       {{2, 4, false, 2000}, {3, 3, false, 5500}, {4, 2, false, 7250}, {1, 1, true, 8250}},
       1},
      {"two against two",
       PlayerCountType::TwoPlayerVsTwoPlayer,
       GameAIType::NotAI,
       0,
       {{1.0, 1}, {2.0, 3}, {3.0, 4}},
       {{1, 1, true, 1000}, {3, 2, false, 2000}, {4, 2, false, 3000}, {2, 1, true, 4000}},
       1},
      {"a lone human", PlayerCountType::OnePlayer, GameAIType::Easy, 0, {{1.5, 1}}, {{1, 1, false, 1500}}, -1},
  };
  for (const Case& c : cases) {
    endTeams.clear();
    StartMatch(c.mode, c.ai, c.computers);
    for (size_t k = 0; k < c.outs.size(); ++k) {
      // Checked before each out, so only the last one in the list may end the match.
      EXPECT_TRUE(manager()->IsGaming()) << c.name << ": the match ended early";
      StepToMatchTime(c.outs[k].first);
      Catch(c.outs[k].second);
    }
    EXPECT_FALSE(manager()->IsGaming()) << c.name;
    // The match stops within the catch itself; the results and the end event are read a frame
    // later.
    eng.Step();
    ASSERT_EQ(manager()->GetGameResults().size(), c.rows.size()) << c.name;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const GameResultData& row = manager()->GetGameResults()[i];
      EXPECT_EQ(row.playerIndex, c.rows[i].seat) << c.name << " row " << i;
      EXPECT_EQ(row.rankid, c.rows[i].rank) << c.name << " row " << i;
      EXPECT_EQ(row.isWin, c.rows[i].win) << c.name << " row " << i;
      EXPECT_EQ(row.playerScore, c.rows[i].score) << c.name << " row " << i;
      EXPECT_EQ(row.scoreType, GameScoreType::Time) << c.name;
    }
    EXPECT_EQ(endTeams, std::vector<int>{c.winTeam}) << c.name;
    gaming->ExitGame();
  }
}

TEST_F(MonsterRushMatch, BadgesCountTheSecondsOfTheHeroesStillInAndTheWinnersEndOnOneMore) {
  StandingMonsters(kOneMonster);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 2);
  const std::vector<CommonScoreItem*>& items = View()->items();
  ASSERT_EQ(items.size(), 4u);
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_TRUE(items[seat - 1]->gameObject()->activeSelf()) << seat;
    EXPECT_EQ(items[seat - 1]->gameObject()->GetComponent<engine::Image>()->color(),
              GameCommonUtils::GetPlayerColor(seat));
  }
  EXPECT_FALSE(items[3]->gameObject()->activeSelf());
  // One frame short of a full second still reads 0, so badges drop the fraction.
  StepToMatchTime(1.0 - 1.0 / 60);
  EXPECT_EQ(BadgeText(items[0]), "0");
  StepToMatchTime(1.0);
  EXPECT_EQ(BadgeText(items[0]), "1");
  StepToMatchTime(2.5);
  Catch(2);  // a computer out keeps its badge at its time
  StepToMatchTime(4.5);
  Catch(1);  // no human left
  eng.Step();
  EXPECT_EQ(BadgeText(items[1]), "2");
  EXPECT_EQ(BadgeText(items[0]), "4");
  EXPECT_EQ(BadgeText(items[2]), "5");  // the winner: one more than the last tick
  EXPECT_TRUE(items[1]->gameObject()->activeSelf());
}

TEST_F(MonsterRushMatch, AComputerCaughtSoonAfterAHumanBumpedItCountsForTheReports) {
  StandingMonsters(kOneMonster);
  // The ids set to 2 are those the reports may contain; 27 and 29, set to 9, must stay out of
  // them.
  progression.achievementLimits = {{11, 2}, {12, 2}};
  progression.dailyTaskLimits = {{25, 2}, {26, 2}, {27, 9}, {28, 2}, {29, 9}, {30, 2}};
  struct Case {
    // Seconds from the bump to the catch: 2.5 still counts as bumped out, 3.5 no longer does.
    double caughtAfterBump;
    int bumpedOut;
  };
  for (Case c : {Case{2.5, 1}, Case{3.5, 0}}) {
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 1);
    // The human walks into the standing computer hero.
    MonsterRushPlayerEntity* human = Hero(1);
    MonsterRushPlayerEntity* computer = Hero(2);
    engine::Vector3 target = computer->transform()->position();
    // The human starts 1.2 short of the computer along z and is steered towards +z, so contact
    // comes well within the two seconds allowed.
    human->transform()->SetPosition(target + engine::Vector3(0, 0, -1.2f));
    ASSERT_TRUE(StepUntil(
        [&] {
          Steer(1, {0, 1});
          return computer->collisionPlayerTime > 0;
        },
        2));
    const double bumpedAt = MatchTime();
    StepToMatchTime(bumpedAt + c.caughtAfterBump);
    Catch(2);  // only the human is left
    eng.Step();
    EXPECT_EQ(manager()->collisionAIDeathCount(), c.bumpedOut) << c.caughtAfterBump;
    // Whole seconds the match lasted; the wait after the bump alone gives at least 2.
    const int seconds = static_cast<int>(bumpedAt + c.caughtAfterBump);
    ASSERT_GE(seconds, 2);
    EXPECT_EQ(progression.achievementUpdates, (std::vector<UpdateList>{{{11, 1}, {12, 1}}}));
    UpdateList tasks{{25, 1}, {26, 1}};
    // Ids 28 and 30 are expected only when the bump led to the catch, and after 25 and 26, as the
    // lists are compared in order.
    if (c.bumpedOut > 0) tasks.insert(tasks.end(), {{28, 1}, {30, 1}});
    EXPECT_EQ(progression.dailyTaskUpdates, std::vector<UpdateList>{tasks}) << c.caughtAfterBump;
    gaming->ExitGame();
  }
}

TEST_F(MonsterRushMatch, RestartPutsEveryHeroBackAndClearsTheFieldAndTheBadges) {
  StandingMonsters(kOneMonster);
  StartMatch(PlayerCountType::TwoPlayer, GameAIType::Medium, 2);
  ASSERT_EQ(manager()->players().size(), 4u);
  // Past two seconds the badges have left 0, so finding 0 after the restart shows that they were
  // reset.
  StepToMatchTime(2.2);
  Catch(1);
  Catch(2);  // no human left
  ASSERT_FALSE(manager()->IsGaming());
  MonsterRushMonsterEntity* monster = AnyMonster();
  ASSERT_NE(monster, nullptr);
  // The id is kept because the monster must be gone after the restart and its pointer can't be
  // used then.
  const int monsterId = monster->Id();
  gaming->GameRestart();
  eng.Step();
  EXPECT_FALSE(entities->HasEntity(monsterId));
  for (int seat = 1; seat <= 4; ++seat) {
    MonsterRushPlayerEntity* hero = Hero(seat);
    EXPECT_FALSE(hero->isDeath) << seat;
    EXPECT_NEAR(engine::Mathf::Distance(hero->transform()->position(), tuning.playerSpawnPoints[seat - 1]), 0, 1e-4f);
    EXPECT_EQ(BadgeText(View()->items()[seat - 1]), "0") << seat;
  }
  // The restart runs the countdown again, so play resumes only after a wait.
  ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 4));
  EXPECT_TRUE(manager()->deathPlayers().empty());
  EXPECT_EQ(manager()->monsterRushAIs()->size(), 2u);  // the computer heroes kept their steering
}

TEST_F(MonsterRushMatch, NoMoreThanFourHeroesTakeTheField) {
  StandingMonsters(kOneMonster);
  // Four humans and three computers ask for seven heroes; the field takes four, so three catches
  // leave one and end the match.
  StartMatch(PlayerCountType::FourPlayer, GameAIType::Hard, 3);
  eng.Step();
  EXPECT_EQ(manager()->players().size(), 4u);
  Catch(1);
  Catch(2);
  Catch(3);
  EXPECT_FALSE(manager()->IsGaming());
  EXPECT_EQ(manager()->GetGameResults().size(), 4u);
}

}  // namespace Vorn::Main

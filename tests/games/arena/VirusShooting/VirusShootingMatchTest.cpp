// The VirusShooting match: waves, shared hearts, splitting, the result rows and the reports.
#include <algorithm>
#include <map>
#include <set>

#include "VirusShootingFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "games/arena/VirusShooting/VirusShootingItem.h"
#include "games/arena/VirusShooting/VirusShootingTuning.h"
#include "shell/SoundID.h"

namespace Vorn::Main {
namespace {

// Each test sets its own rows before StartMatch, because wave 1 starts with the match. SetWaves
// also frees the previous rows, while the table source hands out raw pointers to them.
class VirusShootingMatchTest : public VirusShootingFixture {};

TEST_F(VirusShootingMatchTest, ClearingAWaveStartsTheNextAtOnceWithItsOwnTime) {
  SetWaves({"1\t2\t100", "2\t1\t5", "3\t1\t100", "4\t1\t100"});
  StartMatch(PlayerCountType::OnePlayer);
  // waveIndex() is the number of the next wave to start, so it reads 2 while wave 1 is on the
  // field.
  ASSERT_EQ(manager()->waveIndex(), 2);
  ASSERT_EQ(manager()->enemies().size(), 2u);
  Step(1);
  ParkViruses();
  ClearField();
  EXPECT_EQ(manager()->waveIndex(), 3) << "wave 2 starts when wave 1 is cleared";
  // Parking moves only the viruses alive at the time of the call, so each new wave has to be
  // parked again.
  ParkViruses();
  // Wave 2's own 5 s, not wave 1's 100 s, bring wave 3.
  Step(4.9);
  EXPECT_EQ(manager()->waveIndex(), 3);
  // 4.9 s and 0.2 s make 5.1 s since wave 2 began, just past its own time.
  Step(0.2);
  EXPECT_EQ(manager()->waveIndex(), 4);
  EXPECT_TRUE(manager()->IsGaming());
}

TEST_F(VirusShootingMatchTest, TheMatchEndsAfterWaveTwentyIsClearedOrOnAMissingRow) {
  {
    SCOPED_TRACE("cleared after wave 20, rows remaining");
    std::vector<std::string> rows;
    for (int i = 1; i <= 22; ++i) rows.push_back(std::to_string(i) + "\t1\t1000");
    SetWaves(rows);
    StartMatch(PlayerCountType::OnePlayer);
    // Nineteen clears finish waves 1 to 19 and leave wave 20 on the field, with the index already
    // at 21. The clear after the loop must then end the match although rows 21 and 22 exist.
    for (int wave = 1; wave < 20; ++wave) ClearField();
    EXPECT_EQ(manager()->waveIndex(), 21);
    EXPECT_TRUE(manager()->IsGaming());
    ClearField();
    EXPECT_FALSE(manager()->IsGaming());
    // A frame passes before the end events are counted.
    eng.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(manager()->waveIndex(), 21) << "no wave 21";
    EXPECT_FALSE(FormOpen(static_cast<int>(UIFormId::VirusShootingView)));
  }
  {
    SCOPED_TRACE("a table of three rows ends when the fourth is asked for");
    // Only the base fixture is restarted, so the row source installed by
    // VirusShootingFixture::SetUp is not set again and still reads from waves. The templates, the
    // end counter and its handler are set up anew for the second match.
    GameFixture::TearDown();
    GameFixture::SetUp();
    VirusShootingTemplates::Register();
    ends = 0;
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs&) { ++ends; });
    SetWaves({"1\t1\t2", "2\t1\t2", "3\t1\t2"});
    StartMatch(PlayerCountType::OnePlayer);
    ParkViruses();
    // With 2 s per row, wave 2 is due at 2 s, wave 3 at 4 s and the absent fourth at 6 s. This
    // stops at 3.9 s with the match running, and the later 2.2 s reach 6.1 s, past the last row.
    Step(3.9);
    ParkViruses();
    EXPECT_TRUE(manager()->IsGaming());
    Step(2.2);
    EXPECT_FALSE(manager()->IsGaming());
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(VirusShootingMatchTest, DeathsCostTheSharedHeartsAndTheFourthEndsTheMatch) {
  SetWaves({"1\t1\t1000"});
  StartMatch(PlayerCountType::TwoPlayer);
  ParkViruses();
  EXPECT_EQ(View()->heartsShown(), 3);
  for (int death = 1; death <= 3; ++death) {
    SCOPED_TRACE(death);
    // Gives seats 2, 1, 2 for deaths 1, 2, 3, so the falling count shows that both ships draw on
    // the same hearts.
    VirusShootingPlayerEntity* ship = Ship(death % 2 + 1);
    ship->TakeDamage(1);
    EXPECT_TRUE(ship->isDeath());
    EXPECT_FALSE(ship->spriteShown());
    EXPECT_EQ(manager()->hearts(), 3 - death);
    EXPECT_EQ(View()->heartsShown(), 3 - death);
    // The countdown 3, 2, 1, then back with a shield.
    std::vector<std::string> shown;
    // 178 frames, two short of the 3 s countdown at 60 frames a second, so the ship is still
    // waiting when the loop ends. A text is stored only when it differs from the last one, which
    // leaves one entry for each number shown.
    for (int frame = 0; frame < 60 * 3 - 2; ++frame) {
      eng.Step();
      if (shown.empty() || shown.back() != ship->timeText()) shown.push_back(ship->timeText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(ship->timeTextShown());
    // Six more frames cover the two left of the countdown and bring the ship back.
    Step(0.1);
    EXPECT_FALSE(ship->isDeath());
    EXPECT_TRUE(ship->IsInvincible());
    EXPECT_TRUE(ship->shieldShown());
    ship->TakeDamage(1);
    EXPECT_FALSE(ship->isDeath()) << "the comeback shield takes the hit";
    Step(3);
  }
  EXPECT_TRUE(manager()->IsGaming());
  // The third death left the hearts at 0 with the match still running. A further death finds none
  // to spend and ends it within the same call.
  Ship(1)->TakeDamage(1);
  EXPECT_FALSE(manager()->IsGaming());
  eng.Step();
  EXPECT_EQ(manager()->deathTime(), 4);
  EXPECT_EQ(ends, 1);
}

// The comeback shield ends at 3 s, inside its 5 s of blinking: the ship is seen again whatever
// the last blink left, and a second result never comes.
TEST_F(VirusShootingMatchTest, AShieldEndingInsideTheBlinkingLeavesTheShipSeen) {
  SetWaves({"1\t1\t1000"});
  StartMatch(PlayerCountType::OnePlayer);
  ParkViruses();
  VirusShootingPlayerEntity* ship = Ship(1);
  // Counts the frames in which the sprite is off. Without it the checks for a visible ship would
  // also pass if the ship had never blinked.
  int hidden = 0;
  // Shields of several lengths, so the blinking is cut in both of its states.
  for (float seconds : {0.3f, 0.5f, 1.1f, 1.7f, 2.3f}) {
    ship->SetInvincible(seconds);
    // Runs ten frames past the end of the shield: for 0.5 s that is 30 + 10 = 40 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) + 10; ++frame) {
      eng.Step();
      hidden += ship->spriteShown() ? 0 : 1;
    }
    EXPECT_FALSE(ship->IsInvincible());
    EXPECT_TRUE(ship->spriteShown()) << seconds << " s";
  }
  // These three deaths use up the three hearts, which is why the hit after the loop ends the
  // match.
  for (int attempt = 0; attempt < 3; ++attempt) {
    ship->TakeDamage(1);
    // Just past the 3 s countdown, so the ship is back and its shield has barely begun.
    Step(3.05);
    ASSERT_TRUE(ship->IsInvincible());
    // 210 frames are 3.5 s, enough to outlast the 3 s shield.
    for (int frame = 0; frame < 60 * 3 + 30; ++frame) {
      eng.Step();
      hidden += ship->spriteShown() ? 0 : 1;
    }
    EXPECT_FALSE(ship->IsInvincible());
    EXPECT_TRUE(ship->spriteShown()) << "attempt " << attempt;
  }
  EXPECT_GT(hidden, 0) << "the ship blinked";
  ship->TakeDamage(1);
  ASSERT_FALSE(manager()->IsGaming());
  const size_t rows = manager()->GetGameResults().size();
  // Asking for the result again and killing the remaining virus must neither add result rows nor
  // raise a second end event.
  manager()->CheckResult();
  ClearField();
  eng.Step();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(manager()->GetGameResults().size(), rows);
}

TEST_F(VirusShootingMatchTest, ALevelThreeVirusSplitsIntoTwoLevelTwos) {
  // The count column is a list by level: 0,0,1 means no level 1, no level 2 and one level 3 virus.
  SetWaves({"1\t0,0,1\t1000"});
  StartMatch(PlayerCountType::OnePlayer);
  ASSERT_EQ(manager()->enemies().size(), 1u);
  VirusShootingEnemyEntity* virus = manager()->enemies()[0];
  virus->transform()->SetPosition({1, 0, 0.3f});
  sounds.clear();
  virus->TakeDamage(virus->Hp());
  ASSERT_EQ(manager()->enemies().size(), 2u);
  // Sorted by z, so the check does not depend on which child is listed first. The children appear
  // 0.5 to either side of the parent's z of 0.3, at -0.2 and 0.8, and keep its x.
  std::multiset<float> zs;
  for (VirusShootingEnemyEntity* child : manager()->enemies()) {
    EXPECT_EQ(child->enemyLevel(), 2);
    EXPECT_FLOAT_EQ(child->transform()->position().x, 1);
    zs.insert(child->transform()->position().z);
  }
  EXPECT_FLOAT_EQ(*zs.begin(), -0.2f);
  EXPECT_FLOAT_EQ(*zs.rbegin(), 0.8f);
  EXPECT_EQ(Count(static_cast<int>(SoundID::Division)), 1);
  EXPECT_EQ(Count(static_cast<int>(SoundID::VirusDeath)), 1);
  // A level-1 virus only dies.
  sounds.clear();
  ClearField();
  // The two level 2 viruses divide once each, giving two division sounds. Their deaths and those
  // of the four level 1 viruses they leave make 2 + 4 = 6 death sounds.
  EXPECT_EQ(Count(static_cast<int>(SoundID::Division)), 2);
  EXPECT_EQ(Count(static_cast<int>(SoundID::VirusDeath)), 6);
}

TEST_F(VirusShootingMatchTest, HitPointsFollowTheLevelAndStrength) {
  SetWaves({"1\t1\t1000"});
  StartMatch(PlayerCountType::OnePlayer);
  struct Case {
    int strength, level, lo, hi;
  };
  // Both bounds are inclusive, and the smallest and largest draw must equal them exactly. The two
  // cases with equal bounds must return the same value on every draw.
  for (const Case& c : {Case{4, 1, 1, 2}, Case{4, 2, 4, 11}, Case{4, 3, 16, 26}, Case{10, 1, 1, 8}, Case{10, 2, 10, 35},
                        // empty ranges take their lower bound
                        Case{4, 8, 196, 196}, Case{10, 25, 5760, 5760}}) {
    SCOPED_TRACE(std::to_string(c.strength) + " level " + std::to_string(c.level));
    manager()->curNum = c.strength;
    int lo = 1 << 30, hi = 0;
    // The widest range here, 10 to 35, has 26 values, so 400 draws leave little chance of missing
    // either end.
    for (int i = 0; i < 400; ++i) {
      const int hp = manager()->DrawEnemyHp(c.level);
      lo = std::min(lo, hp);
      hi = std::max(hi, hp);
    }
    EXPECT_EQ(lo, c.lo);
    EXPECT_EQ(hi, c.hi);
  }
  // A strength below 3 (only reachable past the loader) still gives level 1 a hit point.
  manager()->curNum = 2;
  EXPECT_EQ(manager()->DrawEnemyHp(1), 1);
}

TEST_F(VirusShootingMatchTest, TheHighestDamageRanksFirstAndAloneWins) {
  SetWaves({"1\t1\t1000"});
  StartMatch(PlayerCountType::FourPlayer);
  ParkViruses();
  // Damage adds up by seat: 12 for seat 1, 5 + 7 = 12 for seat 2 and 19 + 11 = 30 for seat 3. The
  // tie at 12 still takes two separate ranks, seat 2 second and seat 1 third.
  manager()->AddScore(1, 12);
  manager()->AddScore(2, 5);
  manager()->AddScore(3, 19);
  manager()->AddScore(2, 7);
  manager()->AddScore(3, 11);
  eng.Step();
  EXPECT_EQ(View()->items()[2]->_scoreTxt->text(), "3");
  manager()->CheckResult();
  const std::vector<GameResultData>& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 3u) << "player 4 never hit";
  // Keyed by seat, so the checks do not depend on the order of the result rows.
  std::map<int, GameResultData> bySeat;
  for (const GameResultData& row : rows) bySeat[row.playerIndex] = row;
  EXPECT_EQ(bySeat[1].rankid, 3);
  EXPECT_EQ(bySeat[2].rankid, 2);
  EXPECT_EQ(bySeat[3].rankid, 1);
  EXPECT_EQ(bySeat[3].playerScore, 30);
  EXPECT_TRUE(bySeat[3].isWin);
  EXPECT_FALSE(bySeat[1].isWin || bySeat[2].isWin);
  EXPECT_EQ(bySeat[3].scoreType, GameScoreType::Score);
}

TEST_F(VirusShootingMatchTest, ABadgeShowsATenthOfTheDamage) {
  SetWaves({"1\t1\t1000"});
  StartMatch(PlayerCountType::OnePlayer);
  ParkViruses();
  // 19 shows as 1, so the tenth is cut off and not rounded up to 2.
  manager()->AddScore(1, 19);
  eng.Step();
  EXPECT_EQ(View()->items()[0]->_scoreTxt->text(), "1");
}

TEST_F(VirusShootingMatchTest, ReportsCountWavesFireRateDeathsAndDamage) {
  // Each pair is an id and its limit. Ids 31, 75 and 78 are given limits here but must be absent
  // from the updates below, and each id that is reported carries the value 1.
  progression.achievementLimits = {{29, 10}, {30, 3}, {31, 20}};
  progression.dailyTaskLimits = {{73, 1}, {74, 2}, {75, 3}, {76, 2}, {77, 3}, {78, 10}};
  std::vector<std::string> rows;
  for (int i = 1; i <= 22; ++i) rows.push_back(std::to_string(i) + "\t1\t1000");
  SetWaves(rows);
  StartMatch(PlayerCountType::TwoPlayer);
  for (int wave = 1; wave < 12; ++wave) ClearField();  // 12 waves started
  ParkViruses();
  Ship(1)->AddBuff(VirusShootingBuffType::FireRate);
  Ship(1)->AddBuff(VirusShootingBuffType::FireRate);  // level 3
  Ship(2)->AddBuff(VirusShootingBuffType::FireRate);
  Ship(2)->AddBuff(VirusShootingBuffType::FireRate);  // a second ship at 3 counts once
  Ship(2)->AddBuff(VirusShootingBuffType::Damage);
  Ship(2)->AddBuff(VirusShootingBuffType::Damage);  // damage 3
  Ship(1)->TakeDamage(1);
  // 6.5 s take ship 1 through its 3 s countdown and 3 s shield before the other ship dies.
  Step(6.5);
  Ship(2)->TakeDamage(1);  // two deaths
  manager()->CheckResult();
  // CheckResult must send everything in one update of each kind, not one for each id.
  ASSERT_EQ(progression.achievementUpdates.size(), 1u);
  std::map<int, int> achievements(progression.achievementUpdates[0].begin(), progression.achievementUpdates[0].end());
  EXPECT_EQ(achievements, (std::map<int, int>{{29, 1}, {30, 1}}));
  ASSERT_EQ(progression.dailyTaskUpdates.size(), 1u);
  std::map<int, int> tasks(progression.dailyTaskUpdates[0].begin(), progression.dailyTaskUpdates[0].end());
  EXPECT_EQ(tasks, (std::map<int, int>{{73, 1}, {74, 1}, {76, 1}, {77, 1}}));
}

TEST_F(VirusShootingMatchTest, PickupsPerWaveFollowThePlayers) {
  struct Case {
    PlayerCountType mode;
    int pickups;
  };
  for (const Case& c :
       {Case{PlayerCountType::OnePlayer, 1}, Case{PlayerCountType::TwoPlayer, 1}, Case{PlayerCountType::ThreePlayer, 2},
        Case{PlayerCountType::FourPlayer, 2}, Case{PlayerCountType::TwoPlayerVsTwoPlayer, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameFixture::TearDown();
    GameFixture::SetUp();
    VirusShootingTemplates::Register();
    SetWaves({"1\t5\t1000", "2\t5\t1000"});
    StartMatch(c.mode);
    // Read while wave 1 is untouched, so it is the full allowance: one pickup for one or two
    // players, two for more.
    EXPECT_EQ(manager()->buffNumLeft(), c.pickups);
    ParkViruses();
    // ClearField stops as soon as the wave index moves on, so the viruses of wave 2 stay alive and
    // the pickups counted next come from wave 1's kills alone.
    ClearField();
    EXPECT_EQ(manager()->buffs().size(), static_cast<size_t>(c.pickups)) << "the first kills drop them";
    // For the modes without teams the enum value equals the number of players. The team mode has
    // to be given its four by hand.
    EXPECT_EQ(manager()->players().size(),
              c.mode == PlayerCountType::TwoPlayerVsTwoPlayer ? 4u : static_cast<size_t>(c.mode));
  }
}

TEST_F(VirusShootingMatchTest, TheFirstTwoDropsAreFireRateOrDamage) {
  std::set<VirusShootingBuffType> later;
  for (int seed = 0; seed < 12; ++seed) {
    engine::Random::InitState(static_cast<uint64_t>(seed) + 100);
    GameFixture::TearDown();
    GameFixture::SetUp();
    VirusShootingTemplates::Register();
    // The fourth row gives the third clear a wave to move on to, so the match is still running
    // when the drops are read.
    SetWaves({"1\t3\t1000", "2\t3\t1000", "3\t3\t1000", "4\t3\t1000"});
    StartMatch(PlayerCountType::FourPlayer);
    std::vector<VirusShootingBuffType> drops;
    for (int wave = 0; wave < 3; ++wave) {
      ParkViruses();
      // Pickups of earlier waves may still lie on the field. Comparing with this copy adds only
      // the new ones, so drops stays in wave order.
      std::vector<VirusShootingBuffEntity*> before = manager()->buffs();
      ClearField();
      for (VirusShootingBuffEntity* buff : manager()->buffs())
        if (std::find(before.begin(), before.end(), buff) == before.end()) drops.push_back(buff->buffType());
    }
    // Four players get two pickups a wave. The check also guards the step to begin() + 2 below,
    // which needs at least two entries.
    ASSERT_GE(drops.size(), 4u);
    for (size_t i = 0; i < 2; ++i)
      EXPECT_TRUE(drops[i] == VirusShootingBuffType::FireRate || drops[i] == VirusShootingBuffType::Damage);
    later.insert(drops.begin() + 2, drops.end());
  }
  EXPECT_TRUE(later.count(VirusShootingBuffType::SpeedCut)) << "later drops can be any kind";
  EXPECT_FALSE(later.count(VirusShootingBuffType::Hp)) << "never a heart pickup at three hearts";
}

TEST(VirusShootingTuningTest, UnusableValuesAreRefused) {
  struct Case {
    const char* json;
  };
  // The last text is an array that is never closed, so it fails as JSON before any field is looked
  // at.
  for (const char* json :
       {R"({"fireRate": 0})", R"({"fireRate": -1})", R"({"easyNum": 2})", R"({"hardNum": -5})", R"({"playerSpeed": 0})",
        R"({"playerPoints": [{"position": [0, 0, 0]}]})", R"({"enemySpeedCutBySkill": "fast"})", R"([1, 2)"}) {
    SCOPED_TRACE(json);
    VirusShootingTuning tuning;
    std::string error;
    EXPECT_FALSE(tuning.Parse(json, &error));
    EXPECT_FALSE(error.empty());
    // 0.1 and 4 are the defaults, which a refused text must leave unchanged.
    EXPECT_FLOAT_EQ(tuning.fireRate, 0.1f);
    EXPECT_EQ(tuning.easyNum, 4);
  }
  VirusShootingTuning tuning;
  EXPECT_TRUE(tuning.Parse(R"({"fireRate": 0.2, "hardNum": 12})"));
  EXPECT_EQ(tuning.hardNum, 12);
}

TEST_F(VirusShootingMatchTest, BadWaveRowsPlayOnSafeValues) {
  // A level far beyond the strength's range, a negative time and a huge count.
  SetWaves({"1\t0,0,0,0,0,0,0,0,0,0,0,1\t-5", "2\t5000\t1000"});
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy);
  ASSERT_EQ(manager()->enemies().size(), 1u);
  EXPECT_GE(manager()->enemies()[0]->Hp(), 1);
  ParkViruses();
  Step(20.05);  // the fallback time brings wave 2, cut to the most viruses a level may have
  EXPECT_EQ(manager()->waveIndex(), 3);
  // The parked virus of wave 1 is still alive, hence the 1 added to the capped 5000.
  EXPECT_EQ(static_cast<int>(manager()->enemies().size()), 1 + manager()->tuning().maxVirusesPerLevel);
}

}  // namespace
}  // namespace Vorn::Main

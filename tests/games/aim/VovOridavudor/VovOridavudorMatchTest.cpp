// The match rules: volleys, counting, the princess's balance and power, the end with its rows and
// cleared field, the progression reports and the themes.
#include <algorithm>
#include <string>
#include <vector>

#include "VovOridavudorFixture.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "match/MatchFormId.h"
#include "shell/SoundID.h"

namespace Vorn::Main {
namespace {

constexpr float kFrame = 1.0f / 60;

class VovOridavudorMatch : public VovOridavudorFixture {
 protected:
  // Ends a running match with these delivered counts at the princess's next update.
  void EndWith(int side1, int side2) {
    manager()->SetSoldierCounts(side1, side2);
    ASSERT_TRUE(StepUntil([&] { return !manager()->IsGaming(); }, 0.3));
    eng.Step();  // the end event is delivered in the next frame
  }
  static bool HasId(const IMatchProgression::UpdateList& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.first == id; });
  }
  std::vector<int> Reported(const std::vector<IMatchProgression::UpdateList>& updates) const {
    std::vector<int> ids;
    for (const auto& list : updates)
      for (const auto& [id, count] : list) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

TEST_F(VovOridavudorMatch, AVolleyIsFiveSoldiersThreeTenthsApartAndLocksItsSideUntilItIsOver) {
  StartMatch(PlayerCountType::TwoPlayer);
  ClearGates();
  ASSERT_TRUE(manager()->CanShoot(1));
  const float shotAt = engine::Time::time();
  manager()->PlayerShoot(1);
  std::vector<float> created;
  size_t seen = 0;
  // Soldiers march straight ahead, so none is gone before the last is out.
  for (int i = 0; i < 90; ++i) {
    size_t onField = manager()->soldierIds(1).size();
    for (; seen < onField; ++seen) created.push_back(engine::Time::time() - shotAt);
    // Locked: no turn, no aim line, no second volley.
    manager()->SetPlayerRotate(1, 40);
    manager()->EnterPlayerAim(1);
    manager()->PlayerShoot(1);
    EXPECT_FALSE(King(1)->IsLineShow());
    EXPECT_NEAR(manager()->GetPlayerYaw(1), 0, 1e-3);
    eng.Step();
  }
  ASSERT_EQ(created.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(created[static_cast<size_t>(i)], 0.3f * static_cast<float>(i), 1.5f * kFrame);
  EXPECT_FALSE(manager()->CanShoot(1));
  EXPECT_TRUE(manager()->CanShoot(2));  // the other side is free
  EXPECT_TRUE(manager()->GetPlayerSplitList(1).empty());
  // The last soldier delivered brings a new gate row at once and frees the side.
  ASSERT_TRUE(StepUntil([&] { return manager()->soldierIds(1).empty(); }, 5));
  EXPECT_EQ(manager()->soldierCount(1), 5);
  EXPECT_TRUE(manager()->CanShoot(1));
  EXPECT_FALSE(manager()->GetPlayerSplitList(1).empty());
  EXPECT_TRUE(manager()->GetPlayerSplitList(2).empty());
}

TEST_F(VovOridavudorMatch, ASoldierOutOfTheBoxOrPastThePrincessCountsAtItsNextSecondCheck) {
  StartMatch(PlayerCountType::TwoPlayer);
  ClearGates();
  struct Case {
    int side;
    engine::Vector3 at;
  };
  // Out of the box at the side, out at side 1's end, side 1 past the princess, side 2 past her.
  for (Case c : {Case{1, {4.2f, 0, -3}}, Case{2, {0, 0, -7.2f}}, Case{1, {2, 0, 0.5f}}, Case{2, {-2, 0, -0.5f}}}) {
    const int before = manager()->soldierCount(c.side);
    const int id = manager()->CreateSolider(c.side, c.at, {0, 0, 0}, VovOridavudorManager::soldier1Name, 0);
    ASSERT_NE(Soldier(id), nullptr);
    Soldier(id)->curSpeed = 0;  // standing still, still checked
    eng.StepFrames(58);
    EXPECT_NE(Soldier(id), nullptr) << c.at.x << " " << c.at.z;
    EXPECT_EQ(manager()->soldierCount(c.side), before);
    eng.StepFrames(3);
    EXPECT_EQ(Soldier(id), nullptr) << c.at.x << " " << c.at.z;
    EXPECT_EQ(manager()->soldierCount(c.side), before + 1);
  }
  EXPECT_NE(std::count(sounds.begin(), sounds.end(), static_cast<int>(SoundID::sound_splash)), 0);
  // Inside the box and short of the princess: not counted (the gates the deliveries brought are
  // cleared again so none splits it).
  ClearGates();
  const int id = manager()->CreateSolider(1, {2, 0, -2}, {0, 0, 0}, VovOridavudorManager::soldier1Name, 0);
  Soldier(id)->curSpeed = 0;
  eng.StepFrames(130);
  EXPECT_NE(Soldier(id), nullptr);
}

TEST_F(VovOridavudorMatch, ThePrincessFollowsTheLeadAndATrailingSideKeepsItsPowerOnceEntered) {
  StartMatch(PlayerCountType::TwoPlayer);
  StillComputer();
  const float lead = manager()->tuning().princessMaxCount;
  manager()->SetSoldierCounts(50, 10);
  eng.StepSeconds(0.25);
  EXPECT_NEAR(PrincessZ(), 40.0f / lead * 6.3f, 1e-4);
  EXPECT_TRUE(manager()->isNearSelf(2));
  EXPECT_FALSE(manager()->isNearSelf(1));
  EXPECT_FALSE(manager()->isPlayerPower(1));

  const int behind = static_cast<int>(lead * 0.6f);  // z = -3.78, below -3.5
  manager()->SetSoldierCounts(0, behind);
  eng.StepSeconds(0.25);
  EXPECT_NEAR(PrincessZ(), -behind / lead * 6.3f, 1e-4);
  ASSERT_LT(PrincessZ(), -3.5f);
  EXPECT_TRUE(manager()->isPlayerPower(1));
  EXPECT_FALSE(manager()->isPlayerPower(2));
  EXPECT_EQ(King(1)->skeletonAnimation()->GetCurrent(0)->animationName(), "idle2");
  const float normal = manager()->tuning().soldierSpeed, power = manager()->tuning().soldierPowerSpeed;
  ASSERT_NE(normal, power);
  manager()->SetSoldierCounts(100, 100);
  eng.StepSeconds(0.25);
  EXPECT_NEAR(PrincessZ(), 0, 1e-5);
  EXPECT_TRUE(manager()->isPlayerPower(1));
  EXPECT_EQ(King(1)->skeletonAnimation()->GetCurrent(0)->animationName(), "idle2");
  // Its soldiers march at the power speed, the other side's at the normal one.
  const int fast = manager()->CreateSolider(1, {0, 0, -5}, {0, 0, 0}, VovOridavudorManager::soldier1Name, 0);
  const int slow = manager()->CreateSolider(2, {0, 0, 5}, {0, 180, 0}, VovOridavudorManager::soldier2Name, 0);
  EXPECT_FLOAT_EQ(Soldier(fast)->curSpeed, power);
  EXPECT_FLOAT_EQ(Soldier(slow)->curSpeed, normal);
}

TEST_F(VovOridavudorMatch, ALeadOfTheFullCountEndsAtTheNextUpdateWithRowsSideOneFirstAndAClearedField) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard);
  StillComputer();
  const int lead = static_cast<int>(manager()->tuning().princessMaxCount);
  manager()->SetSoldierCounts(0, lead - 1);
  eng.StepSeconds(0.5);
  EXPECT_TRUE(manager()->IsGaming());
  // Side 2's volley is on the field when the lead is reached.
  manager()->PlayerShoot(2);
  eng.StepSeconds(0.35);
  ASSERT_FALSE(manager()->soldierIds(2).empty());
  manager()->SetSoldierCounts(0, lead);
  // At the next update of the princess (every 0.1 s).
  ASSERT_TRUE(StepUntil([&] { return !manager()->IsGaming(); }, 0.12));
  eng.Step();  // the end event is delivered in the next frame
  EXPECT_EQ(endTeams, std::vector<int>{2});
  ASSERT_EQ(manager()->GetGameResults().size(), 2u);
  const GameResultData& one = manager()->GetGameResults()[0];
  const GameResultData& two = manager()->GetGameResults()[1];
  EXPECT_EQ(one.playerIndex, 1);
  EXPECT_FALSE(one.isWin);
  EXPECT_EQ(one.rankid, 2);
  EXPECT_EQ(one.playerScore, 0);
  EXPECT_EQ(one.aiType, GameAIType::NotAI);
  EXPECT_EQ(two.playerIndex, 2);
  EXPECT_TRUE(two.isWin);
  EXPECT_EQ(two.rankid, 1);
  EXPECT_EQ(two.playerScore, lead);
  EXPECT_EQ(two.scoreType, GameScoreType::Score);
  EXPECT_EQ(two.aiType, GameAIType::Hard);
  // The field is cleared without new gates; the princess out of sight; poses.
  for (int side = 1; side <= 2; ++side) {
    EXPECT_TRUE(manager()->soldierIds(side).empty());
    EXPECT_TRUE(manager()->GetPlayerSplitList(side).empty());
    EXPECT_EQ(manager()->soldierCount(side), 0);
  }
  EXPECT_TRUE(manager()->obstacleIds().empty());
  EXPECT_TRUE(manager()->shootDatas().empty());
  EXPECT_NEAR(PrincessZ(), 100, 1e-4);
  EXPECT_EQ(King(1)->skeletonAnimation()->GetCurrent(0)->animationName(), "lose");
  EXPECT_EQ(King(2)->skeletonAnimation()->GetCurrent(0)->animationName(), "win");
  ASSERT_TRUE(StepUntil([&] { return FormOpen(MatchFormId::GameOverView); }, 3));
  // After the end the princess neither moves nor ends the match again.
  manager()->SetSoldierCounts(0, 250);
  eng.StepSeconds(0.3);
  EXPECT_NEAR(PrincessZ(), 100, 1e-4);
  EXPECT_EQ(endTeams.size(), 1u);

  // A restart lays a new level and gates; side 1 wins only with the larger count.
  gaming->GameRestart();
  eng.StepSeconds(3.1);
  ASSERT_TRUE(manager()->IsGaming());
  EXPECT_FALSE(manager()->GetPlayerSplitList(1).empty());
  EXPECT_NEAR(PrincessZ(), 0, 1e-5);
  StillComputer();
  EndWith(200, 0);
  EXPECT_EQ(endTeams.back(), 1);
  EXPECT_TRUE(manager()->GetGameResults()[0].isWin);
  EXPECT_EQ(manager()->GetGameResults()[0].playerScore, 200);
}

TEST_F(VovOridavudorMatch, ProgressionReportsFollowTheWinnerTheCountsAndThePrincesssHalves) {
  progression.achievementLimits[7] = 240;
  for (int task : {13, 14, 15}) progression.dailyTaskLimits[task] = 200;
  struct Case {
    const char* what;
    PlayerCountType mode;
    bool side1Power;  // the princess deep in side 1's half first
    int side1, side2;
    std::vector<int> reports;
  };
  const std::vector<Case> cases{
      {"1P win, princess never below 0", PlayerCountType::OnePlayer, false, 220, 20, {7, 13, 14, 15, 16, 17, 18}},
      {"1P win after power", PlayerCountType::OnePlayer, true, 260, 60, {6, 13, 14, 15}},
      {"1P loss", PlayerCountType::OnePlayer, false, 20, 220, {}},
      {"2P side 2 wins, never had her", PlayerCountType::TwoPlayer, false, 50, 250, {13, 14, 15, 16, 17, 18}},
  };
  for (const Case& c : cases) {
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(c.mode, GameAIType::Medium);
    StillComputer();
    if (c.side1Power) {
      manager()->SetSoldierCounts(0, 120);
      eng.StepSeconds(0.25);
      ASSERT_TRUE(manager()->isPlayerPower(1)) << c.what;
    }
    EndWith(c.side1, c.side2);
    std::vector<int> reported = Reported(progression.achievementUpdates);
    std::vector<int> tasks = Reported(progression.dailyTaskUpdates);
    reported.insert(reported.end(), tasks.begin(), tasks.end());
    EXPECT_EQ(reported, c.reports) << c.what;
    gaming->ExitGame();
  }
}

TEST_F(VovOridavudorMatch, ThemesColourTheBackgroundAndARestartDrawsAgain) {
  struct Case {
    int package;
    float r, g, b;
  };
  for (Case c : {Case{1, 193, 216, 193}, Case{2, 88, 146, 85}, Case{3, 19, 36, 61}}) {
    progression.selectedPackages = std::vector<int>{c.package};
    StartMatch(PlayerCountType::TwoPlayer);
    EXPECT_EQ(manager()->packageID(), c.package);
    const engine::Color colour = manager()->_spriteColorBG->color;
    EXPECT_NEAR(colour.r * 255, c.r, 1e-3);
    EXPECT_NEAR(colour.g * 255, c.g, 1e-3);
    EXPECT_NEAR(colour.b * 255, c.b, 1e-3);
    ASSERT_NE(manager()->_spriteBG->sprite(), nullptr);
    EXPECT_EQ(manager()->_spriteBG->sprite()->name(), VovOridavudorManager::backgroundSprite);
    gaming->ExitGame();
  }
  progression.selectedPackages = std::vector<int>{1, 2, 3};
  StartMatch(PlayerCountType::TwoPlayer);
  std::vector<int> drawn{manager()->packageID()};
  for (int i = 0; i < 12; ++i) {
    EndWith(200, 0);
    gaming->GameRestart();
    drawn.push_back(manager()->packageID());
    eng.StepSeconds(3.1);
  }
  std::sort(drawn.begin(), drawn.end());
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace Vorn::Main

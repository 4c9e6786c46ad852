/*
 * Follows match results through the IMatchProgression interface into the achievement, daily task
 * and package components that ProgressionInstaller sets up. The rows are installed first, then
 * Install and InitData run on the object that carries the GamingComponent, and only then is the
 * interface fetched and used.
 */
#include <gtest/gtest.h>

#include "match/GamingComponent.h"
#include "progression/ProgressionInstaller.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

class MatchProgressionTest : public ProgressionFixture {
 protected:
  // Uninstall runs while the engine still exists, because the fixture's TearDown destroys it.
  void TearDown() override {
    ProgressionInstaller::Uninstall();
    ProgressionFixture::TearDown();
  }
};

TEST_F(MatchProgressionTest, TheMatchFlowReachesTheInstalledComponents) {
  SetRows<VornAchievementInfo>("\t1\t3\t1\t0\tN\tT\t1\t0\t2\t5\t10\t1\t0\n");
  SetRows<VornDailyTaskInfo>(
      "\t1\t1\t0\tN\tT\t1\t1\t1\t3\t20\n\t2\t2\t0\tN\tT\t1\t2\t1\t3\t20\n"
      "\t3\t3\t0\tN\tT\t1\t3\t1\t3\t20\n");
  SetRows<VornGamePackageInfo>("\t301\tp\t3\t1\t1\tTrue\t0\tE\tP\n");
  engine::GameObject* root = engine::GameObject::Create("Progression");
  auto* gaming = root->AddComponent<GamingComponent>();
  ProgressionInstaller::Install(root, nullptr, {{CurrencyType::Gold, 250}});
  ProgressionInstaller::InitData();
  Pump();
  EXPECT_EQ(Gold(), 250);

  IMatchProgression& match = gaming->services().progression();
  EXPECT_EQ(match.GetAchievementLimit(1), 5);
  // Achievement 2 has no row, so its limit is the largest int32 value, which no progress can
  // exceed.
  EXPECT_EQ(match.GetAchievementLimit(2), 2147483647);
  EXPECT_EQ(match.GetDailyTaskLimit(2), 3);
  EXPECT_EQ(match.GetSelectedPackageData(3, true), (std::optional<std::vector<int>>{{1}}));
  EXPECT_EQ(match.GetSelectedPackageData(4, true), std::nullopt);

  match.UpdateAchievementData({{1, 2}}, 1, 1);
  match.UpdateDailyTaskData({{2, 1}}, 2, 1);
  std::vector<int> finished;
  match.GetAchievementFinishList(finished);
  EXPECT_EQ(finished, (std::vector<int>{1, 0}));
  EXPECT_EQ(match.curFinishTask(), 1);
  // One of the three daily tasks in the rows is finished, so two remain.
  EXPECT_FALSE(match.IsAllTaskFinish());
  EXPECT_NE(match.GamePackageUpdateEventId(), 0);
}

}  // namespace
}  // namespace Vorn::Main::Testing

// The program's wiring in process: the real start-up scene with the layers plugged in as the
// program plugs them, over a recording native back end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameWiring.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/UIFormLogic.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTap.h"
#include "engine/ui/Toggle.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "progression/AchievementComponent.h"
#include "progression/AchievementContainer.h"
#include "progression/AchievementGameIconItem.h"
#include "progression/AchievementView.h"
#include "progression/IAPManager.h"
#include "progression/ProgressionInstaller.h"
#include "shell/UIExtension.h"
#include "shell/entry/PlatformComponent.h"
#include "tests/shell/startup/StartupFixture.h"

namespace Vorn::Main::Testing {
namespace {

class WiringTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    IAPManager::Reset();
    WireGameLayers();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  }
  void TearDown() override {
    Stop();
    ProgressionInstaller::Uninstall();
    PlatformComponent::RecheckHook = nullptr;
    IAPManager::Reset();
    StartupFixture::TearDown();
  }
  // The match context the program wired.
  const MatchServices& Match() const { return GameEntry::Gaming->services(); }
  // Native calls of `method` whose first text argument mentions `text`.
  int Calls(const std::string& method, const std::string& text) const {
    int n = 0;
    for (const auto& call : fake->CallsOf(method))
      for (const auto& arg : call.args)
        if (engine::NativeBridge::AsString(arg).value_or("").find(text) != std::string::npos) {
          ++n;
          break;
        }
    return n;
  }
  void Post(const std::string& name, const std::string& text) {
    engine::NativeBridge::Get().PostMessage(name, text);
    eng->StepFrames(2);
  }
};

TEST_F(WiringTest, EveryHookReachesItsService) {
  EXPECT_FALSE(Logged("is not wired", engine::LogLevel::Error));

  // Ads: a banner (once the home form's one is closed) and its closing, and an interstitial whose
  // result comes back to the form.
  Match().CloseConfigAd(MatchServices::AT_Banner_Bottom, "ba_001");
  Match().ShowConfigAd("ba_002", MatchServices::AT_Banner_Bottom);
  Match().CloseConfigAd(MatchServices::AT_Banner_Bottom, "ba_002");
  MatchServices::AdResult result;
  Match().ShowConfigAd("cp_001", MatchServices::AT_Interstitial, [&](const MatchServices::AdResult& r) { result = r; });
  EXPECT_EQ(Calls("ShowConfigAd", "ba_002"), 1);
  EXPECT_EQ(Calls("CloseConfigAd", "ba_002"), 1);
  EXPECT_EQ(Calls("ShowConfigAd", "cp_001"), 1);
  Post("OnVideoAdReward", R"({"mPlaceId":"cp_001","mType":3,"mStatus":1})");
  EXPECT_EQ(result.mType, MatchServices::AT_Interstitial);
  EXPECT_EQ(result.mStatus, MatchServices::CALL_SUCCESS);

  // Analytics lines of the menus become the analytics object's events.
  Match().MenuAnalytics("OnGameQuitEvent gamequit_1P 1 3 117 12");
  Match().MenuAnalytics("OnGameQuitEvent gamequit_2P 1 117 12");
  Match().MenuAnalytics("OnGameRestartEvent gamerestart_2P 1 2 117 12 1 4");
  Match().MenuAnalytics("OnInsightGoldCostEvent gold_cost 2 1 0 0 0");
  EXPECT_EQ(Calls("onEventCount", "gamequit_1P"), 1);
  EXPECT_EQ(Calls("onEventCount", R"("ai_id":"a_3")"), 1);
  EXPECT_EQ(Calls("onEventCount", "gamequit_2P"), 1);
  EXPECT_EQ(Calls("onEventCount", R"("game_true":"T_1")"), 1);
  EXPECT_EQ(Calls("onEventCount", R"("goldcost_scence_id":"2")"), 1);
  EXPECT_FALSE(Logged("not understood", engine::LogLevel::Error));
  Match().MenuAnalytics("OnGameQuitEvent gamequit_1P one");
  EXPECT_TRUE(Logged("not understood", engine::LogLevel::Error));

  // Packages of the games that have them; the achievements' go-to-reward flag; the review form.
  for (int game : {3, 8, 11, 15}) EXPECT_TRUE(Match().HasPackage(game)) << game;
  EXPECT_FALSE(Match().HasPackage(1));
  Match().SetIsGotoReward(true);
  EXPECT_TRUE(GameEntry::Achievement->IsGotoReward);
  Match().CheckOpenReviewView();
  eng->StepFrames(2);
  EXPECT_TRUE(FormOpened(1012));

  // The remote configuration's arrival; effects by their entity row.
  EXPECT_FALSE(Match().IsCloudRemoteConfigInit());
  Post("CloudRemoteConfigData", "[]");
  EXPECT_TRUE(Match().IsCloudRemoteConfigInit());
  EXPECT_EQ(Match().EntityAssetName(1).value_or(""), "Effect/ParticleHit");
  EXPECT_FALSE(Match().EntityAssetName(999999).has_value());
}

TEST_F(WiringTest, AFailedRecheckOfOneNoAdsProductKeepsTheRightTheOtherBought) {
  // A second purchase of one product before its answer replaces the first caller; a failed
  // purchase gives nothing.
  std::vector<std::string> answers;
  IAPManager::ToPay(1, Vorn::VornPayType::NotConsumable, [&](bool ok) { answers.push_back(ok ? "A+" : "A-"); });
  IAPManager::ToPay(1, Vorn::VornPayType::NotConsumable, [&](bool ok) { answers.push_back(ok ? "B+" : "B-"); });
  Post("PaymentReturnData", R"({"mPayId":1,"mStatus":2})");
  EXPECT_EQ(answers, (std::vector<std::string>{"B-"}));

  // Product 2 bought in this run; the shop's cell grants the right when the purchase succeeds.
  bool paid = false;
  IAPManager::ToPay(2, Vorn::VornPayType::NotConsumable, [&](bool success) {
    paid = success;
    if (success) GameEntry::Setting->SetBool("isNoAD", true);
  });
  ASSERT_EQ(fake->CallsOf("toPay").size(), 3u);
  Post("PaymentReturnData", R"({"mPayId":2,"mStatus":1})");
  ASSERT_TRUE(paid);
  // The native layer rechecks product 1, which was never bought.
  Post("RecheckReturnData", R"({"mPayId":1,"mStatus":2})");
  EXPECT_TRUE(GameEntry::Setting->GetBool("isNoAD"));
  // A product that gives no right changes nothing; product 2 found not owned takes it away.
  Post("RecheckReturnData", R"({"mPayId":7,"mStatus":2})");
  EXPECT_TRUE(GameEntry::Setting->GetBool("isNoAD"));
  Post("RecheckReturnData", R"({"mPayId":2,"mStatus":2})");
  EXPECT_FALSE(GameEntry::Setting->GetBool("isNoAD"));
  Post("RecheckReturnData", R"({"mPayId":1,"mStatus":1})");
  EXPECT_TRUE(GameEntry::Setting->GetBool("isNoAD"));
}

TEST_F(WiringTest, TheGameOverAchievementButtonOpensTheAchievementTabAtTheReward) {
  GameEntry::Gaming->GoToGame(GameID::RevolverDuel, PlayerCountType::OnePlayer, GameAIType::Hard);
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1006); }, 60 * 90));
  auto over = UIExtension::GetUIForms(GameEntry::UI, 1006);
  ASSERT_EQ(over.size(), 1u);
  engine::GameObject* button = over[0]->gameObject()->FindChild("AchievementBtn");
  // The results take no press for half a second after they show (a finger still steering).
  EXPECT_FALSE(engine::ScreenTap::Check(button).ok);
  int frames = 0;
  RunUntil([&] { return ++frames > 31; }, 40);
  engine::ScreenTap::Probe tap = engine::ScreenTap::Tap(button);
  ASSERT_TRUE(tap.ok) << tap.error;
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1013); }, 600));
  auto* view = dynamic_cast<AchievementView*>(UIExtension::GetUIForm(GameEntry::UI, 1013));
  ASSERT_NE(view, nullptr);
  ASSERT_GE(view->tabToggles.size(), 2u);
  EXPECT_TRUE(view->tabToggles[1]->isOn());
  const int rewardGame = GameEntry::Achievement->GetHaveRewardGameID();
  ASSERT_GE(rewardGame, 0);
  ASSERT_NE(view->_achievementContainer->selectedIcon, nullptr);
  EXPECT_EQ(view->_achievementContainer->selectedIcon->gameID, rewardGame);
  EXPECT_FALSE(GameEntry::Achievement->IsGotoReward);
}

}  // namespace
}  // namespace Vorn::Main::Testing

// The match context: what an unwired context answers, how forms and stray components find the
// context of their scene, and the shell's links that need no wiring.
#include <gtest/gtest.h>

#include "engine/app/ReferencePool.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/events/GameExitEventArgs.h"
#include "tests/support/GameFixture.h"

namespace Vorn::Main {
namespace {

class MatchServicesTest : public GameFixture {
 protected:
  MatchServicesTest() : GameFixture(Options{12345, false, false}) {}
};

TEST(MatchServicesUnwired, AnswersNothingThere) {
  const MatchServices& none = MatchServices::Unattached();
  EXPECT_EQ(none.GetText("UI/OK"), "UI/OK");
  EXPECT_EQ(none.GetGold(), 0);
  EXPECT_FALSE(none.HasPackage(3));
  EXPECT_FALSE(none.CanShowAds());
  EXPECT_FALSE(none.GetExtraLevelIsUnlock(3));
  EXPECT_FALSE(none.UnlockExtraLevel(3));
  EXPECT_EQ(none.GetFavoriteGame(), 1);
  EXPECT_FALSE(none.IsCloudRemoteConfigInit());
  EXPECT_FALSE(none.OpenUIForm(1006).has_value());
  EXPECT_FALSE(none.HasUIForm(1006));
  EXPECT_EQ(none.GetUIForm(1006), nullptr);
  EXPECT_EQ(none.gaming(), nullptr);
  // A record fired with no event component goes back to its pool, and nothing below crashes.
  none.Fire(nullptr, GameExitEventArgs::Create());
  none.SetGameStartType(3);
  none.GoToGame(9, 1, 2);
  none.ShowConfigAd("cp_001", MatchServices::AT_Interstitial, [](const MatchServices::AdResult&) { FAIL(); });
}

TEST_F(MatchServicesTest, FormsItemsAndStrayComponentsReachTheContextOfTheirScene) {
  EXPECT_EQ(&MatchServices::OfScene(), &services());
  RegisterForm<RecordingForm>(
      309001, [](engine::GameObject* root) { engine::RectTransform::CreateObject("Item", root->transform()); });
  ASSERT_TRUE(services().OpenUIForm(309001));
  auto* form = Form<RecordingForm>(309001);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(&MatchServices::Of(form), &services());
  auto* item = form->gameObject()->FindChild("Item")->AddComponent<engine::Behaviour>();
  EXPECT_EQ(&MatchServices::Of(item), &services());
  // Outside every framework root, and not on any object: the scene's.
  auto* stray = engine::GameObject::Create("Stray")->AddComponent<engine::Behaviour>();
  EXPECT_EQ(&MatchServices::Of(stray), &services());
  engine::Behaviour detached;
  EXPECT_EQ(&MatchServices::Of(&detached), &services());
}

TEST_F(MatchServicesTest, TheSceneContextEndsWithItsGamingComponent) {
  Close();
  EXPECT_EQ(GamingComponent::Scene(), nullptr);
  EXPECT_EQ(&MatchServices::OfScene(), &MatchServices::Unattached());
  Open();
  EXPECT_EQ(GamingComponent::Scene(), gaming);
}

TEST_F(MatchServicesTest, UnwiredStartTypeAndGameGoToTheGamingComponent) {
  std::vector<std::shared_ptr<GamingData>> entered;
  OnEvent<GameEnterEventArgs>([&](const GameEnterEventArgs& e) { entered.push_back(e.GamingData()); });
  services().SetGameStartType(8);
  EXPECT_EQ(gaming->GameStartType, 8);
  services().GoToGame(9, static_cast<int>(PlayerCountType::TwoPlayer), static_cast<int>(GameAIType::Hard));
  eng.Step();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0]->gameID, GameID::SlapTheFace);
  EXPECT_EQ(entered[0]->playerCountType, PlayerCountType::TwoPlayer);
  EXPECT_EQ(entered[0]->gameAIType, GameAIType::Hard);

  // A test (or the program) that wires them takes them over.
  int startType = 0;
  services().wiring.setGameStartType = [&](int type) { startType = type; };
  services().SetGameStartType(7);
  EXPECT_EQ(startType, 7);
  EXPECT_EQ(gaming->GameStartType, 8);
}

}  // namespace
}  // namespace Vorn::Main

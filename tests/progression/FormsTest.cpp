#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/SoundComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/AssetUtility.h"
#include "framework/platform/PlatformComponentBase.h"
#include "progression/AchievementContainer.h"
#include "progression/AchievementGameIconItem.h"
#include "progression/AchievementView.h"
#include "progression/GameReviewManager.h"
#include "progression/GameReviewView.h"
#include "progression/GameUpdateManager.h"
#include "progression/GameUpdateView.h"
#include "progression/HomeView.h"
#include "progression/MatchLink.h"
#include "progression/MessageView.h"
#include "progression/ProgressionTemplates.h"
#include "progression/SettingView.h"
#include "progression/StatisticContainer.h"
#include "progression/shop/ShopTemplates.h"
#include "progression/shop/ShopView.h"
#include "shell/SoundExtension.h"
#include "shell/UIExtension.h"
#include "shell/UiGroupHelper.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Id, Game, Index, -, Name, Text, Model, Difficulty, Times, Value, Reward, Type, Gain.
const char* kAchievements =
    "\t1\t1\t1\t0\tA/Name1\tA/Text1\t1\t0\t1\t1\t10\t1\t0\n"
    "\t2\t1\t2\t0\tA/Name2\tA/Text2\t1\t0\t5\t1\t10\t2\t0\n"
    "\t3\t14\t1\t0\tA/Name3\tA/Text3\t1\t0\t1\t1\t10\t1\t0\n"
    "\t4\t14\t2\t0\tA/Name4\tA/Text4\t1\t4\t1\t1\t10\t1\t0\n";
// Id, Game, Mission, Name, Text, Model, Difficulty, Times, Value, Reward.
const char* kTasks =
    "\t1\t1\t0\tD/N\tD/T\t1\t1\t1\t1\t20\n"
    "\t2\t2\t0\tD/N\tD/T\t1\t2\t1\t1\t20\n"
    "\t3\t3\t0\tD/N\tD/T\t1\t3\t1\t1\t20\n";
const char* kGrades = "\t1\tGrade/1\td\t10\ti1\n\t2\tGrade/2\td\t50\ti2\n";

class FormsTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    ui = AddForms();
    GameEntryBase::Sound = sound = framework->AddComponent<engine::SoundComponent>();
    sound->AddSoundGroup("Sound");
    platform = framework->AddComponent<PlatformComponentBase>();
    GameEntryBase::Platform = platform;
    ProgressionTemplates::Register();

    SetRows<VornAchievementInfo>(kAchievements);
    SetRows<VornDailyTaskInfo>(kTasks);
    SetRows<VornGradeInfo>(kGrades);
    AddWallet();
    ProgressionEntry::Achievement = achievements = progression->AddComponent<AchievementComponent>();
    ProgressionEntry::DailyTask = daily = progression->AddComponent<DailyTaskComponent>();
    ProgressionEntry::Statistic = statistic = progression->AddComponent<StatisticComponent>();
    achievements->Init();
    daily->Init();
    statistic->Init();
    MatchLink::GetExtraLevelIsUnlock = [this](int) { return extraUnlocked; };
    MatchLink::UnlockExtralLevel = [this](int) {
      if (!currency->Sub(CurrencyType::Gold, MatchLink::UnlockExtraPrice)) return false;
      extraUnlocked = true;
      return true;
    };
    MatchLink::GoToGame = [this](int game, int mode, int difficulty) { started.push_back({game, mode, difficulty}); };
    MatchLink::SetGameStartType = [this](int type) { startType = type; };
  }
  void TearDown() override {
    MatchLink::Clear();
    ProgressionTemplates::Unregister();
    GameReviewManager::_hasCheck = false;
    GameUpdateManager::_hasCheck = false;
    ProgressionFixture::TearDown();
  }

  template <class T> T* Form(UIFormId id) { return dynamic_cast<T*>(UIExtension::GetUIForm(ui, id)); }
  static engine::Transform* At(UiForm* form, const std::string& path) {
    engine::Transform* t = form->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
  static bool Shown(UiForm* form, const std::string& path) { return At(form, path)->gameObject()->activeInHierarchy(); }
  void Click(UiForm* form, const std::string& path) {
    auto* button = At(form, path)->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    EXPECT_TRUE(button->Press()) << path;
  }
  static std::string TextAt(UiForm* form, const std::string& path) {
    return At(form, path)->gameObject()->GetComponent<engine::Text>()->text();
  }

  struct Start {
    int game, mode, difficulty;
    bool operator==(const Start&) const = default;
  };
  engine::UIComponent* ui = nullptr;
  engine::SoundComponent* sound = nullptr;
  PlatformComponentBase* platform = nullptr;
  AchievementComponent* achievements = nullptr;
  DailyTaskComponent* daily = nullptr;
  StatisticComponent* statistic = nullptr;
  bool extraUnlocked = false;
  int startType = 0;
  std::vector<Start> started;
};

TEST_F(FormsTest, HomeLeadsToAchievementsWhichOpenOnTheDailyTabAndGameOne) {
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  auto* home = Form<HomeView>(UIFormId::HomeView);
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(Shown(home, "AchievementButton/RedDot"));
  Click(home, "AchievementButton");
  Pump();
  EXPECT_EQ(Form<HomeView>(UIFormId::HomeView), nullptr);
  auto* view = Form<AchievementView>(UIFormId::AchievementView);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->tabToggles[0]->isOn());
  EXPECT_TRUE(Shown(view, "DailyContainer"));
  EXPECT_FALSE(Shown(view, "AchievementContainer"));
  EXPECT_FALSE(Shown(view, "Tabs/Tab1/RedDot"));
  auto* icons = At(view, "AchievementContainer/GameIcons");
  ASSERT_EQ(icons->children().size(), 2u);
  EXPECT_TRUE(icons->children()[0]->gameObject()->GetComponent<AchievementGameIconItem>()->isSelected);
  // Three daily rows, each with its free replacement offered.
  EXPECT_EQ(At(view, "DailyContainer/Items")->children().size(), 3u);
  EXPECT_TRUE(At(view, "DailyContainer/Items")->children()[0]->Find("FreeRefreshButton")->gameObject()->activeSelf());

  Click(view, "CloseButton");
  Pump();
  EXPECT_EQ(Form<AchievementView>(UIFormId::AchievementView), nullptr);
  EXPECT_NE(Form<HomeView>(UIFormId::HomeView), nullptr);
}

// Stands in for the game list, recording what it was opened with.
struct GameListForm : UiForm {
  static inline int openedWith = -1;
  void OnOpen(const std::any& userData) override {
    UiForm::OnOpen(userData);
    openedWith = std::any_cast<int32_t>(userData);
  }
};

TEST_F(FormsTest, HomeButtonsLeadToTheGameListsQuickPlayAndTheShop) {
  const std::string list = AssetUtility::GetUIFormAsset("GameSelectView");
  engine::AssetRegistry::Get().RegisterBuilder(list, [](engine::Transform* parent) {
    auto* rect = engine::RectTransform::CreateObject("GameSelectView", parent);
    rect->gameObject()->AddComponent<GameListForm>();
    return rect->gameObject();
  });
  daily->UpdateData({{daily->CurDailyTaskDic()[0]->dailyTaskID, 1}}, 4, 1);
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  auto* home = Form<HomeView>(UIFormId::HomeView);
  EXPECT_TRUE(Shown(home, "AchievementButton/RedDot")) << "a claimable daily reward";
  ShopTemplates::Register();
  Click(home, "ShopButton");
  EXPECT_NE(Form<ShopView>(UIFormId::ShopView), nullptr);
  EXPECT_NE(Form<HomeView>(UIFormId::HomeView), nullptr) << "the shop opens over the home form";
  ShopTemplates::Unregister();
  Click(home, "PlayButton5");
  Pump();
  EXPECT_EQ(Form<HomeView>(UIFormId::HomeView), nullptr);
  EXPECT_EQ(GameListForm::openedWith, 5);

  bool quick = false;
  MatchLink::QuickGameStart = [&] { quick = true; };
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  Click(Form<HomeView>(UIFormId::HomeView), "PlayButton0");
  EXPECT_TRUE(quick);
  EXPECT_EQ(startType, 3);
  engine::AssetRegistry::Get().UnregisterBuilder(list);
}

TEST_F(FormsTest, AfterTheGameOverButtonTheViewOpensAtTheFirstClaimableGame) {
  achievements->UpdateData({{3, 1}}, 1, 1);
  achievements->IsGotoReward = true;
  UIExtension::OpenUIForm(ui, UIFormId::AchievementView);
  auto* view = Form<AchievementView>(UIFormId::AchievementView);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->tabToggles[1]->isOn());
  EXPECT_TRUE(Shown(view, "AchievementContainer"));
  EXPECT_TRUE(Shown(view, "Tabs/Tab1/RedDot"));
  auto* icon =
      At(view, "AchievementContainer/GameIcons")->children()[1]->gameObject()->GetComponent<AchievementGameIconItem>();
  EXPECT_EQ(icon->gameID, 14);
  EXPECT_TRUE(icon->isSelected);
  EXPECT_EQ(icon->_rect->sizeDelta(), engine::Vector2(136, 135));
  EXPECT_FALSE(achievements->IsGotoReward);

  // The claimable row sorts first; claiming it pays, turns the dot off and the statistics follow.
  engine::Transform* first = At(view, "AchievementContainer/Items")->children()[0];
  EXPECT_TRUE(first->Find("ClaimButton")->gameObject()->activeSelf());
  first->Find("ClaimButton")->gameObject()->GetComponent<engine::Button>()->Press();
  Pump();
  EXPECT_EQ(Gold(), 10);
  EXPECT_FALSE(Shown(view, "Tabs/Tab1/RedDot"));
  EXPECT_EQ(TextAt(view, "StatisticContainer/AchievementCount2"), "1");
  view->Close(true);
  UIExtension::OpenUIForm(ui, UIFormId::AchievementView);
  EXPECT_TRUE(Form<AchievementView>(UIFormId::AchievementView)->tabToggles[0]->isOn());
}

TEST_F(FormsTest, AnExtraRowUnlocksForItsPriceOrWarns) {
  localization->AddRawString("Shop/warn2", "Not enough gold");
  UIExtension::OpenUIForm(ui, UIFormId::AchievementView);
  auto* view = Form<AchievementView>(UIFormId::AchievementView);
  view->tabToggles[1]->SetIsOn(true);
  view->_achievementContainer->SelectGameItem(
      At(view, "AchievementContainer/GameIcons")->children()[1]->gameObject()->GetComponent<AchievementGameIconItem>());
  engine::Transform* extra = nullptr;
  for (engine::Transform* row : At(view, "AchievementContainer/Items")->children())
    if (row->gameObject()->activeSelf() && row->Find("UnlockButton")->gameObject()->activeSelf()) extra = row;
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->Find("UnlockButton/Price")->gameObject()->GetComponent<engine::Text>()->text(), "2000");
  SetGold(1999);
  extra->Find("UnlockButton")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough gold"}));
  EXPECT_TRUE(started.empty());
  SetGold(2000);
  extra->Find("UnlockButton")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(started, (std::vector<Start>{{14, 1, 4}}));
  EXPECT_EQ(startType, 7);
  EXPECT_EQ(Form<AchievementView>(UIFormId::AchievementView), nullptr);
}

TEST_F(FormsTest, AWalletChangeSwitchesTheGreyedPaidReplacementOn) {
  daily->freeRefreshCount = 0;
  SetGold(3);
  UIExtension::OpenUIForm(ui, UIFormId::AchievementView);
  auto* view = Form<AchievementView>(UIFormId::AchievementView);
  engine::Transform* row = At(view, "DailyContainer/Items")->children()[0];
  EXPECT_FALSE(row->Find("FreeRefreshButton")->gameObject()->activeSelf());
  EXPECT_TRUE(row->Find("RefreshGrayButton")->gameObject()->activeSelf());
  currency->Add(10);
  Pump();
  EXPECT_TRUE(row->Find("RefreshButton")->gameObject()->activeSelf());
  EXPECT_FALSE(row->Find("RefreshGrayButton")->gameObject()->activeSelf());
}

TEST_F(FormsTest, TheCountdownLineHasNoLeadingZerosAndStopsAtZero) {
  EXPECT_EQ(AchievementView::FormatCountdown(3725), "1:2:5");
  EXPECT_EQ(AchievementView::FormatCountdown(309), "0:5:9");
  EXPECT_EQ(AchievementView::FormatCountdown(-0.5), "00:00:00");
  EXPECT_EQ(StatisticContainer::FormatTime(4000), "0d1h6m40s");
  EXPECT_EQ(StatisticContainer::FormatTime(90061), "1d1h1m1s");
}

TEST_F(FormsTest, SettingsShowTheLanguageAndKeepTheChosenVolume) {
  localization->SetLanguage(engine::Language::Korean);
  UIExtension::OpenUIForm(ui, UIFormId::SettingView);
  auto* view = Form<SettingView>(UIFormId::SettingView);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_languageDropDown->options().size(), 12u);
  EXPECT_EQ(view->_languageDropDown->value(), 11);
  EXPECT_FLOAT_EQ(view->_slider->value(), 1.0f);

  view->_slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(SoundExtension::GetVolume(sound, "Sound"), 0.25f);
  EXPECT_FLOAT_EQ(setting->GetFloat("Setting.SoundVolume", 1), 0.25f) << "the volume is stored for the next launch";
  view->_languageDropDown->SetValue(0);
  EXPECT_EQ(localization->language(), engine::Language::English);
  EXPECT_EQ(setting->GetString("Setting.Language"), "English");
  Click(view, "OKButton");
  EXPECT_EQ(Form<SettingView>(UIFormId::SettingView), nullptr);
}

TEST_F(FormsTest, AToastSlidesForASecondEvenWhilePaused) {
  localization->AddRawString("Shop/warn2", "Not enough gold");
  engine::Time::SetTimeScale(0);
  MessageView::ShowMessage("Shop/warn2", true);
  auto* toast = Form<MessageView>(UIFormId::MessageView);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(TextAt(toast, "Message/Text"), "Not enough gold");
  eng->StepFrames(30);
  EXPECT_GT(toast->_rectMessage->anchoredPosition().y, 100.0f);
  eng->StepFrames(40);
  EXPECT_EQ(Form<MessageView>(UIFormId::MessageView), nullptr);
  engine::Time::SetTimeScale(1);
  MessageView::ShowMessage("plain text", false);
  EXPECT_EQ(TextAt(Form<MessageView>(UIFormId::MessageView), "Message/Text"), "plain text");
}

TEST_F(FormsTest, TheReviewPromptAsksUntilRatedOrDeclinedTwice) {
  EXPECT_TRUE(GameReviewManager::ShouldOpen()) << "fresh installation";
  GameReviewManager::CheckOpenReviewView();
  auto* view = Form<GameReviewView>(UIFormId::GameReviewView);
  ASSERT_NE(view, nullptr);
  Click(view, "CloseButton");
  EXPECT_TRUE(GameReviewManager::ShouldOpen()) << "closing records nothing";

  GameReviewManager::ReciewViewHandle(false);
  EXPECT_EQ(setting->GetInt("ConfirmTimes"), 1);
  EXPECT_EQ(setting->GetString("LastConfirmTime"), "2026-03-10 10:00:00");
  clock->Advance(23 * 3600000);
  EXPECT_FALSE(GameReviewManager::ShouldOpen());
  clock->Advance(2 * 3600000);
  EXPECT_TRUE(GameReviewManager::ShouldOpen());
  GameReviewManager::ReciewViewHandle(false);
  clock->Advance(30LL * 24 * 3600000);
  EXPECT_FALSE(GameReviewManager::ShouldOpen()) << "two declines";

  setting->SetInt("ConfirmTimes", 0);
  setting->SetString("LastConfirmTime", "not a date");
  EXPECT_TRUE(GameReviewManager::ShouldOpen());
  GameReviewManager::ReciewViewHandle(true);
  EXPECT_FALSE(GameReviewManager::ShouldOpen());
}

TEST_F(FormsTest, TheUpdatePromptComparesVersionsOncePerRun) {
  struct Case {
    const char *local, *remote;
    bool newer;
  };
  for (Case c : {Case{"1.2.3", "1.3.0", true}, Case{"1.2.3", "1.2.3", false}, Case{"1.2.3", "2.0.0", true},
                 Case{"1.2.3", "0.9.9", false}, Case{"1.2.3", "1.2", false}, Case{"1.02.3", "1.2.4", false},
                 Case{"1.2.3", "1.2.x", false}, Case{"1.2.3", "1.2.10", true}})
    EXPECT_EQ(GameUpdateManager::IsNewer(c.local, c.remote), c.newer) << c.local << " " << c.remote;

  GameUpdateManager::CheckGameUpdate();
  EXPECT_FALSE(GameUpdateManager::_hasCheck) << "no remote configuration yet";
  MatchLink::IsCloudRemoteConfigInit = [] { return true; };
  GameUpdateManager::CheckGameUpdate();
  EXPECT_TRUE(GameUpdateManager::_hasCheck);
  EXPECT_EQ(Form<GameUpdateView>(UIFormId::GameUpdateView), nullptr) << "no address configured";
}

}  // namespace
}  // namespace Vorn::Main::Testing

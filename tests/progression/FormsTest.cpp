/*
 * Opens the progression forms on their registered templates and works them as a player would, by
 * pressing buttons, switching tabs and moving sliders, then checks what they show and what they
 * change in the wallet, settings and counters. FormsTest builds the UI, sound, platform and
 * progression components and replaces the calls into a match with recorders. ExtrasFormsTest adds
 * a private save folder and clean-up for the counter and task tables. Forms are looked up by id
 * after opening, and frames are pumped wherever an event, a delayed close or a timer has to run
 * first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/SoundComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/AppPaths.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/AssetUtility.h"
#include "framework/platform/PlatformComponentBase.h"
#include "match/GamingComponent.h"
#include "progression/AchievementContainer.h"
#include "progression/AchievementGameIconItem.h"
#include "progression/AchievementGetRewardEventArgs.h"
#include "progression/AchievementView.h"
#include "progression/GameReviewManager.h"
#include "progression/GameReviewView.h"
#include "progression/GameUpdateManager.h"
#include "progression/GameUpdateView.h"
#include "progression/HomeView.h"
#include "progression/MessageView.h"
#include "progression/ProgressionTemplates.h"
#include "progression/SettingView.h"
#include "progression/StatisticContainer.h"
#include "progression/challenge/ChallengeForm.h"
#include "progression/counters/VornPlayerDataManager.h"
#include "progression/share/ShareView.h"
#include "progression/shop/ShopTemplates.h"
#include "progression/shop/ShopView.h"
#include "progression/widgets/MainUIManger.h"
#include "shell/SoundExtension.h"
#include "shell/UIExtension.h"
#include "shell/UiGroupHelper.h"
#include "shell/datatable/VornPlayerDataInfo.h"
#include "shell/datatable/VornTaskSystemInfo.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "shell/entry/BuiltinDataComponentGame.h"
#include "shell/entry/GameEntry.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/StartupTemplates.h"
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

// Common ground for the form tests: real components on small tables, with the calls that would
// leave for a game caught in started and startType. The component pointers are borrowed from the
// objects they were added to.
class FormsTest : public ProgressionFixture {
 protected:
  // The order matters. The UI comes first, the templates must be registered before a form can be
  // built, and the rows have to be set before each component's Init reads them.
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
    // The match context the forms reach, on the framework root beside their UI component.
    match = &framework->AddComponent<GamingComponent>()->services();
    // These functions replace the match side and keep the unlock state in the fixture. An unlock
    // takes the price from the real wallet, and when Sub refuses, nothing is unlocked.
    match->wiring.getExtraLevelIsUnlock = [this](int) { return extraUnlocked; };
    match->wiring.unlockExtraLevel = [this](int) {
      if (!currency->Sub(CurrencyType::Gold, MatchServices::UnlockExtraPrice)) return false;
      extraUnlocked = true;
      return true;
    };
    match->wiring.goToGame = [this](int game, int mode, int difficulty) {
      started.push_back({game, mode, difficulty});
    };
    match->wiring.setGameStartType = [this](int type) { startType = type; };
  }
  // The two _hasCheck flags are static and would otherwise carry a check made in one test over to
  // the next.
  void TearDown() override {
    ProgressionTemplates::Unregister();
    GameReviewManager::_hasCheck = false;
    GameUpdateManager::_hasCheck = false;
    ProgressionFixture::TearDown();
  }

  // Gives null when the form is not open or is of another type, so tests use it both to reach a
  // form and to confirm that it has closed.
  template <class T> T* Form(UIFormId id) { return dynamic_cast<T*>(UIExtension::GetUIForm(ui, id)); }
  static engine::Transform* At(UiForm* form, const std::string& path) {
    engine::Transform* t = form->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
  // Looks at the whole parent chain, so a visible child of a hidden container counts as not shown.
  static bool Shown(UiForm* form, const std::string& path) { return At(form, path)->gameObject()->activeInHierarchy(); }
  // Presses through the button component, so a button that refuses the press fails the test. A
  // failed ASSERT here leaves only this helper; the calling test carries on.
  void Click(UiForm* form, const std::string& path) {
    auto* button = At(form, path)->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    EXPECT_TRUE(button->Press()) << path;
  }
  static std::string TextAt(UiForm* form, const std::string& path) {
    return At(form, path)->gameObject()->GetComponent<engine::Text>()->text();
  }

  // The defaulted comparison lets a test compare the whole list of recorded starts at once.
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
  MatchServices* match = nullptr;
  bool extraUnlocked = false;
  int startType = 0;
  std::vector<Start> started;
};

TEST_F(FormsTest, HomeLeadsToAchievementsWhichOpenOnTheDailyTabAndGameOne) {
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  auto* home = Form<HomeView>(UIFormId::HomeView);
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(Shown(home, "AchievementButton/RedDot"));
  // The home form gives way to the achievements rather than staying beneath them, and the close
  // button further down brings it back.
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
  // One icon for each game in the achievement table: its four rows cover games 1 and 14.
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
  // Static because the registry builder creates the form, so the test has no instance to ask. It
  // stays at -1 until a form has been opened.
  static inline int openedWith = -1;
  void OnOpen(const std::any& userData) override {
    UiForm::OnOpen(userData);
    // The cast needs exactly an int32_t and throws for any other type, so it also checks how the
    // home form passes the number.
    openedWith = std::any_cast<int32_t>(userData);
  }
};

TEST_F(FormsTest, HomeButtonsLeadToTheGameListsQuickPlayAndTheShop) {
  const std::string list = AssetUtility::GetUIFormAsset("GameSelectView");
  // The home form opens the game list by its asset path, so a builder registered under that path
  // puts the recording form in its place.
  engine::AssetRegistry::Get().RegisterBuilder(list, [](engine::Transform* parent) {
    auto* rect = engine::RectTransform::CreateObject("GameSelectView", parent);
    rect->gameObject()->AddComponent<GameListForm>();
    return rect->gameObject();
  });
  // The first task needs only 1 time, so this single step makes its reward claimable and lights
  // the red dot.
  daily->UpdateData({{daily->CurDailyTaskDic()[0]->dailyTaskID, 1}}, 4, 1);
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  auto* home = Form<HomeView>(UIFormId::HomeView);
  EXPECT_TRUE(Shown(home, "AchievementButton/RedDot")) << "a claimable daily reward";
  // The shop templates are registered just around this press, since the fixture registers only the
  // progression ones.
  ShopTemplates::Register();
  Click(home, "ShopButton");
  EXPECT_NE(Form<ShopView>(UIFormId::ShopView), nullptr);
  EXPECT_NE(Form<HomeView>(UIFormId::HomeView), nullptr) << "the shop opens over the home form";
  ShopTemplates::Unregister();
  // The number in the button's name reaches the game list as its opening data, 5 here. Button 0
  // below opens no list; it sets start type 3 and calls the quick start.
  Click(home, "PlayButton5");
  Pump();
  EXPECT_EQ(Form<HomeView>(UIFormId::HomeView), nullptr);
  EXPECT_EQ(GameListForm::openedWith, 5);

  bool quick = false;
  match->wiring.quickGameStart = [&] { quick = true; };
  UIExtension::OpenUIForm(ui, UIFormId::HomeView);
  Click(Form<HomeView>(UIFormId::HomeView), "PlayButton0");
  EXPECT_TRUE(quick);
  EXPECT_EQ(startType, 3);
  engine::AssetRegistry::Get().UnregisterBuilder(list);
}

TEST_F(FormsTest, AfterTheGameOverButtonTheViewOpensAtTheFirstClaimableGame) {
  // Achievement 3 belongs to game 14 and needs 1 time, so it is claimable at once. With
  // IsGotoReward set, the view skips the daily tab and game 1 and selects the icon of game 14.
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
  // Opening the view uses the flag up. That is why the second opening at the end of this test
  // lands on the daily tab again.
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
  // Row 4 is the extra one, with difficulty 4 in game 14. The test has to switch to the second tab
  // and select that game's icon before the row is listed.
  view->tabToggles[1]->SetIsOn(true);
  view->_achievementContainer->SelectGameItem(
      At(view, "AchievementContainer/GameIcons")->children()[1]->gameObject()->GetComponent<AchievementGameIconItem>());
  engine::Transform* extra = nullptr;
  // Inactive rows are skipped, so a hidden row whose unlock button is still switched on cannot be
  // picked.
  for (engine::Transform* row : At(view, "AchievementContainer/Items")->children())
    if (row->gameObject()->activeSelf() && row->Find("UnlockButton")->gameObject()->activeSelf()) extra = row;
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->Find("UnlockButton/Price")->gameObject()->GetComponent<engine::Text>()->text(), "2000");
  // One gold short of the price: the warning appears and no game starts.
  SetGold(1999);
  extra->Find("UnlockButton")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough gold"}));
  EXPECT_TRUE(started.empty());
  SetGold(2000);
  // With exactly 2000 the wallet ends at 0 and the game starts straight away as game 14, mode 1,
  // difficulty 4, with start type 7. The view closes itself.
  extra->Find("UnlockButton")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(started, (std::vector<Start>{{14, 1, 4}}));
  EXPECT_EQ(startType, 7);
  EXPECT_EQ(Form<AchievementView>(UIFormId::AchievementView), nullptr);
}

TEST_F(FormsTest, AWalletChangeSwitchesTheGreyedPaidReplacementOn) {
  // Set before the view opens, so the rows are built with no free replacement left. With 3 gold
  // the price of 5 is out of reach and the grey button shows.
  daily->freeRefreshCount = 0;
  SetGold(3);
  UIExtension::OpenUIForm(ui, UIFormId::AchievementView);
  auto* view = Form<AchievementView>(UIFormId::AchievementView);
  engine::Transform* row = At(view, "DailyContainer/Items")->children()[0];
  EXPECT_FALSE(row->Find("FreeRefreshButton")->gameObject()->activeSelf());
  EXPECT_TRUE(row->Find("RefreshGrayButton")->gameObject()->activeSelf());
  // 3 + 10 = 13 gold covers the price. The open row has to switch buttons on the wallet's event,
  // without the view being opened again.
  currency->Add(10);
  Pump();
  EXPECT_TRUE(row->Find("RefreshButton")->gameObject()->activeSelf());
  EXPECT_FALSE(row->Find("RefreshGrayButton")->gameObject()->activeSelf());
}

TEST_F(FormsTest, TheCountdownLineHasNoLeadingZerosAndStopsAtZero) {
  // 3725 s is 3600 + 2 * 60 + 5. A negative rest does not count on below zero but shows the fixed
  // text with leading zeros.
  EXPECT_EQ(AchievementView::FormatCountdown(3725), "1:2:5");
  EXPECT_EQ(AchievementView::FormatCountdown(309), "0:5:9");
  EXPECT_EQ(AchievementView::FormatCountdown(-0.5), "00:00:00");
  EXPECT_EQ(StatisticContainer::FormatTime(4000), "0d1h6m40s");
  // 90061 s is 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(StatisticContainer::FormatTime(90061), "1d1h1m1s");
}

TEST_F(FormsTest, SettingsShowTheLanguageAndKeepTheChosenVolume) {
  localization->SetLanguage(engine::Language::Korean);
  UIExtension::OpenUIForm(ui, UIFormId::SettingView);
  auto* view = Form<SettingView>(UIFormId::SettingView);
  ASSERT_NE(view, nullptr);
  // Twelve languages are offered. Korean is the last, at index 11, and English is the first, which
  // the choice of 0 below relies on.
  EXPECT_EQ(view->_languageDropDown->options().size(), 12u);
  EXPECT_EQ(view->_languageDropDown->value(), 11);
  EXPECT_FLOAT_EQ(view->_slider->value(), 1.0f);

  // Moving the slider changes the sound group and the stored value at once, before OK is pressed.
  // Reading back with a default of 1 would reveal a missing entry.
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
  // With the time scale at 0 the slide can only move on unscaled time. The scale is global, so it
  // is set back to 1 before the second toast.
  engine::Time::SetTimeScale(0);
  MessageView::ShowMessage("Shop/warn2", true);
  auto* toast = Form<MessageView>(UIFormId::MessageView);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(TextAt(toast, "Message/Text"), "Not enough gold");
  // After 30 frames, about half a second, the message has moved up past 100. Another 40 frames
  // bring it to about 1.2 s, and the toast has closed itself.
  eng->StepFrames(30);
  EXPECT_GT(toast->_rectMessage->anchoredPosition().y, 100.0f);
  eng->StepFrames(40);
  EXPECT_EQ(Form<MessageView>(UIFormId::MessageView), nullptr);
  engine::Time::SetTimeScale(1);
  // With false the text is shown as given; with true, as above, it is a key that is looked up
  // first.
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

  // False records a refusal: the count goes up and the local time is stored. The next question
  // waits for more than 23 hours and is allowed again after 25.
  GameReviewManager::ReciewViewHandle(false);
  EXPECT_EQ(setting->GetInt("ConfirmTimes"), 1);
  EXPECT_EQ(setting->GetString("LastConfirmTime"), "2026-03-10 10:00:00");
  clock->Advance(23 * 3600000);
  EXPECT_FALSE(GameReviewManager::ShouldOpen());
  clock->Advance(2 * 3600000);
  EXPECT_TRUE(GameReviewManager::ShouldOpen());
  // A second refusal ends the questions for good, so even 30 days later the prompt stays away.
  GameReviewManager::ReciewViewHandle(false);
  clock->Advance(30LL * 24 * 3600000);
  EXPECT_FALSE(GameReviewManager::ShouldOpen()) << "two declines";

  // A stored time that cannot be read does not block the prompt. The count is set back to 0 first,
  // since two refusals would have blocked it anyway.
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
  // Parts are compared as numbers, so 1.2.10 is newer than 1.2.3 although it sorts lower as text.
  // A missing part, a letter or a leading zero makes the answer false rather than a guess.
  for (Case c : {Case{"1.2.3", "1.3.0", true}, Case{"1.2.3", "1.2.3", false}, Case{"1.2.3", "2.0.0", true},
                 Case{"1.2.3", "0.9.9", false}, Case{"1.2.3", "1.2", false}, Case{"1.02.3", "1.2.4", false},
                 Case{"1.2.3", "1.2.x", false}, Case{"1.2.3", "1.2.10", true}})
    EXPECT_EQ(GameUpdateManager::IsNewer(c.local, c.remote), c.newer) << c.local << " " << c.remote;

  // Without the remote configuration the check does not count as done, so a later call can still
  // make it. The second call is marked as done even though no form opens.
  GameUpdateManager::CheckGameUpdate(*match);
  EXPECT_FALSE(GameUpdateManager::_hasCheck) << "no remote configuration yet";
  match->wiring.isCloudRemoteConfigInit = [] { return true; };
  GameUpdateManager::CheckGameUpdate(*match);
  EXPECT_TRUE(GameUpdateManager::_hasCheck);
  EXPECT_EQ(Form<GameUpdateView>(UIFormId::GameUpdateView), nullptr) << "no address configured";
}

}  // namespace
}  // namespace Vorn::Main::Testing

namespace Vorn::Main::Testing {
namespace {

// The share form, the challenge forms and the small widgets on the real templates.
class ExtrasFormsTest : public FormsTest {
 protected:
  // The process id in the folder name keeps test runs at the same time apart, and an earlier
  // folder is removed first so that old pictures are not counted.
  void SetUp() override {
    FormsTest::SetUp();
    save = std::filesystem::temp_directory_path() / ("vorn_share_" + std::to_string(::getpid()));
    std::filesystem::remove_all(save);
    engine::AppPaths::SetPersistentDataPath(save.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(save);
    DataTableRows<VornPlayerDataInfo>::SetSource(nullptr);
    DataTableRows<VornTaskSystemInfo>::SetSource(nullptr);
    FormsTest::TearDown();
  }
  // Iterating over a folder that does not exist would throw, and it exists only once a picture has
  // been saved, so an absent folder gives an empty list.
  std::vector<std::filesystem::path> Pictures() const {
    std::vector<std::filesystem::path> out;
    const auto folder = save / "DCIM" / "Camera";
    if (std::filesystem::exists(folder))
      for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path());
    return out;
  }
  // Counts the trace lines that contain both the native marker and Share. Each comparison adds 0
  // or 1.
  int ShareCalls() const {
    int n = 0;
    for (const auto& line : traceLines)
      n += line.find("\"native\"") != std::string::npos && line.find("Share") != std::string::npos;
    return n;
  }
  std::filesystem::path save;
};

TEST_F(ExtrasFormsTest, TheStatisticsShareButtonOpensTheShareFormWhosePanelFillsAtEveryOpening) {
  UIExtension::OpenUIForm(ui, UIFormId::AchievementView);
  Pump(2);
  auto* view = Form<UiForm>(UIFormId::AchievementView);
  ASSERT_NE(view, nullptr);
  At(view, "Tabs/Tab2")->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);  // the statistics tab
  Pump(2);
  // The game count changes before each opening, 40, 41 and 42, so a panel filled only once would
  // show an old number. The first round goes through the share button and the others open the form
  // directly.
  for (int round = 0; round < 3; ++round) {
    setting->SetInt("PlayerGameCountKey", 40 + round);
    statistic->Init();
    // Taken anew in each round. The form may add exactly one subscription while open and must take
    // it away on closing, or repeated openings would pile them up.
    const int before = events->Count(AchievementGetRewardEventArgs::EventId());
    if (round == 0)
      Click(view, "StatisticContainer/ShareButton");
    else
      UIExtension::OpenUIForm(ui, UIFormId::ShareView);
    Pump(2);
    auto* share = Form<ShareView>(UIFormId::ShareView);
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(Shown(share, "Frame/StatisticContainer/ShareButton")) << "the copy has no share button";
    EXPECT_EQ(TextAt(share, "Frame/StatisticContainer/GameCount"), std::to_string(40 + round)) << round;
    EXPECT_EQ(events->Count(AchievementGetRewardEventArgs::EventId()), before + 1) << "one subscription";
    share->Close(true);
    Pump(2);
    EXPECT_EQ(events->Count(AchievementGetRewardEventArgs::EventId()), before) << "removed at the close";
  }
}

TEST_F(ExtrasFormsTest, TwoQuickPressesGiveOnePictureNamedByItsMillisecondAndOneShareCall) {
  // 10:00:00.123 local time on 2026-03-10.
  clock->Advance(123);
  UIExtension::OpenUIForm(ui, UIFormId::ShareView);
  Pump(2);
  auto* share = Form<ShareView>(UIFormId::ShareView);
  ASSERT_NE(share, nullptr);
  // The second press comes before any frame has run, so it must be ignored: one picture and one
  // share call.
  Click(share, "ShareButton");
  Click(share, "ShareButton");
  Pump(4);
  const auto pictures = Pictures();
  ASSERT_EQ(pictures.size(), 1u);
  // Milliseconds from 0001-01-01 to 2026-03-10 10:00:00.123 local.
  const int64_t days = 739684;  // from 0001-01-01 to 2026-03-10
  // The name is the local time in milliseconds: 739684 days, 10 hours and 123 ms make
  // 63908733600123.
  EXPECT_EQ(pictures[0].filename().string(),
            "ScreenShot_" + std::to_string(days * 86400000LL + 10 * 3600000LL + 123) + ".png");
  EXPECT_EQ(ShareCalls(), 1);
  // One millisecond is enough to give the second picture another name.
  clock->Advance(1);
  Pump(40);  // 0.5 s of real time: the button works again, and a second picture never overwrites the first
  Click(share, "ShareButton");
  Pump(4);
  EXPECT_EQ(Pictures().size(), 2u);
  EXPECT_EQ(ShareCalls(), 2);
}

TEST_F(ExtrasFormsTest, ChallengeCellsShowStarsUnitsAndAClaimButtonThatClaims) {
  SetRows<VornPlayerDataInfo>("\t1\tplays\t1\t1\t0\n\t10\tminutes\t10\t1\t0\n\t14\tclaimed\t14\t1\t0\n");
  // Three chains: type 1 with targets 10, 30 and 100, type 2 with the single target 7200 on
  // counter 10, and type 3 with targets 1 and 2. The stored list below has the first level of type
  // 1 and both levels of type 3 received.
  SetRows<VornTaskSystemInfo>(
      "\t1\t1\td\t1\t0\tk\t10\tr\t1\t0\tfalse\t0\t1\n\t2\t1\td\t1\t0\tk\t30\tr\t1\t0\tfalse\t0\t1\n"
      "\t3\t1\td\t1\t0\tk\t100\tr\t1\t0\tfalse\t0\t1\n\t4\t2\td\t10\t0\tk\t7200\tr\t1\t0\tfalse\t0\t3\n"
      "\t5\t3\td\t1\t0\tk\t1\tr\t1\t0\tfalse\t0\t3\n\t6\t3\td\t1\t0\tk\t2\tr\t1\t0\tfalse\t0\t3\n");
  VornPlayerDataManager::Instance()->InitData();
  setting->SetString("ChallengeData",
                     R"({"taskItemDatas":[{"TaskId":1,"TaskType":1,"ReceiveStatus":1},)"
                     R"({"TaskId":2,"TaskType":1,"ReceiveStatus":0},{"TaskId":3,"TaskType":1,"ReceiveStatus":0},)"
                     R"({"TaskId":4,"TaskType":2,"ReceiveStatus":0},{"TaskId":5,"TaskType":3,"ReceiveStatus":1},)"
                     R"({"TaskId":6,"TaskType":3,"ReceiveStatus":1}]})");
  VornPlayerDataManager::Instance()->AddValue(10, 3599);
  ChallengeManager::Instance()->InitManager(1, "ChallengeData");
  UIExtension::OpenUIForm(ui, UIFormId::ChallengeForm);
  Pump(3);
  auto* form = Form<ChallengeForm>(UIFormId::ChallengeForm);
  ASSERT_NE(form, nullptr);
  // Looks the cell up by its index at every call. The cells stand in the order of the challenge
  // entries, with the fully received chain last.
  auto cell = [&](int index) {
    return form->transform()->Find("ContentNode/ChallengeList/Viewport/Content/" + std::to_string(index));
  };
  ASSERT_NE(cell(0), nullptr);
  auto star = [&](int c, int i) { return cell(c)->Find("Stars/Star" + std::to_string(i))->gameObject(); };
  EXPECT_TRUE(star(0, 2)->activeSelf());
  EXPECT_FALSE(star(0, 3)->activeSelf()) << "three levels, three stars";
  // Stars up to the current level use picture 01 and later ones 02. The first chain stands at
  // level 2 of 3, so stars 0 and 1 differ from star 2.
  EXPECT_EQ(star(0, 0)->GetComponent<engine::Image>()->sprite()->name, "Challenge/ui_bg_tiaozhanxing01");
  EXPECT_EQ(star(0, 1)->GetComponent<engine::Image>()->sprite()->name, "Challenge/ui_bg_tiaozhanxing01");
  EXPECT_EQ(star(0, 2)->GetComponent<engine::Image>()->sprite()->name, "Challenge/ui_bg_tiaozhanxing02");
  EXPECT_EQ(cell(1)->Find("ProgressText")->gameObject()->GetComponent<engine::Text>()->text(), "59/120");
  // A chain whose every level is received shows its last level, button 03, not usable.
  auto* done = cell(2)->Find("Btn")->gameObject();
  EXPECT_EQ(done->GetComponent<engine::Image>()->sprite()->name, "Challenge/ui_bnt_tiaozhan03");
  EXPECT_FALSE(done->GetComponent<engine::Button>()->interactable());
  EXPECT_EQ(star(2, 1)->GetComponent<engine::Image>()->sprite()->name, "Challenge/ui_bg_tiaozhanxing01");

  auto* claim = cell(0)->Find("Btn")->gameObject()->GetComponent<engine::Button>();
  EXPECT_FALSE(claim->interactable()) << "level 2 needs 30 plays";
  // Brings the plays to the 30 that level 2 needs. The same button must become usable after the
  // pumped frames, without reopening the form.
  VornPlayerDataManager::Instance()->AddValue(1, 30);
  Pump(2);
  EXPECT_TRUE(claim->interactable());
  EXPECT_TRUE(claim->Press());
  Pump(2);
  // Index 1 is task 2, the level just claimed. The claim also adds 1 to counter 14, which is
  // checked next.
  EXPECT_EQ(ChallengeManager::Instance()->Data().taskItemDatas[1].ReceiveStatus, 1) << "the claim button claims";
  EXPECT_EQ(VornPlayerDataManager::Instance()->GetDataById(14)->Value, 1);
}

TEST_F(ExtrasFormsTest, TheProgressPopupShowsOnCompletionOnlyWithRuleTwoAndItsExtensionsStopAtSixSeconds) {
  // Task 1 uses popup rule 2 with a target of 10, and task 2 uses rule 1 with a target of 100, so
  // the second stays far from completion during the whole test.
  SetRows<VornPlayerDataInfo>("\t1\tplays\t1\t1\t0\n\t4\twins\t4\t1\t0\n");
  SetRows<VornTaskSystemInfo>(
      "\t1\t1\td\t1\t0\tk\t10\tr\t1\t0\tfalse\t0\t2\n\t2\t2\td\t4\t0\tk\t100\tr\t1\t0\tfalse\t0\t1\n");
  VornPlayerDataManager* counters = VornPlayerDataManager::Instance();
  counters->InitData();
  ChallengeManager::Instance()->InitManager(1, "PopupData");
  counters->AddValue(1, 5);
  Pump(2);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::ChallengePopupForm)) << "rule 2: no popup before completion";
  counters->AddValue(1, 5);
  Pump(2);
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::ChallengePopupForm)) << "the change that completes it";
  // Closed by hand, so that the next popup can only come from the progress on counter 4.
  UIExtension::CloseUIForm(ui, UIFormId::ChallengePopupForm);
  Pump(2);

  counters->AddValue(4, 1);  // rule 1: a popup at the first progress
  Pump(1);
  ASSERT_TRUE(UIExtension::HasUIForm(ui, UIFormId::ChallengePopupForm));
  // 18 frames are about 0.3 s, so each change arrives while the popup is still open and extends it
  // instead of opening another.
  for (int i = 0; i < 3; ++i) {  // further progress at about 0.3, 0.6 and 0.9 s
    Pump(18);
    counters->AddValue(4, 1);
  }
  Pump(2);
  auto* popup = Form<ChallengePopupForm>(UIFormId::ChallengePopupForm);
  ASSERT_NE(popup, nullptr);
  EXPECT_NEAR(popup->countDown, 6, 0.1f) << "the third extension is capped at 6 s";
  // Six seconds of frames use up the capped countdown, and the popup closes without further
  // progress.
  Pump(60 * 6);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::ChallengePopupForm));
}

TEST_F(ExtrasFormsTest, TheDebugFormAddsOnlyWholeNumbersAndTheDialogShortcutsReuseOneDialog) {
  UIExtension::OpenUIForm(ui, UIFormId::GMView);
  Pump(2);
  auto* gm = Form<GMView>(UIFormId::GMView);
  ASSERT_NE(gm, nullptr);
  // The achievement may have no data before its first progress, which counts as 0 here.
  const int before = achievements->GetData(1) ? achievements->GetData(1)->currentCount : 0;
  gm->txtAchievementID->SetText("1");
  // A count with a stray letter, and then one with no digits at all, must both leave achievement 1
  // as it was. Only the plain 1 further down adds to it.
  gm->txtAchievementCount->SetText("x3");
  Click(gm, "AchievementButton");
  gm->txtAchievementID->SetText("12");
  gm->txtAchievementCount->SetText("abc");
  Click(gm, "AchievementButton");
  Pump(2);
  EXPECT_EQ(achievements->GetData(1) ? achievements->GetData(1)->currentCount : 0, before);
  gm->txtAchievementCount->SetText("1");
  gm->txtAchievementID->SetText("1");
  Click(gm, "AchievementButton");
  Pump(2);
  ASSERT_NE(achievements->GetData(1), nullptr);
  EXPECT_EQ(achievements->GetData(1)->currentCount, before + 1);

  MainUIManger::ShowLoadWaitForm(false, std::nullopt, 0, nullptr);  // nothing held: nothing happens
  EXPECT_EQ(MainUIManger::LoadWaitForm, nullptr);
}

}  // namespace
}  // namespace Vorn::Main::Testing

namespace Vorn::Main::Testing {
namespace {

TEST_F(ExtrasFormsTest, ASecondSingleDialogReusesTheFirstWithItsNewTextsAndCallback) {
  // The dialogs are built by the builtin data component from its template, so both have to be in
  // place before the first shortcut is called.
  auto* builtin = framework->AddComponent<BuiltinDataComponentGame>();
  builtin->m_ConfirmFormTemplate = StartupTemplates::BuildConfirmForm;
  GameEntry::BuiltinDataGame = builtin;
  std::vector<std::string> answers;
  MainUIManger::ShowSingleConfirmForm(
      "First?", [&](bool) { answers.push_back("first"); }, "OK");
  ConfirmForm* first = MainUIManger::ConfirmForm;
  ASSERT_NE(first, nullptr);
  // The held dialog takes the new texts and the new callback. The click below must therefore
  // answer only the second question; the first callback is dropped and never runs.
  MainUIManger::ShowSingleConfirmForm(
      "Second?", [&](bool) { answers.push_back("second"); }, "Yes");
  EXPECT_EQ(MainUIManger::ConfirmForm, first) << "the held dialog is reused";
  EXPECT_EQ(first->MessageText->text(), "Second?");
  EXPECT_EQ(first->ConfirmText->text(), "Yes");
  // The label's parent is the button itself, so the whole button is hidden, not just its text.
  EXPECT_FALSE(first->CancelText->transform()->parent()->gameObject()->activeSelf()) << "one button";
  first->OnClick(true);
  EXPECT_EQ(answers, (std::vector<std::string>{"second"}));
  // Lets the answered dialog go. The next shortcut then finds none held and builds a new one, with
  // the cancel button visible this time.
  Pump(2);

  MainUIManger::ShowDoubleConfirmForm(
      "Sure?", [](bool) {}, "Yes", "No");
  ASSERT_NE(MainUIManger::ConfirmForm, nullptr) << "the answered dialog is gone: a new one";
  EXPECT_EQ(MainUIManger::ConfirmForm->MessageText->text(), "Sure?");
  EXPECT_EQ(MainUIManger::ConfirmForm->CancelText->text(), "No");
  EXPECT_TRUE(MainUIManger::ConfirmForm->CancelText->transform()->parent()->gameObject()->activeSelf());
  // Both pointers are static and refer to objects of this test, so they are cleared before the
  // fixture takes those objects down.
  GameEntry::BuiltinDataGame = nullptr;
  MainUIManger::ConfirmForm = nullptr;
}

}  // namespace
}  // namespace Vorn::Main::Testing

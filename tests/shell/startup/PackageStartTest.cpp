// The start-up in package resource mode: no network, the procedures in order, the home form.
#include <gtest/gtest.h>

#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/NullAudioBackend.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/SoundComponent.h"
#include "engine/app/SoundGroup.h"
#include "engine/app/UIComponent.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/AssetUtility.h"
#include "framework/DefaultSettingHelper.h"
#include "framework/net/ICommandTransport.h"
#include "framework/net/NetService.h"
#include "shell/Constant.h"
#include "shell/UIExtension.h"
#include "shell/UiForm.h"
#include "shell/procedure/ProcedureMain.h"
#include "shell/procedure/ProcedurePreload.h"
#include "shell/startup/LoadingLayer.h"
#include "shell/startup/LoadingView.h"
#include "tests/shell/startup/StartupFixture.h"

namespace Vorn::Main::Testing {
namespace {

class PackageStartTest : public StartupFixture {};

TEST_F(PackageStartTest, FreshSaveFolderRunsTheProceduresInOrderToTheHomeForm) {
  Boot();
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  const std::vector<std::string> expected = {"ProcedureLaunch",  "ProcedureSplash",   "ProcedureCheckVersion",
                                             "ProcedurePreload", "ProcedureInitData", "ProcedureMain"};
  EXPECT_EQ(Procedures(), expected);
  EXPECT_EQ(Current(), "ProcedureMain");
  // Package mode never touches the network.
  EXPECT_EQ(NativeCallsMentioning("hotter"), 0);

  // The first run is marked and reported once; the mark is on disk from the preload's save on.
  EXPECT_TRUE(GameEntry::Setting->GetBool("first_start_time"));
  EXPECT_EQ(NativeCallsMentioning("first_start_time"), 1);

  // The loading layer goes away and the loading view lies under the forms: the home form is on top.
  eng->StepFrames(120);
  auto* layer = root->GetComponentInChildren<LoadingLayer>(true);
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->gameObject()->activeInHierarchy());
  EXPECT_TRUE(UIExtension::HasUIForm(GameEntry::UI, 1001));
  ASSERT_NE(LoadingView::loadingView, nullptr);
  EXPECT_LT(LoadingView::loadingView->GetComponent<engine::Canvas>()->sortingOrder(), 10000);
  EXPECT_FALSE(Logged("", engine::LogLevel::Error));

  // A second run over the same save folder does not report the first start again.
  Stop();
  trace.clear();
  Boot();
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  EXPECT_EQ(NativeCallsMentioning("first_start_time"), 0);
}

// Every request the network service would send.
struct CountingTransport : Vorn::ICommandTransport {
  int Send(Vorn::CommandTransportRequest request, Callback) override {
    urls.push_back(request.url);
    return 0;
  }
  std::vector<std::string> urls;
};

TEST_F(PackageStartTest, WithServerAddressesConfiguredAPackageStartSendsNothing) {
  CountingTransport transport;
  Vorn::NetService::Instance()->SetTransport(&transport);
  Boot(R"({"netConfigs":{"OnlineUrl":"http://127.0.0.1:9/app/","CommonUrl":"http://127.0.0.1:9/app/"},)"
       R"("ResourceMode":"Package"})");
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  eng->StepFrames(180);
  // The loading layer is down, without the close stage that reports the device's properties.
  EXPECT_FALSE(root->GetComponentInChildren<LoadingLayer>(true)->gameObject()->activeInHierarchy());
  EXPECT_TRUE(transport.urls.empty()) << transport.urls.front();
  EXPECT_EQ(GameEntry::WebRequest->PendingCount(), 0);
  Vorn::NetService::Instance()->SetTransport(nullptr);
}

TEST_F(PackageStartTest, LaunchReadsLanguageAndSoundFromTheStore) {
  struct Case {
    const char* stored;
    const char* language;
    const char* variant;
    const char* storedAfter;
  };
  // An unknown name reads as English and stays; a language the game does not offer is replaced.
  const Case cases[] = {{"", "English", "en-us", ""},
                        {"French", "English", "en-us", "English"},
                        {"Japanese", "Japanese", "zh-cn", "Japanese"},
                        {"Korean", "Korean", "ko-kr", "Korean"},
                        {"ChineseTraditional", "ChineseTraditional", "zh-tw", "ChineseTraditional"},
                        {"Klingon", "English", "en-us", "Klingon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    fs::remove_all(save.path);
    fs::create_directories(save.path);
    {
      Vorn::DefaultSettingHelper store(save.str());
      if (*c.stored) store.SetString("Setting.Language", c.stored);
      store.SetFloat("Setting.SoundVolume", 0);
      store.Save();
    }
    Boot();
    eng->StepFrames(2);
    EXPECT_EQ(engine::LanguageName(GameEntry::Localization->language()), c.language);
    EXPECT_EQ(GameEntry::Resource->currentVariant(), c.variant);
    EXPECT_EQ(GameEntry::Setting->GetString("Setting.Language"), c.storedAfter);
    // Mute flags are written back; a stored volume of 0 stays 0, an absent one is 0.7.
    EXPECT_TRUE(GameEntry::Setting->HasSetting("Setting.MusicMuted"));
    EXPECT_FLOAT_EQ(GameEntry::Sound->GetSoundGroup("Music")->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(GameEntry::Sound->GetSoundGroup("Sound")->Volume(), 0.0f);
    Stop();
  }
}

// The start-up over a copy of the data folder, which the test changes.
class DataCopyTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    copy = std::make_unique<Vorn::Testing::TempDir>();
    fs::copy(VORN_SOURCE_DATA_DIR, copy->path / "data", fs::copy_options::recursive);
    dataDir = copy->path / "data";
  }
  std::unique_ptr<Vorn::Testing::TempDir> copy;
};

// A copy of the data folder with only the English and Simplified Chinese dictionaries.
class DictionaryFallbackTest : public DataCopyTest {
 protected:
  void SetUp() override {
    DataCopyTest::SetUp();
    for (const auto& entry : fs::directory_iterator(dataDir / "Localization"))
      if (entry.is_directory() && entry.path().filename() != "English" &&
          entry.path().filename() != "ChineseSimplified")
        fs::remove_all(entry.path());
  }
  void StoreLanguage(const std::string& language) {
    Vorn::DefaultSettingHelper store(save.str());
    store.SetString("Setting.Language", language);
    store.Save();
  }
};

TEST_F(DictionaryFallbackTest, ALanguageWithoutAReadableDictionaryStartsInEnglish) {
  struct Case {
    const char* stored;
    const char* dictionary;  // the Japanese dictionary's text; nullptr: no such file
  };
  const Case cases[] = {
      {"Japanese", nullptr}, {"Japanese", "[{\"Language\":\"Japanese\",\"Game/Gamename1\":"}, {"Klingon", nullptr}};
  const fs::path japanese = dataDir / "Localization" / "Japanese" / "Dictionaries" / "Default.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.dictionary ? " (broken)" : ""));
    fs::remove_all(japanese.parent_path().parent_path());
    if (c.dictionary) {
      fs::create_directories(japanese.parent_path());
      std::ofstream(japanese) << c.dictionary;
    }
    StoreLanguage(c.stored);
    logs.clear();
    trace.clear();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
    EXPECT_EQ(GameEntry::Localization->language(), engine::Language::English);
    EXPECT_EQ(GameEntry::Localization->GetString("Game/Gamename1"), "Revolver Duel");
    EXPECT_TRUE(GameEntry::Localization->HasRawString("UpdateResource.Tips"));  // the built-in strings too
    // Why English is shown is logged: the dictionary that failed, or the name that is not known.
    EXPECT_TRUE(Logged("shown in English", engine::LogLevel::Warning));
    EXPECT_EQ(std::string(c.stored) == "Klingon",
              Logged("'Klingon' is not one the program knows", engine::LogLevel::Warning));
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
    // The player's choice stays stored, for when the dictionary arrives.
    EXPECT_EQ(GameEntry::Setting->GetString("Setting.Language"), c.stored);
    Stop();
  }
}

TEST_F(DictionaryFallbackTest, ChoosingALanguageWithoutADictionaryShowsEnglishTexts) {
  StoreLanguage("English");
  Boot();
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  int languageEvents = 0;
  GameEntry::Event->Subscribe(90000, this, "test.language",
                              [&](void*, const engine::GameEventArgs&) { ++languageEvents; });
  // As the settings form does when the player picks Japanese.
  GameEntryBase::SetLanguage(engine::Language::Japanese);
  Constant::Languages::SaveLanguage(engine::Language::Japanese);
  eng->StepFrames(10);
  EXPECT_EQ(GameEntry::Localization->language(), engine::Language::English);
  EXPECT_EQ(GameEntry::Localization->GetString("Game/Gamename1"), "Revolver Duel");
  EXPECT_EQ(languageEvents, 1);  // the open forms relocalise, in English
  EXPECT_TRUE(Logged("Japanese", engine::LogLevel::Warning));
  EXPECT_FALSE(Logged("", engine::LogLevel::Error));
  GameEntry::Event->Unsubscribe(90000, this, "test.language");
}

// Counts the application pauses of all output.
struct PausingAudio : engine::NullAudioBackend {
  void PauseAll() override { events.push_back("pause"); }
  void ResumeAll() override { events.push_back("resume"); }
  std::vector<std::string>& events;
  explicit PausingAudio(std::vector<std::string>& e) : events(e) {}
};

TEST_F(PackageStartTest, TheApplicationPauseSavesTheStoreAndPausesTheSound) {
  Boot();
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  std::vector<std::string> audio;
  GameEntry::Sound->SetAudioBackend(std::make_unique<PausingAudio>(audio));
  GameEntry::Setting->SetInt("PlayerGameCountKey", 5);  // progress not yet on disk
  StartupScene::ApplicationPause(root, true);
  {
    Vorn::DefaultSettingHelper onDisk(save.str());
    onDisk.Load();
    EXPECT_EQ(onDisk.GetInt("PlayerGameCountKey", 0), 5);
  }
  StartupScene::ApplicationPause(root, false);
  EXPECT_EQ(audio, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(PackageStartTest, CorruptSettingsFileStillReachesTheHomeForm) {
  {
    std::ofstream bad(save.path / "FrameworkSetting.dat", std::ios::binary);
    bad << "GFS\x07not a settings file at all";
  }
  Boot();
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  EXPECT_TRUE(fs::exists(save.path / "FrameworkSetting.dat.bad"));
  EXPECT_TRUE(GameEntry::Setting->GetBool("first_start_time"));
}

TEST_F(PackageStartTest, LaterEntriesOpenTheQueuedFormsOnceThenTheGameList) {
  const std::string achievement = Vorn::AssetUtility::GetUIFormAsset("AchievementView");
  engine::AssetRegistry::Get().RegisterBuilder(achievement, [](engine::Transform* parent) {
    engine::GameObject* go = engine::RectTransform::CreateObject("AchievementView", parent)->gameObject();
    go->AddComponent<engine::Canvas>();
    go->AddComponent<UiForm>();
    return go;
  });
  struct StubGaming : engine::ProcedureBase {
    std::string Name() const override { return "StubGaming"; }
  };
  GameEntry::Hooks.procedures = [] {
    std::vector<std::unique_ptr<engine::ProcedureBase>> extra;
    extra.push_back(std::make_unique<StubGaming>());
    return extra;
  };
  std::vector<int> queue;
  ProcedureMain::Hooks.openUIList = [&] { return &queue; };
  ProcedureMain::Hooks.lastPlayerCount = [] { return std::any(3); };
  Boot();
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  engine::ProcedureFsm& fsm = GameEntry::Procedure->fsm();
  // Entering a game marks the run, even when the match is left at once.
  fsm.GetProcedure<ProcedureMain>()->EnterGame(typeid(StubGaming));
  EXPECT_EQ(Current(), "StubGaming");
  EXPECT_FALSE(fsm.GetData<bool>("IsFirstEnter", true));

  queue = {1013};
  fsm.ChangeState<ProcedureMain>();
  eng->StepFrames(2);
  EXPECT_TRUE(FormOpened(1013));
  EXPECT_FALSE(FormOpened(1002));
  EXPECT_TRUE(queue.empty());

  fsm.ChangeState<ProcedureMain>();
  eng->StepFrames(2);
  EXPECT_TRUE(FormOpened(1002));
  auto* list = UIExtension::GetUIForm(GameEntry::UI, 1002);
  ASSERT_NE(list, nullptr);
  ProcedureMain::Hooks = {};
  engine::AssetRegistry::Get().UnregisterBuilder(achievement);
}

class MissingTableTest : public DataCopyTest {
 protected:
  void SetUp() override {
    // A copy of the data folder with one table missing.
    DataCopyTest::SetUp();
    table = dataDir / "DataTables" / "Txt" / "Shop.txt";
    kept = ReadAll(table);
    fs::remove(table);
  }
  fs::path table;
  std::string kept;
};

TEST_F(MissingTableTest, ShowsTheRetryDialogAndLogsTheTableThenRetries) {
  Boot();
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }, 600));
  EXPECT_EQ(Current(), "ProcedurePreload");
  EXPECT_TRUE(
      Logged("Can not load data table 'Assets/GameMain/VResources/DataTables/Txt/Shop.txt'", engine::LogLevel::Error));
  ASSERT_EQ(Dialogs().size(), 1u);
  ConfirmForm* dialog = Dialogs()[0];
  // The procedure's own text, in the current language (English) from the built-in dictionary.
  const std::string retryMessage = "The game's resources did not load. Please try again.";
  EXPECT_EQ(dialog->MessageText->text(), retryMessage);
  EXPECT_EQ(dialog->ConfirmText->text(), "Retry");
  EXPECT_FALSE(dialog->CancelText->transform()->parent()->gameObject()->activeSelf());
  bool traced = false;
  for (const auto& j : trace) traced |= j.value("ev", "") == "dialog" && j.value("message", "") == retryMessage;
  EXPECT_TRUE(traced);
  // Waiting longer changes nothing: no second dialog, no hand-over.
  eng->StepFrames(120);
  EXPECT_EQ(Dialogs().size(), 1u);
  EXPECT_FALSE(Reached("ProcedureInitData"));

  // With the file back, the button loads it again and the start-up goes on.
  { std::ofstream(table, std::ios::binary) << kept; }
  dialog->OnClick(true);
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
  EXPECT_EQ(Dialogs().size(), 0u);
}

// A copy of the data folder whose tables the test cuts.
class CutTableTest : public DataCopyTest {
 protected:
  // Keeps the comment lines and the rows whose id `keep` accepts.
  void Cut(const std::string& table, const std::function<bool(int id)>& keep) {
    const fs::path path = dataDir / "DataTables" / "Txt" / (table + ".txt");
    std::istringstream in(ReadAll(path));
    std::string out, line;
    while (std::getline(in, line)) {
      const bool comment = line.rfind("#", 0) == 0;
      const size_t tab = line.find('\t');
      if (comment || (tab != std::string::npos && keep(std::atoi(line.c_str() + tab + 1)))) out += line + "\n";
    }
    std::ofstream(path, std::ios::binary) << out;
  }
};

TEST_F(CutTableTest, ATableWithoutARowTheProgramNeedsStopsTheStartWithTheDialog) {
  struct Case {
    const char* table;
    std::function<bool(int)> keep;
    const char* logged;
  };
  const Case cases[] = {
      {"GameInfo", [](int id) { return id <= 12; }, "Data table 'GameInfo' has no row for game 13, 14, 15, 16, 17"},
      {"UIFormInfo", [](int) { return false; }, "Data table 'UIFormInfo' has no row for form 1001, 1002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const fs::path path = dataDir / "DataTables" / "Txt" / (std::string(c.table) + ".txt");
    const std::string kept = ReadAll(path);
    Cut(c.table, c.keep);
    logs.clear();
    trace.clear();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }, 600));
    EXPECT_EQ(Dialogs()[0]->MessageText->text(), "The game's resources did not load. Please try again.");
    EXPECT_TRUE(Logged(c.logged, engine::LogLevel::Error));
    eng->StepFrames(60);
    EXPECT_FALSE(Reached("ProcedureInitData"));
    EXPECT_EQ(Dialogs().size(), 1u);
    // With the table whole again, the dialog's button reads it again and the start goes on.
    std::ofstream(path, std::ios::binary) << kept;
    Dialogs()[0]->OnClick(true);
    ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }, 600));
    Stop();
  }
}

}  // namespace
}  // namespace Vorn::Main::Testing

/*
 * Drives the pause form over a running two-player match: opening pauses the game and places the
 * difficulty and bot sliders, and the buttons resume, restart, buy or quit. SetUp supplies one
 * game row, its bot counts and the match data, and the tests vary the stored settings before
 * calling Open. Effects are then read from the settings, the start type, the gold and the recorded
 * ads and analytics lines. The selection tables and manager are global, so they are emptied on
 * both sides of each test.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/MenuFormId.h"
#include "match/events/GameExitEventArgs.h"
#include "match/menu/AiNumItem.h"
#include "match/menu/PauseView.h"
#include "match/selection/GameSelectManager.h"
#include "match/selection/GameSelectTables.h"

namespace Vorn::Main {
namespace {

class PauseViewTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    GameSelectTables::Clear();
    GameSelectManager::ResetInstance();
    GameSelectTables::GameInfoRow row;
    // Has to be the number behind GameID::BumperCars, because the settings keys and analytics
    // lines checked below are built with 12.
    row.Id = 12;
    row.Index = {10, 10, 0, 0, 0, 0};
    row.Difficulty = {1, 2, 3};
    GameSelectTables::GameInfo = {row};
    // One list of bot counts per number of human players. The match has two players, so the second
    // list applies and the slider gets the three choices 0, 1 and 2.
    GameSelectTables::AIinfo[12] = {{0, 1}, {0, 1, 2}, {}};
    RegisterForm<PauseView>(MenuFormId::PauseView);
    data = std::make_shared<GamingData>();
    data->gameID = GameID::BumperCars;
    data->playerCountType = PlayerCountType::TwoPlayer;
    data->gameAIType = GameAIType::Medium;
    data->gameAINum = 1;
    gaming->SetCurGamingData(data);
  }
  void TearDown() override {
    // Done before the base teardown, so that neither the tables nor the manager built on them
    // reaches the next test.
    GameSelectManager::ResetInstance();
    GameSelectTables::Clear();
    MenuFixture::TearDown();
  }
  PauseView* Open() {
    services().OpenUIForm(MenuFormId::PauseView);
    return Form<PauseView>(MenuFormId::PauseView);
  }
  std::shared_ptr<GamingData> data;
};

// The slider works in positions, the settings in difficulty values: the stored 3 is the third
// entry of {1, 2, 3}, hence position 2 of at most 2. The stored choice wins over the Medium in the
// match data.
TEST_F(PauseViewTest, OpeningPausesAndPlacesTheSlidersFromTheStoredChoices) {
  settings->SetInt("GameDifficulty12", 3);
  settings->SetInt("GameAINum12_TwoPlayer", 1);
  PauseView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(base->IsGamePaused());
  EXPECT_FLOAT_EQ(view->_slider->maxValue(), 2);
  EXPECT_FLOAT_EQ(view->_slider->value(), 2);
  EXPECT_EQ(view->_ainumItem->_aiNumTextList.size(), 3u);
  EXPECT_FLOAT_EQ(view->_ainumItem->_slider->value(), 1);
  EXPECT_EQ(view->_ainumItem->gameAINum, 1);
  EXPECT_EQ(view->_ainumItem->_botNumText->text(), "UI/BotCount");  // the count's text, of the dictionary
  EXPECT_EQ(ads, (std::vector<std::string>{"show ba_003 2"}));
  EXPECT_EQ(sounds, (std::vector<int>{MatchServices::SoundAttach}));

  // Resume: no interstitial, no settings written.
  view->OnContinueBtnClick();
  EXPECT_FALSE(base->IsGamePaused());
  EXPECT_EQ(Form<PauseView>(MenuFormId::PauseView), nullptr);
  EXPECT_EQ(ads, (std::vector<std::string>{"show ba_003 2", "close ba_003 2"}));
  EXPECT_EQ(settings->GetInt("GameDifficulty12"), 3);
  // The labels of the opening are gone after closing.
  EXPECT_TRUE(view->_ainumItem->_aiNumTextList.empty());
}

// Start type 3 leads to 6 whether or not the game is random. From the other types, a random game
// gives 5 and a chosen one 4.
TEST_F(PauseViewTest, RestartWritesOnlyWhatChangedAndMarksTheStartType) {
  struct Case {
    int before;
    bool random;
    int after;
  };
  for (const Case& c : {Case{3, true, 6}, Case{3, false, 6}, Case{1, true, 5}, Case{2, false, 4}}) {
    // Puts the manager, the match data and the stored count back for every case, so that none
    // depends on what the restart before it left behind.
    gaming->curGameManager = &manager;
    data->gameAINum = 1;  // entering again reads the stored count into the match data
    gaming->SetCurGamingData(data);
    gaming->GameStartType = c.before;
    gaming->SetIsRandomGame(c.random);
    settings->SetInt("GameAINum12_TwoPlayer", 1);
    PauseView* view = Open();
    // Marks the stored count: an unchanged count must not be written back.
    settings->SetInt("GameAINum12_TwoPlayer", 7);
    view->OnRestartButtonClick();
    EXPECT_EQ(gaming->GameStartType, c.after) << c.before << " " << c.random;
  }
  // The key was never set, so its absence proves that an untouched difficulty is not written. The
  // 7 below proves the same for the bot count.
  EXPECT_FALSE(settings->HasSetting("GameDifficulty12"));
  EXPECT_EQ(settings->GetInt("GameAINum12_TwoPlayer"), 7);
  settings->SetInt("GameAINum12_TwoPlayer", 1);

  gaming->curGameManager = &manager;
  data->gameAINum = 1;
  gaming->SetCurGamingData(data);
  PauseView* view = Open();
  // Drag the difficulty to 0.4 and let the snap run while the game is paused.
  view->_slider->SetValue(0.4f);
  // Releasing the handle snaps to the nearest position: 0.4 goes to 0, the first difficulty, Easy.
  // The snap takes several frames and has to finish although the game is paused.
  view->OnEndDrag();
  for (int i = 0; i < 20; ++i) eng.Step();
  EXPECT_FLOAT_EQ(view->_slider->value(), 0);
  EXPECT_EQ(view->_aiType, GameAIType::Easy);
  view->_ainumItem->_slider->SetValue(2);
  EXPECT_EQ(view->_ainumItem->gameAINum, 2);
  // Drops the lines recorded so far, so that index 0 is the first line of this restart.
  menuAnalytics.clear();
  view->OnRestartButtonClick();
  // The difficulty value 1 is stored, not the slider position 0. The choice also goes into the
  // match data, which the restarted match uses.
  EXPECT_EQ(settings->GetInt("GameDifficulty12"), 1);
  EXPECT_EQ(settings->GetInt("GameAINum12_TwoPlayer"), 2);
  EXPECT_EQ(data->gameAIType, GameAIType::Easy);
  EXPECT_FALSE(base->IsGamePaused());
  ASSERT_FALSE(menuAnalytics.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // rest of the line is left open.
  EXPECT_EQ(menuAnalytics[0].rfind("OnGameRestartEvent gamerestart_2P 12 2 ", 0), 0u) << menuAnalytics[0];
  // A shown interstitial reports itself with enter type 2.
  ASSERT_FALSE(adCallbacks.empty());
  menuAnalytics.clear();
  // The recorder only keeps the callbacks and never calls them, so the test plays the ad's success
  // itself.
  adCallbacks.back()(MatchServices::AdResult{MatchServices::AT_Interstitial, MatchServices::CALL_SUCCESS});
  ASSERT_EQ(menuAnalytics.size(), 2u);
  EXPECT_EQ(menuAnalytics[1], "OnGameIDTypeEvent AD_int_show 12 2");
}

TEST_F(PauseViewTest, ExtraNeedsGoldBeforeTheRestart) {
  // Adds the fourth level before Open, so the stored 4 lands on Extra and the gold button takes
  // the place of the play button.
  GameSelectTables::GameInfo[0].Difficulty = {1, 2, 3, 4};
  settings->SetInt("GameDifficulty12", 4);
  PauseView* view = Open();
  EXPECT_TRUE(view->_goldBtnObj->activeSelf());
  EXPECT_FALSE(view->_playBtnObj->activeSelf());
  EXPECT_EQ(view->_txtExtraPrice->text(), "2000");
  // Below the price of 2000: a toast appears, and the form stays open with the game still paused.
  gold = 1500;
  view->OnGoldBtnClick();
  EXPECT_EQ(toasts, (std::vector<std::string>{"Shop/warn2"}));
  EXPECT_NE(Form<PauseView>(MenuFormId::PauseView), nullptr);
  EXPECT_TRUE(base->IsGamePaused());
  gold = 2500;
  gaming->GameStartType = 1;
  view->OnGoldBtnClick();
  // 2500 less the price of 2000. The purchase goes straight on to the restart, which turns start
  // type 1 into 4.
  EXPECT_EQ(gold, 500);
  EXPECT_EQ(gaming->GameStartType, 4);
  EXPECT_EQ(Form<PauseView>(MenuFormId::PauseView), nullptr);
  // Buy-and-restart shows no interstitial.
  EXPECT_EQ(std::count(ads.begin(), ads.end(), "show cp_001 3"), 0);
}

// A wifi match reports one line, of the insight kind; a one-player match reports two, beginning
// with the plain quit event.
TEST_F(PauseViewTest, QuitFiresTheExitAndReportsByMode) {
  int exits = 0;
  events->Subscribe(GameExitEventArgs::EventId(), this, "exit", [&](void*, const engine::GameEventArgs&) { ++exits; });
  data->playerCountType = PlayerCountType::WifiPlayer;
  Open()->OnQuitBtnClick();
  eng.Step();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(base->IsGamePaused());
  ASSERT_EQ(menuAnalytics.size(), 1u);
  EXPECT_EQ(menuAnalytics[0].rfind("OnInsightGameQuitEvent game_quit 12 2 6 ", 0), 0u);
  EXPECT_EQ(ads.back(), "show cp_001 3");

  menuAnalytics.clear();
  // This is the object handed to the game in SetUp, so changing its mode here changes what the
  // next opening reports.
  data->playerCountType = PlayerCountType::OnePlayer;
  Open()->OnQuitBtnClick();
  ASSERT_EQ(menuAnalytics.size(), 2u);
  EXPECT_EQ(menuAnalytics[0].rfind("OnGameQuitEvent gamequit_1P 12 2 10 ", 0), 0u) << menuAnalytics[0];
  events->Unsubscribe(GameExitEventArgs::EventId(), this, "exit");
}

}  // namespace
}  // namespace Vorn::Main

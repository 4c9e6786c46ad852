/*
 * Opens the result form on hand-made match results and reads back the rows, texts, colours and
 * visibility it ends up with. Each test fills a GameResultSystemInfo, partly with rows from Row,
 * and sends it through Open, which returns the live form so that its fields can be read directly.
 * Where a test opens the form a second time, it has first been closed, which shows that no state
 * of the earlier opening leaks into the next. Sounds, ads and events are checked through recorders
 * and not through the form.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "match/GameResultSystemInfo.h"
#include "match/MenuFormId.h"
#include "match/events/GameExitEventArgs.h"
#include "match/menu/GameOverView.h"
#include "match/menu/RankItem.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {
namespace {

// Ranks may repeat between rows, which is how a tie is expressed. The score is a point count
// unless the type is Time; then it is in milliseconds.
GameResultData Row(int rank, const std::string& name, int player, int score,
                   GameScoreType type = GameScoreType::Score) {
  GameResultData r;
  r.rankid = rank;
  r.playerName = name;
  r.playerIndex = player;
  r.playerScore = score;
  r.scoreType = type;
  return r;
}

class GameOverViewTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    RegisterForm<GameOverView>(MenuFormId::GameOverView);
    // Every key but the new-record one gives the plain text, so the finished line reveals which
    // key the form asked for. The formatted record replaces {0}.
    services().wiring.getText = [](const std::string& key) {
      return key == "Racing/NewRecord" ? std::string("New record {0}") : std::string("Record {0}");
    };
  }
  GameOverView* Open(std::shared_ptr<GameResultSystemInfo> info) {
    services().OpenUIForm(MenuFormId::GameOverView, info);
    return Form<GameOverView>(MenuFormId::GameOverView);
  }
  // Here k is the display position, not a player index. It is not range-checked, so assert the
  // size of _allItemObj first.
  static RankItem* Item(GameOverView* v, size_t k) { return v->_allItemObj[k]->GetComponent<RankItem>(); }
};

// Milliseconds are cut to hundredths, not rounded: 61007 leaves 7 ms and shows .00, and 59999
// stays at 00:59.99 instead of turning into a full minute. 61070 checks that the hundredths are
// padded to two digits.
TEST(RankItemTest, TimeTextShowsMinutesSecondsAndHundredths) {
  struct Case {
    int ms;
    const char* text;
  };
  for (const Case& c : {Case{61007, "01:01.00"}, Case{83456, "01:23.45"}, Case{0, "00:00.00"}, Case{59999, "00:59.99"},
                        Case{61070, "01:01.07"}}) {
    EXPECT_EQ(RankItem::TimeText(c.ms), c.text) << c.ms;
  }
}

TEST_F(GameOverViewTest, SharedRanksShareARow) {
  auto info = std::make_shared<GameResultSystemInfo>();
  // Given out of rank order and with rank 2 twice, so the form has to sort as well as group: four
  // results become three rows.
  info->AllRestuleData = {Row(2, "Blue", 2, 30), Row(3, "Yellow", 3, 10), Row(1, "Red", 1, 50), Row(2, "Green", 4, 30)};
  GameOverView* view = Open(info);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->_allItemObj.size(), 3u);
  EXPECT_EQ(view->_rankOrder, (std::vector<int>{1, 2, 3}));

  RankItem* first = Item(view, 0);
  EXPECT_EQ(first->_playerNameText->text(), "Red");
  // The seat's colour, lightened as far as it needs to read on the row's strip.
  const engine::Color shown = first->_playerNameText->color();
  EXPECT_EQ(shown, FormLayout::Readable(RankItem::ColorOf(1), FormLayout::Palette::PanelDark));
  EXPECT_GE(FormLayout::Contrast(shown, FormLayout::Palette::PanelDark), FormLayout::MinContrast);
  EXPECT_GT(shown.r, shown.g);  // still red
  // The rank 1 row enlarges its name to 1.2 and is 70 high; the shared row below keeps scale 1 and
  // is 80 high.
  EXPECT_NEAR(first->_playerNameText->transform()->localScale().x, 1.2f, 1e-6);
  EXPECT_EQ(first->_trans->sizeDelta(), engine::Vector2(200, 70));

  RankItem* second = Item(view, 1);
  // One text holds both names here, so the colours sit in the markup instead of on the text
  // itself. Each name ends with a line break, the last one too, and the common score appears once.
  EXPECT_EQ(second->_playerNameText->text(), "<color=#00E7E9FF>Blue</color>\n<color=#45D45DFF>Green</color>\n");
  EXPECT_EQ(second->_scoreText->text(), "30");
  EXPECT_NEAR(second->_playerNameText->transform()->localScale().x, 1.0f, 1e-6);
  EXPECT_EQ(second->_trans->sizeDelta(), engine::Vector2(200, 80));
  EXPECT_EQ(Item(view, 2)->_playerNameText->text(), "Yellow");
  // One sound for the opening, however many rows it has.
  EXPECT_EQ(sounds, (std::vector<int>{MatchServices::SoundWin}));

  // A new opening shows only its own rows.
  services().CloseUIForm(MenuFormId::GameOverView);
  auto next = std::make_shared<GameResultSystemInfo>();
  next->AllRestuleData = {Row(1, "Solo", 1, 61007, GameScoreType::Time)};
  view = Open(next);
  ASSERT_EQ(view->_allItemObj.size(), 1u);
  EXPECT_EQ(Item(view, 0)->_scoreText->text(), "01:01.00");
}

// Only the nonzero statistic is shown, and the whole block goes away once all of them are zero.
// The record line depends on IsShowRecord alone for its visibility.
TEST_F(GameOverViewTest, RecordAndStatisticsLines) {
  auto info = std::make_shared<GameResultSystemInfo>();
  info->AllRestuleData = {Row(1, "Red", 1, 5)};
  info->StatisticsDatas = {0, 2, 0};
  info->IsShowRecord = true;
  info->IsNewRecord = true;
  // The record is formatted by this type, not by that of the rows: the single row is a Score, yet
  // 83456 reads 01:23.45.
  info->scoreType = GameScoreType::Time;
  info->RecordScore = 83456;
  GameOverView* view = Open(info);
  EXPECT_TRUE(view->_objStatistic->activeSelf());
  EXPECT_FALSE(view->_objStatistics[0]->activeSelf());
  EXPECT_TRUE(view->_objStatistics[1]->activeSelf());
  EXPECT_EQ(view->_txtStatistics[1]->text(), "2");
  EXPECT_TRUE(view->_objRecord->activeSelf());
  EXPECT_EQ(view->_txtRecord->text(), "New record 01:23.45");

  services().CloseUIForm(MenuFormId::GameOverView);
  info->StatisticsDatas = {0, 0, 0};
  info->IsShowRecord = false;
  view = Open(info);
  EXPECT_FALSE(view->_objStatistic->activeSelf());
  EXPECT_FALSE(view->_objRecord->activeSelf());
}

// Continuing from start type 3 gives 6, closes the form and asks for an ad. The achievement button
// instead leaves the match and queues the achievement form's id for later.
TEST_F(GameOverViewTest, ContinueMarksTheStartTypeAndAchievementsQueueTheirForm) {
  auto data = std::make_shared<GamingData>();
  gaming->SetCurGamingData(data);
  auto info = std::make_shared<GameResultSystemInfo>();
  info->AllRestuleData = {Row(1, "Red", 1, 5)};
  gaming->GameStartType = 3;
  Open(info)->OnContinueBtnClick();
  EXPECT_EQ(gaming->GameStartType, 6);
  EXPECT_EQ(Form<GameOverView>(MenuFormId::GameOverView), nullptr);
  EXPECT_EQ(ads.back(), "show cp_001 3");

  int exits = 0;
  // The handler holds a reference to the local counter, so it has to be unsubscribed before the
  // test returns.
  events->Subscribe(GameExitEventArgs::EventId(), this, "exit", [&](void*, const engine::GameEventArgs&) { ++exits; });
  bool gotoReward = false;
  services().wiring.setIsGotoReward = [&](bool v) { gotoReward = v; };
  Open(info)->OnAchievementButtonClick();
  // Gives a queued exit event its frame before the counter is read.
  eng.Step();
  EXPECT_TRUE(gotoReward);
  EXPECT_EQ(gaming->ProcedureMainOpenUIList, (std::vector<int>{MenuFormId::AchievementView}));
  EXPECT_EQ(exits, 1);
  events->Unsubscribe(GameExitEventArgs::EventId(), this, "exit");
}

}  // namespace
}  // namespace Vorn::Main

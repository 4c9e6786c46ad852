/*
 * Drives the menu's game list, difficulty form and explanation form against a small set of table
 * rows, calling their click handlers directly. A start is observed through the enter event, whose
 * match data the fixture collects; settings, analytics, ads and toasts are checked beside it. The
 * tables and the selection manager are shared between tests, so the fixture resets them before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <map>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/MenuFormId.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/menu/AiNumItem.h"
#include "match/menu/DifficultySelectView.h"
#include "match/menu/GameExplainView.h"
#include "match/menu/GameSelectItem.h"
#include "match/menu/GameSelectView.h"
#include "match/selection/GameSelectManager.h"
#include "match/selection/GameSelectTables.h"

namespace Vorn::Main {
namespace {

class GameListTest : public MenuFixture {
 protected:
  // The base set-up comes first because the forms and the event subscription below need what it
  // provides. The tables are filled before any form opens, since the list is built from them.
  void SetUp() override {
    MenuFixture::SetUp();
    GameSelectTables::Clear();
    GameSelectManager::ResetInstance();
    // Only the first two of the six Index entries differ between games. The tests see the first as
    // the order of the one-player list, and a 0 in the second goes with a game missing from the
    // two-player list.
    auto row = [](int id, int w1, int w2, bool isNew, std::vector<int> levels) {
      GameSelectTables::GameInfoRow r;
      r.Id = id;
      r.Icon = "Icon" + std::to_string(id);
      r.Index = {w1, w2, 0, 0, 0, 0};
      r.NEW = isNew;
      r.Difficulty = std::move(levels);
      return r;
    };
    GameSelectTables::Sortinfo = GameSelectTables::SortinfoRow{100, 10, 3, 5, 20, -2, 4, 1, 40};
    // First entries 50, 30 and 10 put the games in the order 7, 4, 9. Game 7 alone has a second
    // entry, 20.
    GameSelectTables::GameInfo = {row(4, 30, 0, false, {1, 2, 3}), row(7, 50, 20, true, {1, 2, 3, 4}),
                                  row(9, 10, 0, true, {1, 2})};
    GameSelectTables::GameInfo[1].Type1 = 2;
    GameSelectTables::GameInfo[1].Type2 = 5;
    GameSelectTables::Typeinfo = {{2, "Type/Two"}, {5, "Type/Five"}};
    // The middle list matches the three opponent choices, 0 to 2, that the two-player difficulty
    // form shows for game 7.
    GameSelectTables::AIinfo[7] = {{1}, {0, 1, 2}, {0}};
    RegisterForm<GameSelectView>(MenuFormId::GameSelectView);
    RegisterForm<DifficultySelectView>(MenuFormId::DifficultySelectView);
    RegisterForm<GameExplainView>(MenuFormId::GameExplainView);
    // The cast is valid because the handler is subscribed under this event type's own id.
    events->Subscribe(GameEnterEventArgs::EventId(), this, "enter", [this](void*, const engine::GameEventArgs& e) {
      entered.push_back(static_cast<const GameEnterEventArgs&>(e).gamingData);
    });
  }
  // The handler captures this fixture, so it is removed first, with the same owner and name it was
  // added under, while the event service still exists.
  void TearDown() override {
    events->Unsubscribe(GameEnterEventArgs::EventId(), this, "enter");
    GameSelectManager::ResetInstance();
    GameSelectTables::Clear();
    MenuFixture::TearDown();
  }
  // Returns null when the list is not open after the request, the same lookup the tests use to see
  // that a form has closed.
  GameSelectView* OpenList(PlayerCountType type) {
    services().OpenUIForm(MenuFormId::GameSelectView, type);
    return Form<GameSelectView>(MenuFormId::GameSelectView);
  }
  // Match data of each start in order, held by shared pointers so it can be read after the event
  // is over.
  std::vector<std::shared_ptr<GamingData>> entered;
};

TEST_F(GameListTest, ListHasTheRandomItemThenTheGamesInRankOrder) {
  GameSelectView* list = OpenList(PlayerCountType::OnePlayer);
  ASSERT_NE(list, nullptr);
  // Three games plus the random item, which sits at index 0 and has no game data and no difficulty
  // button.
  ASSERT_EQ(list->_allgameSelectItem.size(), 4u);
  EXPECT_FALSE(list->_allgameSelectItem[0]->_gameSelectData.has_value());
  EXPECT_FALSE(list->_allgameSelectItem[0]->_objDifficulty->activeSelf());
  std::vector<int> ids;
  for (size_t k = 1; k < 4; ++k) ids.push_back(list->_allgameSelectItem[k]->_gameSelectData->gameID);
  EXPECT_EQ(ids, (std::vector<int>{7, 4, 9}));
  // New games show a badge (game 7 is new and recommended; 4 neither).
  EXPECT_TRUE(list->_allgameSelectItem[1]->_imgTip->gameObject()->activeSelf());
  EXPECT_FALSE(list->_allgameSelectItem[2]->_imgTip->gameObject()->activeSelf());
  EXPECT_TRUE(list->_allgameSelectItem[3]->_imgTip->gameObject()->activeSelf());
  EXPECT_EQ(list->_titleText->text(), "UI/Title/1P");
  EXPECT_EQ(ads, (std::vector<std::string>{"show ba_004 2"}));

  // A game item starts its game at the stored difficulty, as a list start that is not random.
  settings->SetInt("GameDifficulty4", 3);
  // Set to true beforehand so that the false expected below shows that the click itself cleared
  // it.
  gaming->SetIsRandomGame(true);
  // Index 2 is game 4, since the random item and game 7 come before it. Its stored difficulty 3 is
  // Hard.
  list->_allgameSelectItem[2]->OnButtonClick();
  eng.Step();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0]->gameID, static_cast<GameID>(4));
  EXPECT_EQ(entered[0]->gameAIType, GameAIType::Hard);
  EXPECT_EQ(gaming->GameStartType, 1);
  EXPECT_FALSE(gaming->IsRandomGame());
  // The last number equals game 4's first Index entry, 30.
  EXPECT_EQ(menuAnalytics, (std::vector<std::string>{"OnGameIDEvent gameclick_1P 4 30"}));
  EXPECT_EQ(Form<GameSelectView>(MenuFormId::GameSelectView), nullptr);
  EXPECT_EQ(ads.back(), "close ba_004 2");
}

// Leaves the list scrolled by 300 and still moving, closes it and opens it again. The content
// pointer is used across the close, so the test relies on the reopened list having the same
// content object.
TEST_F(GameListTest, EveryOpeningStartsAtTheTopOfTheList) {
  GameSelectView* list = OpenList(PlayerCountType::OnePlayer);
  auto* content = dynamic_cast<engine::RectTransform*>(list->_gamelistConent);
  ASSERT_NE(content, nullptr);
  const float top = content->anchoredPosition().y;
  // The form's template makes the list a scroll view; the bare form here gets one by hand.
  auto* scroll = content->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->horizontal = false;
  content->SetAnchoredPosition({content->anchoredPosition().x, top + 300});
  // The speed is set as well as the offset, because a leftover speed would move the content again
  // in the frames after reopening.
  scroll->SetVelocity({0, 500});
  list->CloseNow();
  eng.Step();
  list = OpenList(PlayerCountType::OnePlayer);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, top);
  eng.StepFrames(3);  // a fling of the last opening does not carry on
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, top);
}

// Three equally likely games get about 100 of 300 draws each, with a standard deviation near 8, so
// requiring more than 60 leaves almost five deviations of room against a chance failure.
TEST_F(GameListTest, RandomItemDrawsAnyGameOfTheList) {
  std::map<int, int> counts;
  for (int i = 0; i < 300; ++i) {
    // Starting a game closes the list, so each draw opens it anew.
    GameSelectView* list = OpenList(PlayerCountType::OnePlayer);
    list->_allgameSelectItem[0]->OnButtonClick();
    eng.Step();
  }
  ASSERT_EQ(entered.size(), 300u);
  for (auto& d : entered) ++counts[static_cast<int>(d->gameID)];
  EXPECT_EQ(counts.size(), 3u);
  for (auto& [id, n] : counts) EXPECT_GT(n, 60) << id;
  EXPECT_EQ(gaming->GameStartType, 2);
  EXPECT_TRUE(gaming->IsRandomGame());
  // Finding the text at position 0 makes this a prefix check; the random item reports game 0, and
  // what follows is left open.
  EXPECT_EQ(menuAnalytics.back().rfind("OnGameIDEvent gameclick_1P 0 ", 0), 0u);
}

// Follows one form through a refused purchase and then a real start. The stored opponent count has
// to be set before the form opens, because the form takes its first slider value from it.
TEST_F(GameListTest, DifficultyFormStoresTheChoicesAndStartsAsAListItem) {
  settings->SetInt("GameAINum7_TwoPlayer", 1);
  OpenList(PlayerCountType::TwoPlayer);
  GameSelectView* list = Form<GameSelectView>(MenuFormId::GameSelectView);
  ASSERT_EQ(list->_allgameSelectItem.size(), 2u);  // only game 7 is offered for two players
  list->_allgameSelectItem[1]->OnGameDifficultyButtonClick();
  auto* form = Form<DifficultySelectView>(MenuFormId::DifficultySelectView);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->_gameTypeTxt->text(), "Type/Two Type/Five");
  EXPECT_EQ(form->_gameNameTxt->text(), "Game/Gamename7");
  // Opponent labels at the cell centres of a 195-wide strip.
  AiNumItem* ai = form->_aiNumItem;
  ASSERT_EQ(ai->_aiNumTextList.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Three cells of 195 / 3 = 65 each, centred on the strip, put the labels at -65, 0 and 65.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(ai->_aiNumTextList[i])->anchoredPosition().x, -65.0f + 65 * i);
  }
  EXPECT_FLOAT_EQ(ai->_slider->value(), 1);
  EXPECT_EQ(ai->gameAINum, 1);
  EXPECT_EQ(ai->_botNumText->text(), "UI/BotCount");  // the count's text, of the dictionary

  // Four levels, the last one is Extra and not bought: only the gold button.
  form->_slider->SetValue(3);
  // Ending the drag starts the move to the nearest step; the chosen level is checked after 0.3
  // seconds have been run.
  form->OnEndDrag();
  eng.StepSeconds(0.3);
  EXPECT_EQ(form->_aiType, GameAIType::Extra);
  EXPECT_TRUE(form->_goldBtnObj->activeSelf());
  EXPECT_FALSE(form->_playBtnObj->activeSelf());
  // With 100 gold the purchase ends in a toast, and no difficulty is stored for the game.
  gold = 100;
  form->OnGoldBtnClick();
  EXPECT_EQ(toasts, (std::vector<std::string>{"Shop/warn2"}));
  EXPECT_FALSE(settings->HasSetting("GameDifficulty7"));

  // Back to Medium and two opponents, then play: a list start that is not random.
  form->_slider->SetValue(1.4f);
  // 1.4 is nearest to step 1, Medium, which is stored as 2 because Easy is 1.
  form->OnEndDrag();
  eng.StepSeconds(0.3);
  EXPECT_EQ(form->_aiType, GameAIType::Medium);
  ai->_slider->SetValue(2);
  // Both start marks get values a list start must overwrite, so the checks below cannot pass on
  // leftovers.
  gaming->GameStartType = 3;
  gaming->SetIsRandomGame(true);
  form->OnPlayBtnClick();
  eng.Step();
  EXPECT_EQ(settings->GetInt("GameDifficulty7"), 2);
  EXPECT_EQ(settings->GetInt("GameAINum7_TwoPlayer"), 2);
  EXPECT_EQ(gaming->GameStartType, 1);
  EXPECT_FALSE(gaming->IsRandomGame());
  // Playing closes the list underneath as well as the difficulty form.
  EXPECT_EQ(Form<GameSelectView>(MenuFormId::GameSelectView), nullptr);
  EXPECT_EQ(Form<DifficultySelectView>(MenuFormId::DifficultySelectView), nullptr);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0]->gameID, static_cast<GameID>(7));
  EXPECT_EQ(entered[0]->playerCountType, PlayerCountType::TwoPlayer);
  EXPECT_EQ(entered[0]->gameAIType, GameAIType::Medium);
}

// Opens the form directly with its data, without going through the list. The same two categories
// are joined by a space on the difficulty form and by a line break here.
TEST_F(GameListTest, ExplanationListsCategoriesOnePerLine) {
  services().OpenUIForm(MenuFormId::GameExplainView, GameSelectData{7, PlayerCountType::OnePlayer, "Icon7"});
  auto* form = Form<GameExplainView>(MenuFormId::GameExplainView);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->_gameTypeTxt->text(), "Type/Two\nType/Five");
  EXPECT_EQ(form->_gameDecTxt->text(), "Game/Gametips7");
}

}  // namespace
}  // namespace Vorn::Main

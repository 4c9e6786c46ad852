/*
 * Checks how the game selection weighs, orders and picks games. Weights start from the table's
 * per-mode values, move when a match starts or ends, and are kept in the settings, from which a
 * fresh manager reads them again. The lists, the random pick, the quick start and the favourite
 * all build on them. The manager is a single global instance, so a test that changes tables or
 * wants a clean start has to reset it or act before its first use.
 */
#include <gtest/gtest.h>

#include <map>

#include "../menu/MenuFixture.h"
#include "engine/core/Random.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/selection/GameSelectManager.h"
#include "match/selection/GameSelectTables.h"

namespace Vorn::Main {
namespace {

using Row = GameSelectTables::GameInfoRow;

// The index array holds one starting weight per mode, one player first; 0 means no weight in that
// mode. The two types are the categories through which games lift each other.
Row Game(int id, std::array<int, 6> index, int t1 = 0, int t2 = 0, bool isNew = false) {
  Row r;
  r.Id = id;
  r.Icon = "Icon" + std::to_string(id);
  r.Index = index;
  r.Type1 = t1;
  r.Type2 = t2;
  r.NEW = isNew;
  return r;
}

class GameSelectTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    GameSelectTables::Clear();
    GameSelectManager::ResetInstance();
    // MaxIndex, FirstAdd, GameAdd, ContinueAdd, MinMinus, Minus, SameAdd, TypeAdd, Hot.
    GameSelectTables::Sortinfo = GameSelectTables::SortinfoRow{100, 10, 3, 5, 20, -2, 4, 1, 30};
    // Game 9 shares both categories of game 3, game 5 shares one and game 8 none, so a start of
    // game 3 lifts them by 2, 1 and 0. Only games 3 and 8 have a two-player weight.
    GameSelectTables::GameInfo = {Game(3, {50, 40, 0, 0, 0, 0}, 1, 2, true), Game(5, {30, 0, 0, 0, 0, 0}, 2),
                                  Game(8, {15, 25, 0, 0, 0, 0}, 3), Game(9, {95, 0, 0, 0, 0, 0}, 1, 2)};
  }
  void TearDown() override {
    GameSelectManager::ResetInstance();
    GameSelectTables::Clear();
    MenuFixture::TearDown();
  }
  // The result is in the fixed order 3, 5, 8, 9. It asks for the instance on each call, so it also
  // works right after a reset.
  std::vector<int> Weights(PlayerCountType t) {
    std::vector<int> w;
    for (int id : {3, 5, 8, 9}) w.push_back(GameSelectManager::Instance().GetGameIndex(static_cast<GameID>(id), t));
    return w;
  }
  static std::vector<int> Ids(const std::vector<GameSelectInfo*>& list) {
    std::vector<int> ids;
    for (auto* g : list) ids.push_back(g->gameID);
    return ids;
  }
};

TEST_F(GameSelectTest, WeightsAfterAFirstStartAMatchEndAndAContinue) {
  GameSelectManager& m = GameSelectManager::Instance();
  EXPECT_EQ(Weights(PlayerCountType::OnePlayer), (std::vector<int>{50, 30, 15, 95}));

  // This id is game 3. In one-player mode game 5 goes 30 - 2 + 1 = 29, game 9 goes 95 - 2 + 1 + 1
  // = 95, and game 8 stays at 15 because it is not above 20.
  m.SetGameIndexInStart(GameID::VovOrIdavudor, PlayerCountType::OnePlayer);
  // Game 3: 50 + first 10. Others above 20 sink by 2, then category 1 lifts 9, category 2 lifts 5
  // and 9; game 3's own category gains are replaced by its start value. Its 2P weight gains 4.
  EXPECT_EQ(Weights(PlayerCountType::OnePlayer), (std::vector<int>{60, 29, 15, 95}));
  // Only the started game gains in the other mode, 40 + 4. Game 8 keeps its 25 there although it
  // is above 20, as the sinking is limited to the mode played.
  EXPECT_EQ(Weights(PlayerCountType::TwoPlayer), (std::vector<int>{44, 0, 25, 0}));
  // The first-start mark is kept per game and mode, so the two-player bonus is still to come.
  EXPECT_FALSE(settings->GetBool("FirstGameKeyOnePlayer_3", true));
  EXPECT_TRUE(settings->GetBool("FirstGameKeyTwoPlayer_3", true));
  EXPECT_EQ(settings->GetInt("GameIndexKeyOnePlayer_3"), 60);
  EXPECT_EQ(settings->GetInt("LastGameID"), 3);
  EXPECT_EQ(settings->GetInt("LastType"), 1);

  // The end of a match adds 3 to the game played and leaves the others alone.
  m.SetGameIndexInEnd(GameID::VovOrIdavudor, PlayerCountType::OnePlayer);
  EXPECT_EQ(Weights(PlayerCountType::OnePlayer), (std::vector<int>{63, 29, 15, 95}));

  // The same game again: no first bonus, the continue bonus instead.
  m.SetGameIndexInStart(GameID::VovOrIdavudor, PlayerCountType::OnePlayer);
  // 63 + 5 for game 3, and 29 - 2 + 1 for game 5. The two-player weight gains another 4.
  EXPECT_EQ(Weights(PlayerCountType::OnePlayer), (std::vector<int>{68, 28, 15, 95}));
  EXPECT_EQ(Weights(PlayerCountType::TwoPlayer), (std::vector<int>{48, 0, 25, 0}));

  // Weights survive a restart through the settings; unknown games are ignored and weigh 0.
  GameSelectManager::ResetInstance();
  EXPECT_EQ(Weights(PlayerCountType::OnePlayer), (std::vector<int>{68, 28, 15, 95}));
  // No row has id 77, so the start must not replace the last game either, which remains 3.
  GameSelectManager::Instance().SetGameIndexInStart(static_cast<GameID>(77), PlayerCountType::OnePlayer);
  EXPECT_EQ(GameSelectManager::Instance().GetGameIndex(static_cast<GameID>(77), PlayerCountType::OnePlayer), 0);
  EXPECT_EQ(GameSelectManager::Instance().LastGameID(), 3);
}

// 95 plus the first-start bonus of 10 would be 105; the maximum of 100 holds it back.
TEST_F(GameSelectTest, WeightsAreCappedAtTheMaximum) {
  GameSelectManager::Instance().SetGameIndexInStart(static_cast<GameID>(9), PlayerCountType::OnePlayer);
  EXPECT_EQ(Weights(PlayerCountType::OnePlayer)[3], 100);
}

TEST_F(GameSelectTest, ListsSortByWeightThenHigherIdAndMarkRecommendedGames) {
  // Ties with game 5 at 30 to bring out the second sort key. It has to be in the table before the
  // manager is first asked for.
  GameSelectTables::GameInfo.push_back(Game(4, {30, 0, 0, 0, 0, 0}));
  GameSelectManager& m = GameSelectManager::Instance();
  const auto* list = m.GetInfoByPlayType(PlayerCountType::OnePlayer);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Ids(*list), (std::vector<int>{9, 3, 5, 4, 8}));
  // The item data follows the list just requested, so index 1 is game 3.
  ASSERT_EQ(m.GetItemData().size(), 5u);
  EXPECT_EQ(m.GetItemData()[1].gameIcon, "Icon3");
  // Above Hot (30) and never played in 1P: recommended; 30 itself is not.
  EXPECT_TRUE(m.FindInfo(9)->Hot);
  EXPECT_TRUE(m.FindInfo(3)->Hot);
  EXPECT_FALSE(m.FindInfo(5)->Hot);
  EXPECT_TRUE(m.FindInfo(3)->NEW);
  // The badge stays in later lists until the game is started.
  m.GetInfoByPlayType(PlayerCountType::TwoPlayer);
  EXPECT_TRUE(m.FindInfo(9)->Hot);
  // Starting the game takes away both of its badges, recommended and new.
  m.SetGameIndexInStart(GameID::VovOrIdavudor, PlayerCountType::OnePlayer);
  EXPECT_FALSE(m.FindInfo(3)->Hot);
  EXPECT_FALSE(m.FindInfo(3)->NEW);
  // All rows weigh 0 in this mode; the list is then empty, not null.
  EXPECT_EQ(m.GetInfoByPlayType(PlayerCountType::WifiPlayer)->size(), 0u);
}

TEST_F(GameSelectTest, RandomGameNeverRepeatsTheLastOfSeveral) {
  GameSelectTables::GameInfo = {Game(2, {0, 0, 0, 10, 0, 0}), Game(5, {0, 0, 0, 20, 0, 0}),
                                Game(8, {0, 0, 0, 30, 0, 0})};
  // Stored before the manager exists, so that it comes up with game 5 as the last one played in
  // mode 4.
  settings->SetInt("LastGameID", 5);
  settings->SetInt("LastType", 4);
  settings->SetInt("GameDifficulty8", 3);
  GameSelectManager& m = GameSelectManager::Instance();
  // The draw uses the list requested last, so this call has to come first; it also sets the mode
  // of the drawn games.
  m.GetInfoByPlayType(PlayerCountType::FourPlayer);  // (8, 5, 2)
  // A fixed seed keeps the counts the same from run to run.
  engine::Random::InitState(7);
  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) {
    auto data = m.GetRandomGame();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->playerCountType, PlayerCountType::FourPlayer);
    if (data->gameID == static_cast<GameID>(8)) {
      EXPECT_EQ(data->gameAIType, GameAIType::Hard);
    }
    ++counts[static_cast<int>(data->gameID)];
  }
  EXPECT_EQ(counts[5], 0);
  // Games 8 and 2 share the draws evenly although they weigh 30 and 10: the weight orders the list
  // but does not bias the pick. The margin of 120 is more than five standard deviations for 2000
  // draws.
  EXPECT_NEAR(counts[8], 1000, 120);
  EXPECT_NEAR(counts[2], 1000, 120);
}

// With no last game, the heaviest one-player game starts, here 9 with 95, and Medium stands in for
// the missing difficulty setting.
TEST_F(GameSelectTest, QuickPlayStartsTheLastGameOrTheTopOnePlayerGame) {
  std::vector<std::shared_ptr<GamingData>> entered;
  events->Subscribe(GameEnterEventArgs::EventId(), this, "enter", [&](void*, const engine::GameEventArgs& e) {
    // Copies the shared pointer, so the match data can still be read after the event has been
    // handled.
    entered.push_back(static_cast<const GameEnterEventArgs&>(e).gamingData);
  });
  GameSelectManager::Instance().QuickGameStart();
  eng.Step();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_TRUE(gaming->IsRandomGame());
  EXPECT_EQ(entered[0]->gameID, static_cast<GameID>(9));
  EXPECT_EQ(entered[0]->gameAIType, GameAIType::Medium);

  settings->SetInt("GameDifficulty5", 4);
  // Game 5 rises only to 40, well below game 9, so its being picked next shows that the last game
  // goes before the weight.
  GameSelectManager::Instance().SetGameIndexInStart(static_cast<GameID>(5), PlayerCountType::OnePlayer);
  GameSelectManager::Instance().QuickGameStart();
  eng.Step();
  ASSERT_EQ(entered.size(), 2u);
  EXPECT_EQ(entered[1]->gameID, static_cast<GameID>(5));
  EXPECT_EQ(entered[1]->gameAIType, GameAIType::Extra);
  events->Unsubscribe(GameEnterEventArgs::EventId(), this, "enter");
}

TEST_F(GameSelectTest, FavouriteAndExtraPurchase) {
  EXPECT_EQ(GameSelectManager::Instance().GetFavoriteGame(), 9);
  GameSelectTables::GameInfo = {Game(4, {0, 0, 0, 0, 0, 0})};
  GameSelectManager::ResetInstance();
  // With no weight above 0 the answer falls back to 1, even though the table has no such id.
  EXPECT_EQ(GameSelectManager::Instance().GetFavoriteGame(), 1);

  // One short of the price: nothing is taken and the level stays locked. Exactly 2000 is enough.
  gold = 1999;
  EXPECT_FALSE(GameSelectManager::Instance().UnlockExtralLevel(4));
  EXPECT_EQ(gold, 1999);
  EXPECT_FALSE(GameSelectManager::Instance().GetExtraLevelIsUnlock(4));
  gold = 2000;
  EXPECT_TRUE(GameSelectManager::Instance().UnlockExtralLevel(4));
  EXPECT_EQ(gold, 0);
  EXPECT_TRUE(settings->GetBool("ExtraLevelIsUnlock4"));
  // A single line after two attempts: a refused purchase is not reported.
  EXPECT_EQ(menuAnalytics, (std::vector<std::string>{"OnInsightGoldCostEvent gold_cost 2 4 0 0 0"}));
}

}  // namespace
}  // namespace Vorn::Main

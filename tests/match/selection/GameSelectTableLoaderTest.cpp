/*
 * Parses the product's own text tables and copies them through the loader into the selection
 * tables, then checks that each mode from 1 to 5 gets a list with games in it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../menu/MenuFixture.h"
#include "engine/app/DataTable.h"
#include "engine/app/DataTableComponent.h"
#include "match/selection/GameSelectManager.h"
#include "match/selection/GameSelectTableLoader.h"
#include "match/selection/GameSelectTables.h"
#include "shell/datatable/VornAIinfo.h"
#include "shell/datatable/VornGameInfo.h"
#include "shell/datatable/VornSortinfo.h"
#include "shell/datatable/VornTypeinfo.h"

namespace Vorn::Main {
namespace {

// A file that cannot be opened gives an empty string here, not an error.
std::string ReadTable(const std::string& name) {
  std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/DataTables/Txt/" + name + ".txt");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A failed assertion leaves only this function, not the calling test, and needs the void return
// type.
template <class Row> void Load(engine::DataTableComponent* tables, const char* name) {
  std::string error;
  ASSERT_TRUE(tables->CreateDataTable<Row>()->ParseText(ReadTable(name), {}, error)) << name << ": " << error;
}

class GameSelectTableLoaderTest : public MenuFixture {
 protected:
  void TearDown() override {
    GameSelectManager::ResetInstance();
    GameSelectTables::Clear();
    MenuFixture::TearDown();
  }
};

TEST_F(GameSelectTableLoaderTest, TheProductTablesGiveEveryModeItsList) {
  auto* tables = engine::GameObject::Create("Tables")->AddComponent<engine::DataTableComponent>();
  // With no table created yet, the loader has to report failure.
  EXPECT_FALSE(GameSelectTableLoader::LoadFrom(tables));
  Load<VornGameInfo>(tables, "GameInfo");
  Load<VornSortinfo>(tables, "Sortinfo");
  Load<VornAIinfo>(tables, "AIinfo");
  Load<VornTypeinfo>(tables, "Typeinfo");
  ASSERT_TRUE(GameSelectTableLoader::LoadFrom(tables));
  EXPECT_EQ(GameSelectTables::GameInfo.size(), 21u);
  ASSERT_TRUE(GameSelectTables::Sortinfo.has_value());
  EXPECT_GT(GameSelectTables::Sortinfo->MaxIndex, 0);
  // Makes the manager start over on the tables just loaded.
  GameSelectManager::ResetInstance();
  // The loop numbers are cast to PlayerCountType, one per mode.
  for (int mode = 1; mode <= 5; ++mode) {
    const auto* list = GameSelectManager::Instance().GetInfoByPlayType(static_cast<PlayerCountType>(mode));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->empty()) << mode;
    // Every game offered for one to three players has its opponent counts.
    if (mode <= 3) {
      // Bot counts are keyed by game id, and a game without an entry would leave the bot choice
      // with nothing to offer.
      for (const GameSelectInfo* g : *list) EXPECT_EQ(GameSelectTables::AIinfo.count(g->gameID), 1u) << g->gameID;
    }
  }
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Holds the form and sound tables in the source data directory against the ids named in code. The
 * first two tests read the text straight into rows and need no engine. The last loads the same
 * text into a data-table component and finds rows through UIExtension and SoundExtension; it
 * changes static state, so it clears the registry and the sound state at both ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/app/DataTableComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/GameEntryBase.h"
#include "shell/SoundExtension.h"
#include "shell/SoundID.h"
#include "shell/UIExtension.h"
#include "shell/UIFormId.h"
#include "shell/datatable/VornSoundInfo.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "tests/shell/RowFixture.h"

namespace Vorn::Main {
namespace {

// A missing file is reported here but still returns an empty text, so the caller goes on with no
// rows and its checks for named ids fail as well.
std::string TableText(const std::string& name) {
  std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/DataTables/Txt/" + name + ".txt");
  EXPECT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every form id that code opens has its row, in one of the game's groups; every row is a known id.
TEST(ShippedRowsTest, EveryNamedFormIdHasARowInAKnownGroup) {
  auto rows = ReadRows<VornUIFormInfo>(TableText("UIFormInfo"));
  std::set<int> ids;
  for (auto& row : rows) {
    ids.insert(row->Id());
    // An id without a name comes back from UIFormIdName as its own digits, so comparing with
    // to_string tells named ids from unnamed ones.
    EXPECT_NE(UIFormIdName(row->Id()), std::to_string(row->Id())) << "row without a form id: " << row->Id();
    EXPECT_TRUE(row->UIGroupName() == "First" || row->UIGroupName() == "Second" || row->UIGroupName() == "Third")
        << row->Id() << " " << row->UIGroupName();
    EXPECT_FALSE(row->AssetName().empty()) << row->Id();
  }
  // Each number up to the bound is tried and those without a name are skipped. A new form id above
  // 400002 is covered only if the bound is raised.
  for (int id = 1; id <= 400002; ++id) {
    if (UIFormIdName(id) != std::to_string(id)) {
      EXPECT_TRUE(ids.count(id)) << UIFormIdName(id);
    }
  }
}

TEST(ShippedRowsTest, EveryNamedSoundIdHasAPlayableRow) {
  auto rows = ReadRows<VornSoundInfo>(TableText("SoundInfo"));
  // Each number from Attach to LaserGun needs a row, so a gap in the ids between them would fail
  // here.
  for (int id = static_cast<int>(SoundID::Attach); id <= static_cast<int>(SoundID::LaserGun); ++id) {
    const VornSoundInfo* found = nullptr;
    for (auto& row : rows)
      if (row->Id() == id) found = row.get();
    ASSERT_NE(found, nullptr) << "sound " << id;
    // PlaySound plays type 1 as music and type 2 as an effect; a row of another type would stay
    // silent.
    EXPECT_TRUE(found->Type == 1 || found->Type == 2) << "sound " << id;
  }
}

// Without a source set, form and sound rows are those of the data-table component's tables.
TEST(ShippedRowsTest, FormsAndSoundsFindTheirRowsInTheDataTableComponent) {
  engine::Engine eng;
  GameEntryBase::ClearRegistry();
  SoundExtension::Reset();
  auto* tables = engine::GameObject::Create("Tables")->AddComponent<engine::DataTableComponent>();
  GameEntryBase::DataTable = tables;
  ASSERT_TRUE(tables->ParseData(tables->CreateDataTable<VornUIFormInfo>(), TableText("UIFormInfo")));
  ASSERT_TRUE(tables->ParseData(tables->CreateDataTable<VornSoundInfo>(), TableText("SoundInfo")));
  VornUIFormInfo* pause = UIExtension::GetUIFormInfo(UIFormId::PauseView);
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->UIGroupName(), "Second");
  EXPECT_EQ(UIExtension::GetUIFormInfo(123), nullptr);
  ASSERT_NE(SoundExtension::GetSoundInfoById(static_cast<int>(SoundID::Click)), nullptr);
  EXPECT_EQ(SoundExtension::GetSoundInfoById(static_cast<int>(SoundID::Click))->Type, 2);
  SoundExtension::Reset();
  GameEntryBase::ClearRegistry();
}

}  // namespace
}  // namespace Vorn::Main

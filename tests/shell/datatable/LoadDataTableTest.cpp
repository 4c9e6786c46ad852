// Tables loaded by name through the engine's data-table component, in both forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/DataTableComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LoadDataTableFailureEventArgs.h"
#include "engine/app/LoadDataTableSuccessEventArgs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/datatable/DataTableExtension.h"
#include "shell/datatable/VornGameInfo.h"
#include "shell/datatable/VornTypeinfo.h"

using namespace Vorn::Main;

namespace {

// Loads data tables by name and checks what the engine reports back. The fixture puts an event
// component and a data-table component on one object, then records success events, failure events
// and log warnings as strings. Load points the asset registry at a folder, requests the table and
// runs frames, after which a test reads the recorded strings and the tables themselves. The
// subscriptions must exist before the first load, and the data root is restored afterwards because
// the registry is shared.
class LoadDataTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot = engine::AssetRegistry::Get().dataRoot();
    engine::GameObject* framework = engine::GameObject::Create("Framework");
    events = framework->AddComponent<engine::EventComponent>();
    tables = framework->AddComponent<engine::DataTableComponent>();
    events->Subscribe(engine::LoadDataTableSuccessEventArgs::EventId(), this, "ok",
                      [this](void*, const engine::GameEventArgs& e) {
                        auto& a = static_cast<const engine::LoadDataTableSuccessEventArgs&>(e);
                        // The cast throws unless the user data holds exactly a std::string, which
                        // is why Load wraps "preload" in one and does not pass the bare literal.
                        outcomes.push_back("ok " + a.DataTableAssetName + " " + std::any_cast<std::string>(a.UserData));
                      });
    events->Subscribe(engine::LoadDataTableFailureEventArgs::EventId(), this, "fail",
                      [this](void*, const engine::GameEventArgs& e) {
                        auto& a = static_cast<const engine::LoadDataTableFailureEventArgs&>(e);
                        outcomes.push_back("fail " + a.DataTableAssetName);
                      });
    logId = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& message, const std::string&) {
      if (level == engine::LogLevel::Warning) warnings.push_back(message);
    });
  }
  void TearDown() override {
    // The log callback captures this fixture, so it has to be removed before the fixture goes
    // away.
    engine::Log::Unsubscribe(logId);
    eng.DestroyAllObjects();
    engine::AssetRegistry::Get().SetDataRoot(oldRoot);
  }
  // The name is a pointer so that a test can pass null. The asset path is relative to root and
  // gets the registry's prefix, which then shows up in the recorded outcomes.
  void Load(const char* root, const std::string* name, const std::string& asset) {
    engine::AssetRegistry::Get().SetDataRoot(root);
    DataTableExtension::LoadDataTable(tables, name, std::string(engine::AssetRegistry::kRootPrefix) + asset,
                                      std::string("preload"));
    // Frames are run here so that the outcome is recorded by the time Load returns.
    eng.StepFrames(2);
  }

  engine::Engine eng;
  // Both pointers are set in SetUp and must not be used once TearDown has destroyed the objects.
  engine::EventComponent* events = nullptr;
  engine::DataTableComponent* tables = nullptr;
  std::string oldRoot;
  int logId = 0;
  std::vector<std::string> outcomes, warnings;
};

}  // namespace

TEST_F(LoadDataTableTest, NamesLeadToTheTableOfTheirRowClass) {
  // The part before the underscore selects the row class and the part after it names the table, so
  // two tables of one class can exist side by side.
  const std::string unnamed = "GameInfo", named = "GameInfo_Extra";
  Load(VORN_SOURCE_DATA_DIR, &unnamed, "DataTables/Txt/GameInfo.txt");
  Load(VORN_BUILD_DATA_DIR, &named, "DataTables/Bytes/GameInfo.bytes");
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0], "ok Assets/GameMain/VResources/DataTables/Txt/GameInfo.txt preload");
  EXPECT_EQ(outcomes[1], "ok Assets/GameMain/VResources/DataTables/Bytes/GameInfo.bytes preload");

  auto* text = tables->GetDataTable<VornGameInfo>();
  auto* binary = tables->GetDataTable<VornGameInfo>("Extra");
  ASSERT_TRUE(text && binary);
  ASSERT_EQ(text->Count(), 21);
  // Equal counts also keep b[i] in range in the loop below.
  ASSERT_EQ(binary->Count(), 21);
  std::vector<VornGameInfo*> a = text->GetAllDataRows(), b = binary->GetAllDataRows();
  // Rows are paired by position, so both forms must also list them in the same order.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->DumpRow(), b[i]->DumpRow());
  // 13 is a row id, not a position.
  EXPECT_EQ(text->GetDataRow(13)->Name, "VirusShooting");
}

TEST_F(LoadDataTableTest, RefusedNamesCreateNothingAndSendNoEvent) {
  const std::string threeParts = "A_B_C", empty = "", unknown = "Unknown";
  // The cast gives null the same type as the other entries, without which the list's element type
  // could not be deduced.
  for (const std::string* name : {&threeParts, &empty, static_cast<const std::string*>(nullptr), &unknown})
    Load(VORN_SOURCE_DATA_DIR, name, "DataTables/Txt/GameInfo.txt");
  EXPECT_EQ(tables->Count(), 0);
  EXPECT_TRUE(outcomes.empty());
  // Warnings follow the order of the names above. "Unknown" is well formed and fails only at the
  // row class lookup, hence its different message.
  EXPECT_EQ(warnings, (std::vector<std::string>{"Data table name is invalid.", "Data table name is invalid.",
                                                "Data table name is invalid.",
                                                "Can not get data row type with class name 'Vorn.Main.VornUnknown'."}));
}

TEST_F(LoadDataTableTest, ABadRowFailsTheLoadWithItsReason) {
  const std::string dir = ::testing::TempDir() + "datatable_bad_row";
  std::filesystem::create_directories(dir + "/DataTables/Txt");
  // The temporary stream closes at the end of the statement, so the row is on disk before the
  // load. Its empty middle piece in "1,,13" is what Typeinfo refuses.
  std::ofstream(dir + "/DataTables/Txt/Typeinfo.txt") << "\t1\tShooting\tType/Name1\t1,,13\n";
  const std::string name = "Typeinfo";
  Load(dir.c_str(), &name, "DataTables/Txt/Typeinfo.txt");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0], "fail Assets/GameMain/VResources/DataTables/Txt/Typeinfo.txt");
  ASSERT_FALSE(warnings.empty());
  // The warning has to name the column that failed.
  EXPECT_NE(warnings.front().find("Game"), std::string::npos) << warnings.front();
  // Unlike a refused name, a failed load leaves the table in existence, but without rows.
  EXPECT_EQ(tables->GetDataTable<VornTypeinfo>()->Count(), 0);
  std::filesystem::remove_all(dir);
}

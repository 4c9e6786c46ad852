/*
 * Checks how a game's packages are unlocked, selected and stored, using a real
 * GamePackageComponent fed with table rows written as text. A test that needs a stored state
 * writes it to the settings first, then calls Start, which installs the rows and runs Init. Later
 * calls change the lists at once, while events reach their subscribers only in a pumped frame.
 * Results are read from the lists, the gold balance, the toasts and the saved JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/GamePackageUnlockEventArgs.h"
#include "progression/GamePackageUpdateEventArgs.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Id, Desc, GameID, PackageID, Index, IsDefault, GoldPrice, EquipText, PackageText.
std::string Row(int id, int game, int package, bool isDefault, int price) {
  // The leading tab leaves the first column empty, and package fills both PackageID and Index.
  // Row(303, 3, 3, false, 100) gives id 303, game 3, package 3, index 3, not a default, price 100.
  return "\t" + std::to_string(id) + "\tp\t" + std::to_string(game) + "\t" + std::to_string(package) + "\t" +
         std::to_string(package) + "\t" + (isDefault ? "True" : "False") + "\t" + std::to_string(price) + "\tE\tP\n";
}

// The order of the games matters: 3 comes first, then 1, then 15, and GameOrder must return them
// by first appearance, not by number. Game 1 has no default package and game 2 has no rows at all.
const std::string kRows = Row(301, 3, 1, true, 0) + Row(302, 3, 2, true, 0) + Row(303, 3, 3, false, 100) +
                          Row(101, 1, 1, false, 100) + Row(102, 1, 2, false, 50) + Row(103, 1, 3, false, 50) +
                          Row(104, 1, 5, false, 50) + Row(1501, 15, 1, false, 0) + Row(1502, 15, 2, true, 0);

class GamePackageTest : public ProgressionFixture {
 protected:
  // Rows must be installed before Init reads them. The wallet is added only when the test has not
  // done so, since a second call would replace the fixture's pointers.
  void Start(const std::string& rows = kRows) {
    SetRows<VornGamePackageInfo>(rows);
    if (!progression) AddWallet();
    packages = progression->AddComponent<GamePackageComponent>();
    ProgressionEntry::GamePackage = packages;
    packages->Init();
  }
  // {-1} stands for a null list, so a game without data can be told from a game with nothing
  // selected, which gives {}.
  std::vector<int32_t> Selected(int game, bool useUnlock) {
    auto* list = packages->GetSelectedPackageData(game, useUnlock);
    return list ? *list : std::vector<int32_t>{-1};
  }
  GamePackageComponent* packages = nullptr;
};

TEST_F(GamePackageTest, AFreshInstallationUnlocksDefaultsAndSelectsUpToTheMaximum) {
  Start();
  EXPECT_TRUE(packages->HasPackage(3));
  EXPECT_FALSE(packages->HasPackage(2));
  EXPECT_EQ(packages->GetSelectedPackageData(2, true), nullptr);
  EXPECT_EQ(packages->GetGamePackageData(3)->gameUnloclPackageList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Selected(3, false), (std::vector<int32_t>{1}));  // VovOrIdavudor holds one
  EXPECT_EQ(Selected(1, false), (std::vector<int32_t>{}));
  EXPECT_FALSE(setting->HasSetting("GamePackageDataKey3")) << "nothing is written at start-up";
  EXPECT_EQ(packages->GameOrder(), (std::vector<int>{3, 1, 15}));
}

TEST_F(GamePackageTest, UnlockingNeedsTheGoldAndSavesTheState) {
  Start();
  int unlocks = 0;
  events->Subscribe(GamePackageUnlockEventArgs::EventId(), this, "u",
                    [&](void*, const engine::GameEventArgs&) { ++unlocks; });
  localization->AddRawString("Shop/warn2", "Not enough gold");
  SetGold(99);
  packages->UnlockPackage(1, 1);
  Pump();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough gold"}));
  EXPECT_EQ(Gold(), 99);
  EXPECT_EQ(unlocks, 0);
  EXPECT_FALSE(setting->HasSetting("GamePackageDataKey1"));

  // Package 3 costs 50, so 99 gold becomes 49.
  packages->UnlockPackage(1, 3);
  packages->UnlockPackage(1, 42);  // no such package: ignored
  Pump();
  EXPECT_EQ(Gold(), 49);
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(packages->GetGamePackageData(1)->IsPackageUnlock(3));
  EXPECT_FALSE(packages->GetGamePackageData(1)->IsPackageSelected(3)) << "a bought package is not selected";
  auto stored = nlohmann::json::parse(setting->GetString("GamePackageDataKey1"));
  // nlohmann::json sorts object keys by default, so this comparison does not depend on the order
  // in which the keys were stored.
  EXPECT_EQ(stored.dump(), R"({"gameID":1,"gameSelectedPackageList":[],"gameUnloclPackageList":[3]})");
}

TEST_F(GamePackageTest, SelectionStopsAtTheGamesMaximumWithAWarning) {
  Start();
  localization->AddRawString("Shop/warn1", "At most {0} packages");
  int selects = 0, removes = 0;
  events->Subscribe(GamePackageUpdateEventArgs::EventId(), this, "s", [&](void*, const engine::GameEventArgs& e) {
    (static_cast<const GamePackageUpdateEventArgs&>(e).IsSelected ? selects : removes)++;
  });
  packages->AddSelectPackage(1, 5);
  packages->AddSelectPackage(1, 3);
  packages->AddSelectPackage(1, 2);  // a third in a game of two
  // With both places taken, even a package that is already in the list brings the warning, hence
  // two toasts but only two select events.
  packages->AddSelectPackage(1, 3);  // and a repeat
  Pump();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"At most 2 packages", "At most 2 packages"}));
  EXPECT_EQ(selects, 2);
  EXPECT_EQ(Selected(1, false), (std::vector<int32_t>{5, 3}));

  // kRows has only packages 1 and 2 for game 15, so filling five places takes ids that have no
  // row.
  for (int p = 1; p <= 6; ++p) packages->AddSelectPackage(15, p);  // ZombieSurvival holds five
  EXPECT_EQ(Selected(15, false).size(), 5u);
  EXPECT_EQ(Toasts().back(), "At most 5 packages");

  packages->RemoveSelectPackage(1, 5);
  packages->RemoveSelectPackage(1, 5);
  Pump();
  EXPECT_EQ(removes, 1);
  EXPECT_EQ(Selected(1, false), (std::vector<int32_t>{3}));
}

TEST_F(GamePackageTest, NothingSelectedFallsBackToTheUnlockedList) {
  setting->SetString("GamePackageDataKey1",
                     R"({"gameID":1,"gameSelectedPackageList":[],"gameUnloclPackageList":[3,5]})");
  Start();
  // Passing true replaces an empty selection with the unlocked list; passing false returns the
  // empty selection itself.
  EXPECT_EQ(Selected(1, true), (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(Selected(1, false), (std::vector<int32_t>{}));
}

TEST_F(GamePackageTest, AStoredStateKeepsItsOrderAndGainsNewDefaultsUnselected) {
  setting->SetString("GamePackageDataKey1",
                     R"({"gameID":1,"gameSelectedPackageList":[5,2],"gameUnloclPackageList":[5,2]})");
  // The new default 7 goes to the end of the stored unlock list [5,2], and the stored selection is
  // left as it was.
  Start(kRows + Row(105, 1, 7, true, 0));
  EXPECT_EQ(Selected(1, false), (std::vector<int32_t>{5, 2}));
  EXPECT_EQ(packages->GetGamePackageData(1)->gameUnloclPackageList, (std::vector<int32_t>{5, 2, 7}));
}

TEST_F(GamePackageTest, ACorruptStoredStateReadsAsEmptyListsWithoutLosingTheGame) {
  setting->SetString("GamePackageDataKey3", "{not json");
  // Three defects in one state: no gameID, a string in place of a list, and a list with a repeat
  // and a non-number. The id still comes out as 1, the selection is empty, and [2,2,"a"] becomes
  // {2}.
  setting->SetString("GamePackageDataKey1", R"({"gameSelectedPackageList":"x","gameUnloclPackageList":[2,2,"a"]})");
  Start();
  ASSERT_TRUE(packages->HasPackage(3));
  // Unreadable text counts as no stored packages, so the defaults 1 and 2 are unlocked as on a
  // first start.
  EXPECT_EQ(packages->GetGamePackageData(3)->gameUnloclPackageList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(packages->GetGamePackageData(1)->gameID, 1);
  EXPECT_EQ(packages->GetGamePackageData(1)->gameUnloclPackageList, (std::vector<int32_t>{2}));
  EXPECT_TRUE(packages->GetGamePackageData(1)->gameSelectedPackageList.empty());
}

}  // namespace
}  // namespace Vorn::Main::Testing

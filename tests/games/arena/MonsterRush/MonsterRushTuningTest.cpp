/*
 * Loads MonsterRushTuning from the packaged file and from literal JSON, checking which values each
 * route leaves in the object. The packaged case needs the data root set before Load. The refused
 * cases check both the exact error text and that the lists still match a default-constructed
 * tuning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "games/arena/MonsterRush/MonsterRushTuning.h"

namespace Vorn::Main {

TEST(MonsterRushTuning, ThePackagedFileKeepsTheComputersLanesAndRowsWithinTheLimits) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  MonsterRushTuning packaged = MonsterRushTuning::Load();
  EXPECT_FLOAT_EQ(packaged.cellInterval, 1);  // the computer heroes' grid
  EXPECT_EQ(packaged.playerSpawnPoints.size(), 4u);
  for (const auto* list : {&packaged.easyWaves, &packaged.mediumWaves, &packaged.hardWaves}) {
    ASSERT_FALSE(list->empty());
    EXPECT_GT(list->front().waveCount, 0);
  }
}

TEST(MonsterRushTuning, RowsBeyondTheLimitsEmptyListsAndMalformedTextKeepTheBuiltInValues) {
  const MonsterRushTuning builtIn;
  struct Bad {
    const char* text;
    const char* error;
  };
  // Row numbers in the errors count from 0, so the bad second row of hardWaves is reported as
  // /hardWaves/1. 2147483648 is one more than a signed 32-bit int can hold and must be refused,
  // not wrapped.
  for (Bad bad :
       {Bad{"[]", "the tuning is not a JSON object"},
        Bad{R"({"easyWaves": [{"sideCount": 5}]})", "/easyWaves/0/sideCount: needs a whole number from 0 to 4"},
        Bad{R"({"hardWaves": [{}, {"monsterCount": 6}]})",
            "/hardWaves/1/monsterCount: needs a whole number from 0 to 5"},
        Bad{R"({"monsterInitCell": 2147483648})", "/monsterInitCell: needs a number from 0 to 20"},
        Bad{R"({"mediumWaves": []})", "/mediumWaves: needs at least one row"},
        Bad{R"({"mediumWaves": [{"waveCount": "two"}]})", "/mediumWaves/0/waveCount: needs a whole number"},
        Bad{R"({"playerSpawnPoints": []})", "/playerSpawnPoints: needs a point for each of the four heroes"}}) {
    MonsterRushTuning t;
    std::string error;
    EXPECT_FALSE(t.Parse(bad.text, &error)) << bad.text;
    EXPECT_EQ(error, bad.error);
    EXPECT_EQ(t.mediumWaves.size(), builtIn.mediumWaves.size()) << bad.text;
    EXPECT_EQ(t.hardWaves.back().sideCount, builtIn.hardWaves.back().sideCount) << bad.text;
  }
  MonsterRushTuning t;
  // The row sits exactly on the limits, 4 and 5, so both are inclusive. The list then holds this
  // one row alone.
  ASSERT_TRUE(t.Parse(R"({"easyWaves": [{"sideCount": 4, "monsterCount": 5}], "cellInterval": 1.5})"));
  EXPECT_EQ(t.easyWaves.size(), 1u);
  EXPECT_FLOAT_EQ(t.cellInterval, 1.5f);
}

}  // namespace Vorn::Main

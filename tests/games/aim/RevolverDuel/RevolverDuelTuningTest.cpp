/*
 * Loads the RevolverDuel tuning from the packaged data and from literal JSON, checking that
 * refused text changes nothing and accepted text overrides the values it names.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "games/aim/RevolverDuel/RevolverDuelTuning.h"

namespace Vorn::Main {

TEST(RevolverDuelTuning, ThePackagedFileLoadsAndMalformedTextKeepsTheBuiltInValues) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  RevolverDuelTuning packaged = RevolverDuelTuning::Load();
  EXPECT_EQ(packaged.obstacleSpawnList.size(), 3u);
  EXPECT_EQ(packaged.aiShootSpeed.size(), 3u);

  // Each text fails in its own way: broken syntax, a wrong type, a reversed range, a short
  // position or a zero match time.
  for (const char* bad : {"not json", "[]", R"({"ring": 3})", R"({"aiShootSpeed": [[2, 1], [1, 2], [1, 2]]})",
                          R"({"obstacleSpawnList": [{"name": "x", "position": [0, 0]}]})",
                          R"({"animations": {"idle": "long"}})", R"({"matchTime": 0})"}) {
    RevolverDuelTuning t;
    EXPECT_FALSE(t.Parse(bad)) << bad;
    EXPECT_EQ(t.obstacleSpawnList.size(), RevolverDuelTuning{}.obstacleSpawnList.size()) << bad;
    EXPECT_FLOAT_EQ(t.aiShootSpeed[0].x, RevolverDuelTuning{}.aiShootSpeed[0].x) << bad;
    EXPECT_FLOAT_EQ(t.matchTime, RevolverDuelTuning{}.matchTime) << bad;
  }
  RevolverDuelTuning t;
  // Equal ends are accepted, as in [1, 1], whereas [2, 1] above is refused.
  ASSERT_TRUE(t.Parse(R"({"ring": {"playerRadius": 4}, "aiShootSpeed": [[1, 1], [2, 2], [3, 3]]})"));
  EXPECT_FLOAT_EQ(t.playerRadius, 4);
  EXPECT_FLOAT_EQ(t.aiShootSpeed[2].y, 3);
}

}  // namespace Vorn::Main

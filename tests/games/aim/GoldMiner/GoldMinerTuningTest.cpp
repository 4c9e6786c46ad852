// The tuning file: the data folder's file plays every rule, and a file the game cannot use is
// refused with the path of the bad member (the built-in values stay).
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "games/aim/GoldMiner/GoldMinerTuning.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

namespace {
float Dist(engine::Vector2 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.z); }
}  // namespace

// Every layout has gems, gold, stones and bags, enough gems for five in a match, bounds, and
// every item within reach of every seat's swing.
TEST(GoldMinerTuning, TheDataFileHasEveryKindOfItemWithinEverySwing) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  const GoldMinerTuning tuning = GoldMinerTuning::Load();
  ASSERT_GE(tuning.itemMap.size(), 3u);
  for (const GoldMinerTuning::Layout& layout : tuning.itemMap) {
    std::set<GoldMinerItemType> kinds;
    int gems = 0;
    for (const GoldMinerTuning::Item& item : layout.items) {
      kinds.insert(item.data.ItemType);
      if (item.data.ItemType == GoldMinerItemType::Gem) ++gems;
      for (const GoldMinerTuning::Placement& seat : tuning.playerPositions) {
        EXPECT_LT(Dist(item.position, seat.position), 100);
        // The swing: within 45 degrees of the seat's forward.
        const float yaw = seat.rotationY * 3.14159265f / 180;
        const engine::Vector2 forward{std::sin(yaw), std::cos(yaw)};
        const engine::Vector2 to{item.position.x - seat.position.x, item.position.y - seat.position.z};
        EXPECT_GE((forward.x * to.x + forward.y * to.y) / std::hypot(to.x, to.y), std::cos(3.14159265f / 4) - 1e-4);
      }
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_GE(gems, 5);
    EXPECT_GE(layout.bounds.size(), 4u);
  }
}

TEST(GoldMinerTuning, AFileTheGameCannotUseIsRefused) {
  const std::string layout = R"({"items": [{"ItemType": 0, "Speed": 2, "Score": 10, "position": [0, 0]}],
                                "bounds": [{"centre": [0, 8], "size": [10, 1]}]})";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"no layouts", R"({"itemMap": []})"},
      {"a layout without bounds", R"({"itemMap": [{"items": [{"ItemType": 1, "Speed": 1}], "bounds": []}]})"},
      {"a layout without items", R"({"itemMap": [{"items": [], "bounds": [{"centre": [0, 8]}]}]})"},
      {"speed 0", R"({"itemMap": [{"items": [{"Speed": 0}], "bounds": [{"centre": [0, 8]}]}]})"},
      {"speed over 30", R"({"itemMap": [{"items": [{"Speed": 31}], "bounds": [{"centre": [0, 8]}]}]})"},
      {"a loop count of 0", R"({"aiLoopCount": [4, 0, 2]})"},
      {"two loop counts", R"({"aiLoopCount": [4, 3]})"},
      {"five pause bounds", R"({"AiCheckTime": [1, 2, 1, 2, 1]})"},
      {"a pause range upside down", R"({"AiCheckTime": [3, 2, 1, 2, 1, 2]})"},
      {"three seats", R"({"playerPositions": [{"position": [0, 0, 0]}, {"position": [1, 0, 0]},
                                              {"position": [2, 0, 0]}]})"},
      {"two hook sprites", R"({"hookSpriteList": [{"sprite": "a"}, {"sprite": "b"}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoldMinerTuning tuning;
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(c.text, tuning, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(tuning.itemMap.size(), 1u);
    EXPECT_EQ(tuning.aiLoopCount, (std::vector<int>{4, 3, 2}));
  }
  GoldMinerTuning tuning;
  std::string error;
  EXPECT_TRUE(TuningReader::Parse(R"({"itemMap": [)" + layout + "]}", tuning, &error)) << error;
}

}  // namespace Vorn::Main

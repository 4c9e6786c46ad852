/*
 * Checks the tuning by three ways in: the packaged file through Load, JSON text handed straight to
 * Parse, and a malformed file in a temporary data folder. Rejected input has to leave the built-in
 * values in force and say why, through Parse's error text or the log. Load finds its file under
 * the asset registry's data root, which outlives a single test, so the tests that call Load set
 * the root first and the one that redirects it puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "games/arena/WhackAMole/WhackAMoleTuning.h"

namespace Vorn::Main {

TEST(WhackAMoleTuning, ThePackagedFileHasAGridForEveryDifficultyAndAMinuteOfPlay) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  WhackAMoleTuning packaged = WhackAMoleTuning::Load();
  ASSERT_EQ(packaged.grids.size(), 4u);
  EXPECT_EQ(packaged.grids[0].holeNum, engine::Vector2(3, 3));
  for (const auto* list : {&packaged.easyWaves, &packaged.normalWaves, &packaged.hardWaves}) {
    ASSERT_FALSE(list->empty());
    EXPECT_EQ(list->front().countDownTime, 60);
    EXPECT_GT(list->front().waveCount, 0);
  }
}

TEST(WhackAMoleTuning, ShortGridListsEmptyOrImpossibleWavesAndMalformedTextKeepTheBuiltInValues) {
  const WhackAMoleTuning builtIn;
  // Most of these texts break one rule each, such as three grids where four are needed, a hole
  // count of 0 or 2.5, an empty wave list or an interval of 0.
  for (const char* bad : {
           "not json",
           R"({"grids": [{"holeNum": [3, 3]}, {"holeNum": [3, 4]}, {"holeNum": [4, 4]}]})",
           R"({"grids": [{"holeNum": [0, 3]}, {"holeNum": [3, 4]}, {"holeNum": [4, 4]}, {"holeNum": [4, 5]}]})",
           R"({"grids": [{"holeNum": [2.5, 3]}, {"holeNum": [3, 4]}, {"holeNum": [4, 4]}, {"holeNum": [4, 5]}]})",
           R"({"playerPoints": [{"position": [1, 0, 1]}]})",
           R"({"easyWaves": []})",
           R"({"normalWaves": [{"intervalTime": 0}]})",
           R"({"hardWaves": [{"countDownTime": 0}]})",
           R"({"hardWaves": [{"showTime": 0}]})",
           R"({"easyWaves": [{"diglettCount": -1}]})",
       }) {
    // A fresh object for each text, so that nothing left by an earlier one can hide a value that
    // was taken over.
    WhackAMoleTuning t;
    std::string error;
    EXPECT_FALSE(t.Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(t.grids.size(), 4u) << bad;
    EXPECT_EQ(t.easyWaves.size(), builtIn.easyWaves.size()) << bad;
    EXPECT_EQ(t.hardWaves.front().countDownTime, builtIn.hardWaves.front().countDownTime) << bad;
  }
  // A later row's countdown is not the match's length, so it is not checked.
  WhackAMoleTuning t;
  ASSERT_TRUE(t.Parse(R"({"easyWaves": [{"countDownTime": 30}, {"countDownTime": 0, "diglettCount": 2}]})"));
  EXPECT_EQ(t.easyWaves.size(), 2u);
  EXPECT_EQ(t.easyWaves[1].diglettCount, 2);
}

TEST(WhackAMoleTuning, AMalformedFileInTheDataFolderIsLoggedAndTheBuiltInValuesPlay) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("whackamole-tuning-" + std::to_string(::getpid()));
  fs::create_directories(root / "Modules/WhackAMole");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(root / "Modules/WhackAMole/WhackAMoleTuning.json") << R"({"grids": [{"holeNum": [3, 3]}]})";
  engine::AssetRegistry::Get().SetDataRoot(root.string());
  std::string logged;
  int sub = engine::Log::Subscribe([&](engine::LogLevel level, const std::string& message, const std::string&) {
    if (level == engine::LogLevel::Error) logged += message;
  });
  WhackAMoleTuning t = WhackAMoleTuning::Load();
  engine::Log::Unsubscribe(sub);
  // Puts the root back before the folder is deleted, so that later tests in this process do not
  // look for their data in a folder that is gone.
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  fs::remove_all(root);
  EXPECT_NE(logged.find("/grids: needs one grid for each of Easy, Medium, Hard and Extra"), std::string::npos)
      << logged;
  EXPECT_EQ(t.grids.size(), 4u);
}

}  // namespace Vorn::Main

// The tuning file: the one in the data folder is read whole; a file with too few pause ranges, a
// minimum above its maximum, negative or non-finite values, or too few start or confetti points
// is refused with its JSON path and the built-in values are used.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "games/aim/FlipCow/FlipCowTuning.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {
namespace {

TEST(FlipCowTuning, TheDataFileIsReadWhole) {
  std::ifstream file(std::string(VORN_SOURCE_DATA_DIR) + "/Modules/FlipCow/FlipCowTuning.json");
  std::stringstream text;
  text << file.rdbuf();
  FlipCowTuning tuning;
  std::string error;
  ASSERT_TRUE(TuningReader::Parse(text.str(), tuning, &error)) << error;
  EXPECT_EQ(tuning.countDownTime, 120);
  EXPECT_EQ(tuning.fourPlayerPosition.size(), 4u);
  EXPECT_EQ(tuning.aiRandomTime.rows().size(), 3u);
}

TEST(FlipCowTuning, AnUnusableValueIsRefusedWithItsPathAndTheDefaultsStay) {
  struct Case {
    const char* text;
    const char* path;
  };
  for (const Case& c :
       {Case{R"({"aiRandomTime": [[0.8, 1.5], [0.5, 1.0]]})", "/aiRandomTime"},
        Case{R"({"aiRandomTime": [[0.8, 1.5], [1.2, 1.0], [0.3, 0.6]]})", "/aiRandomTime/1"},
        Case{R"({"aiRandomTime": [[0.8, 1.5], [0.5, 1.0], [-0.3, 0.6]]})", "/aiRandomTime/2"},
        Case{R"({"aiRandomTime": [[0.8, 1.5], [0.5, 1e39], [0.3, 0.6]]})", "/aiRandomTime/1"},
        Case{R"({"force": -5})", "/force"}, Case{R"({"cow": {"mass": 0}})", "/cow/mass"},
        Case{R"({"fourPlayerPosition": [{"position": [0, -3, 0]}, {"position": [0, 3, 0]}]})", "/fourPlayerPosition"},
        Case{R"({"twoPlayerEffectPosition": [{"position": [0, -3, 0]}]})", "/twoPlayerEffectPosition"},
        Case{R"({"fourPlayerEffectRotation": []})", "/fourPlayerEffectRotation"},
        Case{R"({"circle": {"minX": 3, "maxX": -3}})", "/circle/maxX"},
        Case{R"({"circle": {"scoreRadius": 2, "areaRadius": 1}})", "/circle/areaRadius"},
        Case{R"({"countDownTime": 100000})", "/countDownTime"}}) {
    SCOPED_TRACE(c.text);
    FlipCowTuning tuning;
    tuning.force = 1234;  // a mark: nothing of the refused file is used
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(c.text, tuning, &error));
    EXPECT_EQ(error.rfind(std::string(c.path) + ":", 0), 0u) << error;
    EXPECT_FLOAT_EQ(tuning.force, 1234);
    EXPECT_EQ(tuning.fourPlayerPosition.size(), 4u);
    EXPECT_EQ(tuning.aiRandomTime.For(GameAIType::Hard), FlipCowTuning{}.aiRandomTime.For(GameAIType::Hard));
  }
}

}  // namespace
}  // namespace Vorn::Main

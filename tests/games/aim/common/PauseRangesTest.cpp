#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "games/aim/common/PauseRanges.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {
namespace {

struct Tuning {
  PauseRanges pauses{{{0.8f, 1.5f}, {0.5f, 1.0f}, {0.3f, 0.6f}}};
  void Read(TuningReader& r) { pauses.Read(r, "pauses", 10); }
};

// Each level its row; Extra its own row when the table has four, else Hard's; a person's seat
// (a stand-in) Easy's.
TEST(PauseRanges, EachLevelItsRowAndExtraItsOwnOrHards) {
  Tuning three;
  EXPECT_EQ(three.pauses.For(GameAIType::Easy), engine::Vector2(0.8f, 1.5f));
  EXPECT_EQ(three.pauses.For(GameAIType::Medium), engine::Vector2(0.5f, 1.0f));
  EXPECT_EQ(three.pauses.For(GameAIType::Hard), engine::Vector2(0.3f, 0.6f));
  EXPECT_EQ(three.pauses.For(GameAIType::Extra), engine::Vector2(0.3f, 0.6f));
  EXPECT_EQ(three.pauses.For(GameAIType::NotAI), engine::Vector2(0.8f, 1.5f));
  Tuning four;
  ASSERT_TRUE(TuningReader::Parse(R"({"pauses": [[1, 2], [0.5, 1], [0.2, 0.4], [0.1, 0.2]]})", four));
  EXPECT_EQ(four.pauses.For(GameAIType::Extra), engine::Vector2(0.1f, 0.2f));
  EXPECT_EQ(four.pauses.For(GameAIType::Easy), engine::Vector2(1, 2));
}

TEST(PauseRanges, DrawsWithinTheRangeFromTheSeededGeneratorAndRedrawsEachTime) {
  Tuning t;
  engine::Random::InitState(7);
  std::vector<float> first;
  for (int k = 0; k < 50; ++k) {
    float pause = t.pauses.Draw(GameAIType::Medium);
    EXPECT_GE(pause, 0.5f);
    EXPECT_LE(pause, 1.0f);
    first.push_back(pause);
  }
  EXPECT_NE(first[0], first[1]);
  engine::Random::InitState(7);
  for (float pause : first) EXPECT_EQ(t.pauses.Draw(GameAIType::Medium), pause);
}

// Too few or too many rows, a minimum above its maximum, a negative, huge or non-number value:
// the file is refused with the member's path and the defaults stay.
TEST(PauseRanges, AnUnusableTableIsRefusedAndTheDefaultsStay) {
  for (const char* text :
       {R"({"pauses": [[1, 2], [0.5, 1]]})", R"({"pauses": [[1,2],[1,2],[1,2],[1,2],[1,2]]})",
        R"({"pauses": [[1, 2], [1.5, 1], [0.2, 0.4]]})", R"({"pauses": [[1, 2], [-1, 1], [0.2, 0.4]]})",
        R"({"pauses": [[1, 2], [0.5, 1], [0.2, 1e40]]})", R"({"pauses": [[1, 2], [0.5, 1], [0.2, 11]]})",
        R"({"pauses": [[1, 2], [0.5, "x"], [0.2, 0.4]]})"}) {
    SCOPED_TRACE(text);
    Tuning t;
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(text, t, &error));
    EXPECT_EQ(error.rfind("/pauses", 0), 0u) << error;
    EXPECT_EQ(t.pauses.rows().size(), 3u);
    EXPECT_EQ(t.pauses.For(GameAIType::Hard), engine::Vector2(0.3f, 0.6f));
  }
}

}  // namespace
}  // namespace Vorn::Main

// The tuning file: a file is read over the built-in values, and one that would deal past the table or roll
// impossible weights is refused for the built-in values.
#include <gtest/gtest.h>

#include <string>

#include "games/table/MenoryCards/MenoryCardsTuning.h"

namespace Vorn::Main {
namespace {

TEST(MenoryCardsTuning, AFileIsReadOverTheBuiltInValuesAndBadFilesAreRefused) {
  MenoryCardsTuning packaged;
  std::string error;
  ASSERT_TRUE(TuningReader::Parse(R"({"easy": {"cardCount": 7}})", packaged, &error)) << error;
  EXPECT_EQ(packaged.levels[0].CardCount, 7);
  struct Case {
    const char* text;
    const char* what;
  };
  for (const Case& c : {
           Case{R"({"hard": {"cardCount": 9}})", "another pair count"},
           Case{R"({"hard": {"cardCount": 20}})", "more pairs than places"},
           Case{R"({"places": [{"position": [0, 0, 0]}]})", "fewer than 30 places"},
           Case{R"({"easy": {"firstRandom": [-5, 50, 0]}})", "a negative weight"},
           Case{R"({"medium": {"secondRandom": [60, 50, 0]}})", "weights above 100"},
       }) {
    SCOPED_TRACE(c.what);
    MenoryCardsTuning tuning;
    EXPECT_FALSE(TuningReader::Parse(c.text, tuning, &error));
    EXPECT_EQ(tuning.levels[2].CardCount, 15);  // the built-in values stay
    EXPECT_EQ(tuning.places.size(), 30u);
  }
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Checks the arithmetic that links a slider position to a difficulty level, a snap position and a
 * tint. With n levels the steps are numbered 0 to n - 1 along the slider's length, and a position
 * halfway between two steps goes to the even one.
 */
#include <gtest/gtest.h>

#include "match/menu/DifficultySlider.h"

namespace Vorn::Main {
namespace {

TEST(DifficultySliderTest, LevelOfASliderPositionOverTwoThreeAndFourLevels) {
  struct Case {
    int levels;
    float normalized;
    GameAIType expected;
  };
  // With four levels 0.5 lies at step 1.5 and rounds to 2, Hard; with three levels 0.25 lies at
  // step 0.5 and rounds to 0, Easy. Positions outside 0 to 1 give Medium.
  for (const Case& c :
       {Case{2, 0, GameAIType::Easy}, Case{2, 1, GameAIType::Medium}, Case{2, 0.5f, GameAIType::Easy},
        Case{3, 0.5f, GameAIType::Medium}, Case{3, 1, GameAIType::Hard}, Case{3, 0.25f, GameAIType::Easy},
        Case{3, 0.75f, GameAIType::Hard}, Case{4, 1, GameAIType::Extra}, Case{4, 0.5f, GameAIType::Hard},
        Case{4, 2.5f / 3, GameAIType::Hard}, Case{4, 2, GameAIType::Medium}, Case{4, -1, GameAIType::Medium}}) {
    EXPECT_EQ(DifficultySlider::GetAIType(c.normalized, c.levels), c.expected) << c.levels << " " << c.normalized;
  }
}

TEST(DifficultySliderTest, SnapGoesToTheNearestStepHalvesToEven) {
  struct Case {
    float value, maxValue;
    int levels;
    float expected;
  };
  // In the fifth case 2.5 lies past the maximum of 2 and ends on 2.
  for (const Case& c : {Case{1.5f, 3, 4, 2}, Case{2.5f, 3, 4, 2}, Case{0.5f, 3, 4, 0}, Case{1.4f, 2, 3, 1},
                        Case{2.5f, 2, 3, 2}, Case{0.3f, 1, 2, 0}}) {
    EXPECT_FLOAT_EQ(DifficultySlider::SnapTarget(c.value, c.maxValue, c.levels), c.expected) << c.value;
  }
  // A stored difficulty puts the slider on its step; NotAI counts as the first.
  EXPECT_FLOAT_EQ(DifficultySlider::ValueOf(GameAIType::Hard, 2, 3), 2);
  EXPECT_FLOAT_EQ(DifficultySlider::ValueOf(GameAIType::NotAI, 2, 3), 0);
}

TEST(DifficultySliderTest, ColourBlendsBetweenTheStepTints) {
  // 1.5 is midway between steps 1 and 2, so each channel is the mean of their tints: red is (253 +
  // 237) / 2 = 245.
  const engine::Color c = DifficultySlider::ColorAt(1.5f, 3, 4);
  EXPECT_NEAR(c.r * 255, (253 + 237) / 2.0, 1e-3);
  EXPECT_NEAR(c.g * 255, (137 + 53) / 2.0, 1e-3);
  EXPECT_NEAR(c.b * 255, 39 / 2.0, 1e-3);
  const engine::Color end = DifficultySlider::ColorAt(3, 3, 4);
  EXPECT_NEAR(end.r * 255, 53, 1e-3);
}

}  // namespace
}  // namespace Vorn::Main

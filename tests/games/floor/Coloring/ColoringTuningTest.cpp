/*
 * Checks how the game takes its settings and what it does without a usable brush picture. The
 * settings come from a JSON file under the data root held by the shared asset registry, and the
 * tests count logged errors to tell a clean load from a fallback. A text that fails to parse must
 * leave the settings object as it was built. The parameterised fixture feeds a bad picture path
 * through the normal registration, then plays a match to its end to show that only the painting is
 * lost.
 */
#include <filesystem>
#include <string>

#include "ColoringFixture.h"
#include "engine/core/Log.h"
#include "games/floor/Coloring/ColoringMapEntity.h"
#include "games/floor/Coloring/paint/PaintableCanvas.h"
#include "games/floor/Coloring/paint/Texture2DWrapper.h"

namespace Vorn::Main {

TEST(ColoringTuning, ThePackagedFileLoadsAndAnUnusableOneKeepsTheBuiltInValues) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  // The error count is shared and cumulative, so it is cleared right before the load it has to
  // measure.
  engine::Log::ResetCounts();
  ColoringTuning packaged = ColoringTuning::Load();
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  EXPECT_EQ(packaged.playerMoveSpeedScales, (std::vector<float>{1.5f, 2, 2.5f}));
  EXPECT_EQ(packaged.easyAiBehaviourRandomWeight, (std::vector<int>{1, 1, 8}));
  EXPECT_EQ(packaged.mediumAiBehaviourRandomWeight, (std::vector<int>{4, 1, 5}));
  EXPECT_EQ(packaged.hardAiBehaviourRandomWeight, (std::vector<int>{8, 2, 0}));
  EXPECT_EQ(packaged.countDownTime, 60);
  EXPECT_EQ(packaged.pixelsPerMetre, 20);

  // Lists shorter than the entries the game reads, and other wrong shapes, leave every default.
  const ColoringTuning defaults;
  // The faults include a list of two where three are needed, a fraction and a negative weight, a
  // number in place of an object, and values out of range. The last text starts with a usable
  // countDownTime, so a fault deeper in the file must still reject the whole of it.
  for (const char* bad :
       {"not json", R"({"playerMoveSpeedScales": [1, 2]})", R"({"hardAiBehaviourRandomWeight": [3, 5]})",
        R"({"easyAiBehaviourRandomWeight": [1, 0.5, 2]})", R"({"mediumAiBehaviourRandomWeight": [1, -2, 2]})",
        R"({"canvas": 3})", R"({"canvas": {"pixelsPerMetre": 5000}})", R"({"countDownTime": 0})",
        R"({"countDownTime": 60, "floor": {"spawnPoints": {"2": [1, 2]}}})"}) {
    ColoringTuning t;
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(bad, t, &error)) << bad;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(t.playerMoveSpeedScales, defaults.playerMoveSpeedScales) << bad;
    EXPECT_EQ(t.hardAiBehaviourRandomWeight, defaults.hardAiBehaviourRandomWeight) << bad;
    EXPECT_EQ(t.spawnPoints, defaults.spawnPoints) << bad;
  }

  // No file at all: logged, and the built-in values.
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "coloring-tuning-empty";
  std::filesystem::create_directories(empty);
  engine::AssetRegistry::Get().SetDataRoot(empty.string());
  engine::Log::ResetCounts();
  ColoringTuning missing = ColoringTuning::Load();
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_EQ(missing.playerMoveSpeedScales, defaults.playerMoveSpeedScales);
  // The registry outlives this test, so its root goes back to the real data before the temporary
  // directory is deleted.
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  std::filesystem::remove_all(empty);
}

// A brush picture that cannot be read: a file that is no picture, and one that is not there.
class ColoringWithoutBrush : public ColoringFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void RegisterGame() override {
    ColoringTuning tuning = ColoringTuning::Load();
    tuning.brushTexture = GetParam();
    // Cleared after the settings have loaded, so that errors counted later come from registering
    // and playing with the bad picture.
    engine::Log::ResetCounts();
    ColoringTemplates::Register(tuning);
  }
};

TEST_P(ColoringWithoutBrush, IsLoggedAndTheFloorPaintsAndClaimsNothing) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  EXPECT_GE(engine::Log::ErrorCount(), 1);  // the brush (and, for a file that is no picture, the decoder)
  StepToMatchTime(10);
  ASSERT_TRUE(manager()->IsGaming());
  EXPECT_TRUE(Player(2)->IsMoving);  // the painters run
  EXPECT_EQ(manager()->playerScores(), (std::vector<int>{0, 0, 0, 0}));
  PaintableCanvas* canvas = manager()->map()->DrawCanvas();
  EXPECT_EQ(canvas->BrushSize(), engine::Vector2(0, 0));
  for (const engine::Color& pixel : canvas->texture()->GetPixels()) ASSERT_EQ(pixel, (engine::Color{0, 0, 0, 0}));
  // One second past the 60 second countdown.
  StepToMatchTime(61);
  EXPECT_FALSE(manager()->IsGaming());  // and the match ends as ever
  EXPECT_EQ(manager()->GetGameResults().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ColoringWithoutBrush,
                         ::testing::Values("Assets/GameMain/VResources/Modules/Coloring/ColoringTuning.json",
                                           "Assets/GameMain/VResources/Modules/Coloring/Textures/Missing.png"));

}  // namespace Vorn::Main

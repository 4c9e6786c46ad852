/*
 * Drives DynamicSetResolution through its static hooks for memory, screen size and resolution
 * change, recording the sizes it asks for instead of touching a real display.
 */
#include "framework/DynamicSetResolution.h"

#include <gtest/gtest.h>

namespace Vorn::Main {
namespace {

TEST(DynamicSetResolutionTest, FitsTheDesignToTheScreenAndFlipsTheWidthAtEveryResume) {
  DynamicSetResolution::SystemMemorySource = [] { return 3000; };
  DynamicSetResolution::ScreenSource = [] { return engine::Vector2Int(1080, 2340); };
  std::vector<engine::Vector2Int> applied;
  DynamicSetResolution::SetResolution = [&](int w, int h, bool) { applied.push_back({w, h}); };

  DynamicSetResolution r;
  r.DesignList = {engine::Vector2(1080, 1920), engine::Vector2(540, 960), engine::Vector2(600, 1000),
                  engine::Vector2(720, 1280), engine::Vector2(900, 1600)};
  r.OnApplicationPause(false);  // not yet started: nothing
  EXPECT_TRUE(applied.empty());
  r.SetDesignContentScale();
  EXPECT_EQ(r.RAMLevel(), DynamicSetResolution::RAMRunLevel::RAM2G);
  EXPECT_EQ(r.DesignWidth, 720);
  r.OnApplicationPause(true);
  r.OnApplicationPause(false);
  r.OnApplicationPause(false);
  // The 720 wide design on a 1080 x 2340 screen gives a height of 720 * 2340 / 1080 = 1560. The
  // start applies width 721, then the two resumes alternate 720 and 721; the pause adds nothing.
  EXPECT_EQ(applied, (std::vector<engine::Vector2Int>{{721, 1560}, {720, 1560}, {721, 1560}}));

  // A screen already at or below the design is left alone.
  DynamicSetResolution small;
  small.DesignList = r.DesignList;
  DynamicSetResolution::ScreenSource = [] { return engine::Vector2Int(720, 1280); };
  applied.clear();
  small.SetDesignContentScale();
  EXPECT_TRUE(applied.empty());

  // The hooks are static and one refers to the local list, so they are cleared before it goes
  // away.
  DynamicSetResolution::SystemMemorySource = nullptr;
  DynamicSetResolution::ScreenSource = nullptr;
  DynamicSetResolution::SetResolution = nullptr;
}

}  // namespace
}  // namespace Vorn::Main

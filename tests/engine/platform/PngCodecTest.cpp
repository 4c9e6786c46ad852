/*
 * Checks that an image survives a trip through a temporary PNG file and that bad input gives a
 * false result and logged errors. The round trip compares size, raw bytes and one pixel. The
 * failure test clears the shared Log counters, makes its failing calls, then reads the count.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/PngCodec.h"

using namespace engine;

namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("vorn_png_" + std::to_string(::getpid()) + "_" + name)).string();
}

TEST(PngCodec, WrittenFileReadsBackPixelForPixel) {
  RasterImage img(7, 5, {10, 20, 30, 255});
  img.Set(0, 0, {255, 0, 0, 255});  // top-left
  img.Set(6, 4, {0, 0, 255, 128});  // bottom-right, half transparent
  std::string path = TempPath("roundtrip.png");
  ASSERT_TRUE(PngCodec::WriteFile(path, img));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  auto back = PngCodec::ReadFile(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 7);
  EXPECT_EQ(back->height(), 5);
  EXPECT_EQ(back->bytes(), img.bytes());
  // AtScreen counts y from the bottom, Set from the top: row 0 of 5 is y = 5 - 1 - 0 = 4.
  EXPECT_EQ(back->AtScreen(0, 4), (Color32{255, 0, 0, 255}));
  std::filesystem::remove(path);
}

TEST(PngCodec, BadInputIsAnErrorNotACrash) {
  Log::ResetCounts();
  std::string path = TempPath("broken.png");
  {
    // A PNG signature followed by garbage, then a truncated real file.
    std::ofstream out(path, std::ios::binary);
    out << "\x89PNG\r\n\x1a\n" << std::string(40, 'x');
  }
  EXPECT_FALSE(PngCodec::ReadFile(path));
  auto good = PngCodec::Encode(RasterImage(3, 3));
  ASSERT_TRUE(good);
  std::vector<uint8_t> cut(good->begin(), good->begin() + good->size() / 2);
  EXPECT_FALSE(PngCodec::Decode(cut));
  EXPECT_FALSE(PngCodec::ReadFile(TempPath("missing.png")));
  EXPECT_FALSE(PngCodec::Encode(RasterImage()));
  EXPECT_FALSE(PngCodec::WriteFile("/nonexistent-dir/x.png", RasterImage(2, 2)));
  // Five calls above must fail; at least four errors have to be logged.
  EXPECT_GE(Log::ErrorCount(), 4);
  std::filesystem::remove(path);
  // Clears the shared counters so these expected errors don't reach later tests in the process.
  Log::ResetCounts();
}

}  // namespace

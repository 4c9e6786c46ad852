/*
 * Checks a set of small helpers: path joining, size texts, gzip and Base64 packing, string tests,
 * UTC+8 dates, weighted draws, colour parsing and the expected number of tries under a growing
 * chance. The tests are independent, except that the date tests replace the process-wide clock
 * through a fixture and the draws seed the shared random generator.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LogCapture.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "framework/ColorUtils.h"
#include "framework/EnginePathExtension.h"
#include "framework/GrowChanceExpectationCalculater.h"
#include "framework/StringUtils.h"
#include "framework/VornMath.h"
#include "framework/VornStringExt.h"
#include "framework/VornTimeUtils.h"

namespace Vorn {
namespace {

// A separator is added when neither side has one and collapsed when both do, and backslashes
// become forward slashes, inside the parts as well.
TEST(EnginePathExtensionTest, JoinsWithSingleSlashes) {
  EXPECT_EQ(EnginePathExtension::Combine({"/storage/emulated/0", "a.txt"}), "/storage/emulated/0/a.txt");
  EXPECT_EQ(EnginePathExtension::Combine({"/storage/emulated/0/", "/a.txt"}), "/storage/emulated/0/a.txt");
  EXPECT_EQ(EnginePathExtension::Combine({"/save/", "b.txt"}), "/save/b.txt");
  EXPECT_EQ(EnginePathExtension::Combine({"C:\\data", "sub\\f.dat"}), "C:/data/sub/f.dat");
}

// The unit changes at exactly 1024, and only bytes are shown without decimals: 1023 stays "1023
// B", while 1536 / 1024 gives "1.50 KB".
TEST(StringUtilsTest, LengthTexts) {
  EXPECT_EQ(StringUtils::GetLengthString(0), "0 B");
  EXPECT_EQ(StringUtils::GetLengthString(1023), "1023 B");
  EXPECT_EQ(StringUtils::GetLengthString(1024), "1.00 KB");
  EXPECT_EQ(StringUtils::GetLengthString(1536), "1.50 KB");
  EXPECT_EQ(StringUtils::GetLengthString(1048576 * 3 / 2), "1.50 MB");
  // The LL suffix matters: 5 * 1073741824 is 5368709120, which does not fit in 32 bits.
  EXPECT_EQ(StringUtils::GetLengthString(1073741824LL * 5), "5.00 GB");
}

// The empty string is packed too and still yields a gzip header, so an empty input never gives an
// empty packed text.
TEST(StringUtilsTest, CompressionRoundTrips) {
  for (std::string text :
       {std::string(), std::string("hello"), std::string("键值 ünïcödé ✓"), std::string(100000, 'x')}) {
    std::string packed = StringUtils::CompressString(text);
    EXPECT_EQ(packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // gzip magic 1F 8B starts every packed text.
    EXPECT_EQ(packed.substr(0, 2), "H4");
    EXPECT_EQ(StringUtils::DecompressString(packed), text);
  }
  // All 256 byte values are encoded, zero included, to show that Base64 works on lengths and not
  // on terminated strings.
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += char(i);
  auto decoded = StringUtils::Base64Decode(
      StringUtils::Base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(std::string(decoded->begin(), decoded->end()), bytes);
  EXPECT_EQ(StringUtils::Base64Encode(reinterpret_cast<const uint8_t*>("ab"), 2), "YWI=");
}

// The three inputs fail at different stages: characters outside the Base64 alphabet, valid Base64
// without the gzip start, and a packed text cut in half. On failure the output argument keeps its
// old value, while DecompressString returns an empty string.
TEST(StringUtilsTest, DamagedCompressedTextGivesEmptyWithError) {
  Testing::LogCapture log;
  std::string good = StringUtils::CompressString("some text to pack");
  for (std::string bad : {std::string("not base64!"), std::string("aGVsbG8="), good.substr(0, good.size() / 2)}) {
    std::string out = "x";
    EXPECT_FALSE(StringUtils::TryDecompressString(bad, out)) << bad;
    EXPECT_EQ(out, "x");
    EXPECT_EQ(StringUtils::DecompressString(bad), "");
  }
  EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
}

// The last argument caps the unpacked size, and the cap is inclusive: 1048576 zero bytes are
// refused at 1000 and accepted at exactly 1048576.
TEST(StringUtilsTest, DecompressionIsBounded) {
  auto packed = StringUtils::GzipCompress(std::string(1 << 20, '\0'));
  EXPECT_FALSE(StringUtils::GzipDecompress(packed.data(), packed.size(), 1000));
  EXPECT_TRUE(StringUtils::GzipDecompress(packed.data(), packed.size(), 1 << 20));
}

TEST(VornStringExtTest, NullEmptyAndWhitespace) {
  // The cast picks the C string overload; a bare nullptr would not name a type.
  EXPECT_TRUE(VornStringExt::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(VornStringExt::IsNullOrEmpty(std::optional<std::string>()));
  EXPECT_TRUE(VornStringExt::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(VornStringExt::IsNullOrEmpty(std::string(" ")));
  EXPECT_EQ(VornStringExt::RemoveWhitespace(" a b\tc\n"), "abc");
}

class TimeUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manual clock has to be installed before CheckNowTime, so that the helper's view of the
    // time comes from it. TearDown takes the clock out again for later tests.
    clock_ = std::make_shared<engine::ManualClock>();
    engine::Clock::Set(clock_);
    VornTimeUtils::CheckNowTime();
  }
  void TearDown() override { engine::Clock::Set(nullptr); }
  // Milliseconds of a UTC+8 wall time.
  static int64_t Utc8(int y, int mo, int d, int h, int mi) {
    engine::DateTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi;
    // The offset is in minutes: 8 * 60 = 480.
    return engine::Clock::ToUtcMs(t, 480);
  }
  std::shared_ptr<engine::ManualClock> clock_;
};

TEST_F(TimeUtilsTest, DaysAreThoseOfUtcPlus8WhateverTheLocalZone) {
  // Local time is set five hours behind UTC. 23:59 and 00:01 in UTC+8 are then 10:59 and 11:01 on
  // the same local day, so code using the local zone would fail the checks below.
  clock_->SetLocalOffsetMinutes(-300);
  clock_->SetUtcMs(Utc8(2026, 3, 1, 23, 59));
  EXPECT_EQ(VornTimeUtils::CurrentTimeMillis(), Utc8(2026, 3, 1, 23, 59));
  engine::DateTime now = VornTimeUtils::CurrentNetTime();
  EXPECT_EQ(now.day, 1);
  EXPECT_EQ(now.hour, 23);
  EXPECT_EQ(VornTimeUtils::CurrentTime(false), "2026-03-01 23:59:00");
  EXPECT_EQ(VornTimeUtils::CurrentTime(true), "2026-03-01 23:59:00 000");

  engine::DateTime nextDay = VornTimeUtils::GetDateTimeM(Utc8(2026, 3, 2, 0, 1));
  EXPECT_FALSE(VornTimeUtils::IsSameDay(now, nextDay));
  EXPECT_TRUE(VornTimeUtils::IsToday(VornTimeUtils::GetDateTimeM(Utc8(2026, 3, 1, 0, 0))));
  // Two minutes take the clock from 23:59 to 00:01, so "today" becomes 2 March, and the midnight
  // passed below lies 60 s, or 60000 ms, back.
  clock_->Advance(2 * 60 * 1000);
  EXPECT_TRUE(VornTimeUtils::IsToday(nextDay));
  EXPECT_DOUBLE_EQ(VornTimeUtils::GetTimeSpan(double(Utc8(2026, 3, 2, 0, 0))), 60000.0);
}

// An entry of weight zero is never picked, and an empty list or one whose weights are all zero
// gives -1. Callers must check for that before using the result as an index.
TEST(VornMathTest, WeightedDraws) {
  engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(VornMath::WeightRandom(std::vector<int>{0, 0, 5}), 2);
    EXPECT_EQ(VornMath::WeightRandom(std::vector<float>{0.f, 2.5f, 0.f}), 1);
  }
  EXPECT_EQ(VornMath::WeightRandom(std::vector<int>{}), -1);
  EXPECT_EQ(VornMath::WeightRandom(std::vector<int>{0, 0}), -1);
  EXPECT_EQ(VornMath::WeightRandom(std::vector<float>{}), -1);

  // Picks follow the weights.
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 30000; ++i) counts[VornMath::WeightRandom(std::vector<int>{1, 2, 3})]++;
  // Weights 1, 2 and 3 add up to 6, so index 0 is expected in 1/6 of the draws. With 30000 draws
  // the standard deviation is below 0.003, which leaves 0.02 as a wide margin.
  EXPECT_NEAR(counts[0] / 30000.0, 1 / 6.0, 0.02);
  EXPECT_NEAR(counts[2] / 30000.0, 3 / 6.0, 0.02);
  for (int i = 0; i < 100; ++i) {
    int r = VornMath::RandomRange(3);
    EXPECT_TRUE(r >= 0 && r < 3);
  }
}

TEST(ColorUtilsTest, ParsesHtmlColoursOrGivesClear) {
  EXPECT_EQ(ColorUtils::TryParseHtmlString("#FF0000"), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(ColorUtils::TryParseHtmlString("nonsense"), engine::Color(0, 0, 0, 0));
}

TEST(GrowChanceTest, ExpectationAndUnparsableInput) {
  GrowChanceExpectationCalculater calc;
  calc.SMinRate = "0.1";
  calc.SGrowRate = "0.1";
  calc.SMaxRate = "1";
  Testing::LogCapture log;
  calc.CalculateExpectation();
  // 1*.1 + 2*.9*.2 + 3*.9*.8*.3 + ... over the ten tries.
  double p = 1, e = 0;
  // Here p is the chance that all earlier tries failed. The first terms are 0.1, 2 * 0.2 * 0.9 =
  // 0.36 and 3 * 0.3 * 0.72 = 0.648; at k = 10 the chance is 1, so no later term remains.
  for (int k = 1; k <= 10; ++k) {
    double c = 0.1 * k;
    e += k * c * p;
    p *= 1 - c;
  }
  EXPECT_NEAR(calc.Expectation, e, 1e-9);
  EXPECT_TRUE(log.Contains("期望次数:"));
  EXPECT_TRUE(log.Contains("期望概率:"));

  calc.SGrowRate = "abc";
  double before = calc.Expectation;
  calc.CalculateExpectation();
  // A rate that cannot be parsed leaves the earlier result in place.
  EXPECT_EQ(calc.Expectation, before);
  EXPECT_DOUBLE_EQ(calc.MinRate, 0.1);
}

}  // namespace
}  // namespace Vorn

/*
 * Checks that a seat list read from tuning text replaces the built-in seats as a whole, and that a
 * refused text leaves them in place. It also checks that the yaw computed towards a point agrees
 * with the rotation a seat makes from that yaw. Seats are numbered from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Quat.h"
#include "match/kit/SeatLayout.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {
namespace {

// The leading 2 is the fewest seats a list may have; each seat is a position and a yaw in degrees.
struct TwoKings {
  SeatLayout kings{2, {{{0, 0, -5}, 0}, {{0, 0, 5}, 180}}};
  void Read(TuningReader& r) { kings.Read(r, "kings"); }
};

TEST(SeatLayout, ReadsSeatsOverTheDefaultsAndRefusesTooFew) {
  TwoKings t;
  ASSERT_TRUE(TuningReader::Parse("{}", t));
  EXPECT_EQ(t.kings.count(), 2);
  ASSERT_TRUE(TuningReader::Parse(
      R"({"kings": [{"position": [1, 0, -4], "yaw": 10}, {"position": [-1, 0, 4]}, {"position": [3, 0, 0], "yaw": -90}]})",
      t));
  ASSERT_EQ(t.kings.count(), 3);
  EXPECT_EQ(t.kings.Position(1), engine::Vector3(1, 0, -4));
  EXPECT_FLOAT_EQ(t.kings.Yaw(1), 10);
  EXPECT_FLOAT_EQ(t.kings.Yaw(2), 0);                        // no yaw given
  EXPECT_EQ(t.kings.Position(4), engine::Vector3(0, 0, 0));  // beyond the list
  EXPECT_FALSE(t.kings.Has(0));

  struct Bad {
    const char* text;
    const char* error;
  };
  // Paths in the errors count from 0, unlike seat numbers, so /kings/0 is seat 1.
  for (Bad bad :
       {Bad{R"({"kings": [{"position": [0, 0, 1]}]})", "/kings: needs at least 2 seats"},
        Bad{R"({"kings": [{"yaw": 3}, {"position": [0, 0, 1]}]})", "/kings/0/position: is missing"},
        Bad{R"({"kings": [{"position": [0, 1]}, {"position": [0, 0, 1]}]})", "/kings/0/position: needs 3 numbers"}}) {
    TwoKings kept;
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(bad.text, kept, &error)) << bad.text;
    EXPECT_EQ(error, bad.error);
    EXPECT_EQ(kept.kings.count(), 2) << bad.text;
  }
}

TEST(SeatLayout, AYawTowardsASeatTurnsForwardOntoIt) {
  struct Case {
    engine::Vector3 from, to;
    float yaw;
  };
  // Yaw 0 faces +z and 90 faces +x. In the last case the offset is (3, -5, 3); without its height,
  // equal x and z give 45.
  for (Case c : {Case{{0, 0, 0}, {0, 0, 3}, 0}, Case{{0, 0, 0}, {2, 0, 0}, 90}, Case{{1, 0, 1}, {1, 0, -1}, 180},
                 Case{{0, 0, 0}, {-1, 0, 0}, -90}, Case{{-1.5f, 5, -1}, {1.5f, 0, 2}, 45}}) {
    float yaw = SeatLayout::YawTowards(c.from, c.to);
    EXPECT_NEAR(yaw, c.yaw, 1e-4f);
    SeatLayout one{1, {{c.from, yaw}}};
    engine::Vector3 forward = engine::Quat::Rotate(one.Rotation(1), {0, 0, 1});
    engine::Vector3 toward = c.to - c.from;
    // A yaw turns only about the vertical axis, so height must go before the length is taken.
    toward.y = 0;
    float length = std::sqrt(toward.x * toward.x + toward.z * toward.z);
    EXPECT_NEAR(forward.x, toward.x / length, 1e-5f);
    EXPECT_NEAR(forward.z, toward.z / length, 1e-5f);
  }
}

}  // namespace
}  // namespace Vorn::Main

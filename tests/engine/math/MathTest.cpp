/*
 * Pins down the conventions of the math, colour and random helpers with values worked out by hand.
 * Rotations are compared by what they do to a vector or by the angle between them, within a
 * tolerance. Rounding, clamping and seeded sequences are compared exactly, because callers depend
 * on the very value. Degenerate inputs such as zero vectors, empty ranges and NaN have fixed
 * results here too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternions, EulerAppliesZThenXThenY) {
  // Z then X then Y: (1,0,0) turned 90 about Z is (0,1,0); 90 about X gives (0,0,1); 90 about Y (1,0,0).
  ExpectNear(Quat::Euler(90, 90, 90) * Vector3(1, 0, 0), {1, 0, 0});
  ExpectNear(Quat::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
  ExpectNear(Quat::Euler(90, 0, 0) * Vector3(0, 0, 1), {0, -1, 0});
  ExpectNear(Quat::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
}

TEST(Quaternions, EulerRoundTrips) {
  const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 350, 5}, {89, 0, 0}, {300, 200, 100}, {0, 180, 0}};
  for (const Vector3& e : cases) {
    Quaternion q = Quat::Euler(e);
    Vector3 back = Quat::ToEuler(q);
    // Compares rotations rather than angles, since several triples describe one rotation:
    // (180,0,0) turns things exactly as (0,180,180) does.
    EXPECT_LT(Quat::Angle(q, Quat::Euler(back)), 0.05f) << e.x << "," << e.y << "," << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // Angles come back in the half-open range from 0 to 360, which is why -10 returns as 350
      // below.
      EXPECT_LT(back[i], 360.0f);
    }
  }
  ExpectNear(Quat::ToEuler(Quat::Euler(30, 45, 60)), {30, 45, 60});
  ExpectNear(Quat::ToEuler(Quat::Euler(-10, 0, 0)), {350, 0, 0});
}

TEST(Quaternions, LookRotationKnownValues) {
  ExpectNear(Quat::ToEuler(Quat::LookRotation({1, 0, 0})), {0, 90, 0});
  ExpectNear(Quat::ToEuler(Quat::LookRotation({0, 0, -1})), {0, 180, 0});
  // Looking straight down needs another up vector, because +Y would be parallel to the view
  // direction.
  ExpectNear(Quat::ToEuler(Quat::LookRotation({0, -1, 0}, {0, 0, 1})), {90, 0, 0});
  // The direction passed in has length of about 1.41, so this also shows that it need not be
  // normalised.
  ExpectNear(Quat::LookRotation({1, 1, 0}) * Vector3(0, 0, 1), glm::normalize(Vector3(1, 1, 0)));
  // A zero vector has no direction, and the result is the identity rotation.
  EXPECT_EQ(Quat::Angle(Quat::LookRotation({0, 0, 0}), Quat::Identity()), 0.0f);
}

TEST(Quaternions, RotateAroundAPoint) {
  // The offset from the pivot is (1,0,0). Turned 90 degrees about Y it is (0,0,-1), and adding the
  // pivot back gives (1,0,-1).
  ExpectNear(Quat::RotateAround({2, 0, 0}, {1, 0, 0}, Quat::AngleAxis(90, {0, 1, 0})), {1, 0, -1});
  EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Euler(0, 90, 0)), 90.0f, 1e-3f);
  EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Slerp(Quat::Identity(), Quat::Euler(0, 90, 0), 0.5f)), 45.0f, 1e-3f);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  // Rounding halves away from zero would turn 2.5 into 3 and 12.5 into 13, so these ties tell the
  // two rules apart.
  const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},   {-0.5, 0}, {-1.5, -2},
                                             {2.4, 2}, {2.6, 3}, {12.5, 12}, {13.5, 14}};
  for (auto [in, out] : cases) {
    EXPECT_EQ(Mathf::RoundHalfEven(in), out) << in;
    EXPECT_EQ(Mathf::RoundToInt(static_cast<float>(in)), static_cast<int>(out)) << in;
  }
}

TEST(Helpers, ScalarAndVectorHelpers) {
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // A full step would reach 12, so the result stops at the target.
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  // A factor of 2 is held to 1, so Lerp does not run past its end value.
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::Clamp(-3, 0, 5), 0);
  EXPECT_EQ(Mathf::Angle(Vector3(0, 0, 0), Vector3(1, 0, 0)), 0.0f);  // zero guard
  EXPECT_NEAR(Mathf::Angle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
  EXPECT_NEAR(Mathf::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
  Vector3 mid = Mathf::Slerp({2, 0, 0}, {0, 4, 0}, 0.5f);
  // Length and direction are blended separately: lengths 2 and 4 give 3 halfway, where a straight
  // blend of the vectors, (1,2,0), would be about 2.24 long.
  EXPECT_NEAR(glm::length(mid), 3.0f, 1e-4f);
  // Equal x and y mean the direction is at 45 degrees, halfway between the two axes.
  EXPECT_NEAR(mid.x, mid.y * 2.0f / 2.0f, 1e-4f);
  // Opposite floor directions turn on the floor instead of standing still.
  Vector3 turned = Mathf::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  // Either way round is a valid half turn, so the sign of z is left open.
  EXPECT_NEAR(std::fabs(turned.z), 1.0f, 1e-4f);
  EXPECT_NEAR(turned.x, 0.0f, 1e-4f);
  EXPECT_NEAR(turned.y, 0.0f, 1e-4f);
  EXPECT_NEAR(Mathf::Slerp({0, 0, 0}, {0, 0, 2}, 0.05f).z, 0.1f, 1e-6f);  // from zero: along the target
  float v = 0;
  float x = 0;
  // SmoothDamp keeps its velocity in v between calls, so the same variable must be passed each
  // time. 600 steps make 10 seconds, long enough for a 0.3 second smoothing time to settle.
  for (int i = 0; i < 600; ++i) x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
  EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Helpers, MoveTowardsAngleStepsEitherWayAndAcrossTheWrap) {
  const struct {
    float current, target, maxDelta, expected;
  } cases[] = {
      {0, 90, 10, 10},                          // up
      {90, 0, 10, 80},                          // down
      {0, 5, 10, 5},                            // within one step: onto the target
      {5, 0, 10, 0},        {350, 10, 5, 355},  // across 360 the short way up
      {10, 350, 5, 5},                          // and down
      {10, 350, 30, 350},                       // within one step across the wrap
      {-170, 170, 5, -175},                     // the short way is down through -180
      {0, 180, 10, 10},
  };
  // Results are not wrapped into 0 to 360: -170 towards 170 by 5 gives -175, and a target that is
  // reached comes back as given, 350 and not -10. An exact half turn, 0 towards 180, goes up.
  for (const auto& c : cases)
    EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f)
        << c.current << " towards " << c.target << " by " << c.maxDelta;
}

TEST(Colors, HexTexts) {
  auto c = Color::FromHex("#FFCC00");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->ToHex(), "FFCC00");
  // Eight digits carry alpha in the last pair, and the leading # is optional.
  EXPECT_EQ(Color::FromHex("3CE31080")->ToColor32().a, 0x80);
  EXPECT_FALSE(Color::FromHex("12345"));
  EXPECT_FALSE(Color::FromHex("GG0000"));
}

TEST(Colors, BytesAreTheNearestWithHalvesAwayFromZeroAndOutOfRangeValuesClamped) {
  for (int k = 0; k <= 200000; ++k) {
    float v = static_cast<float>(k) / 200000.0f;
    // lround is the reference, as it rounds halves away from zero. ASSERT stops at the first
    // mismatch instead of reporting up to 200001 of them.
    ASSERT_EQ(Color(v, 0, 0).ToColor32().r, std::lround(v * 255.0f)) << v;
  }
  // 0.5 * 255 is 127.5, which rounds to 128. -1 and 2 are clamped to 0 and 255, and NaN becomes 0.
  EXPECT_EQ(Color(0.5f, -1, 2, std::nanf("")).ToColor32(), (Color32{128, 0, 255, 0}));
}

TEST(RandomNumbers, IntegerUpperBoundExcludedFloatUpperBoundIncluded) {
  RandomGenerator gen(7);
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    int v = gen.Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    seen[v - 1]++;
  }
  // Each of the three values is expected about 1000 times in 3000 draws, so 800 leaves room for
  // chance, and the fixed seed makes the outcome repeatable.
  for (int s : seen) EXPECT_GT(s, 800);
  EXPECT_EQ(gen.Range(5, 5), 5);
  // An empty or reversed integer range gives its first bound, unlike the reversed float range
  // below, which still yields a value between the two.
  EXPECT_EQ(gen.Range(5, 2), 5);
  for (int i = 0; i < 100000; ++i) {
    float f = gen.Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(gen.Range(2.5f, 2.5f), 2.5f);
  float swapped = gen.Range(3.0f, 1.0f);
  EXPECT_GE(swapped, 1.0f);
  EXPECT_LE(swapped, 3.0f);
}

TEST(RandomNumbers, SameSeedSameSequence) {
  RandomGenerator a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // The |= operator does not short-circuit, so c draws in every round and stays in step with a
    // and b.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

}  // namespace

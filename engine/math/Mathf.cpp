/*
 * Implements the scalar and vector maths used for easing, angles and geometry. The functions keep
 * no state; SmoothDamp instead reads and updates a velocity that the caller stores between calls.
 * Larger helpers build on small ones: the angle functions rest on Repeat, and the clamped blends
 * on Clamp01. Near-zero lengths are tested before many of the divisions, so degenerate vectors get
 * a defined result.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

// A NaN fails both comparisons and comes back unchanged.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0. Descending ranges work too: from 20 to 10, the
// value 15 gives 0.5.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself avoids overshoot and rounding residue: 0 towards 10 by 3 goes 3,
  // 6, 9, 10.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// floor, unlike a truncating remainder, keeps negative input in range: -30 with length 360 gives
// -30 + 360 = 330. The clamp absorbs rounding at the ends. The length must not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // Folds a double-length cycle back on itself: with length 3, t = 4 stays 4 in the cycle of 6 and
  // gives 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}

// The shortest signed turn, above -180 and up to 180. From 350 to 10, Repeat(-340) gives 20; from
// 10 to 350 it gives 340, which becomes -20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aims at current + delta rather than target so the motion takes the short way. From 350 towards
  // 10 by 5 it heads for 370 and returns 355; results are not wrapped to 0..360.
  return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value, so 1000 and 1000.0005 match. The tiny floor is
  // needed because the comparison is strict: without it 0 would not match 0.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of e to the power -x, the decay of the spring over this step.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the remaining distance limits the speed. The working target then moves closer to
  // match, which is why originalTo is kept for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step has reached or crossed the caller's target from either side, so the result
  // is pinned there instead of swinging past.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

double RoundHalfEven(double v) { return std::nearbyint(v); }  // default rounding mode is to-nearest-even
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }
// floor comes before the cast because a cast alone truncates towards zero: -1.5 must give -2, not
// -1.
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
  Vector2 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  Vector3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  Vector3 out;
  // Each axis is damped on its own, so maxSpeed limits each component and not the length of the
  // velocity.
  for (int i = 0; i < 3; ++i) out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
  return out;
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0 ? v / len * maxLength : v;
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0 ? v / len * maxLength : v;
}

Vector2 Normalized(const Vector2& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vector2(0, 0);
}
Vector3 Normalized(const Vector3& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vector3(0, 0, 0);
}
float Magnitude(const Vector2& v) { return glm::length(v); }
float Magnitude(const Vector3& v) { return glm::length(v); }
float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

float Angle(const Vector2& from, const Vector2& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence the
  // clamp.
  return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}
float Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}
float SignedAngle(const Vector2& from, const Vector2& to) {
  // The 2D cross product is positive when `to` lies counter-clockwise of `from`. Exactly opposite
  // vectors give 0, which Sign counts as positive, so the result is 180.
  float sign = Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float angle = Angle(from, to);
  Vector3 c = glm::cross(from, to);
  // Reversing the axis flips the sign; the size of the angle does not depend on it.
  return angle * Sign(glm::dot(axis, c));
}

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Clamp01(t);
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  float dot = Clamp(glm::dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb at right angles to na. With na it spans the plane of the turn, so cos and sin
  // of theta give the direction below.
  Vector3 rel = nb - na * dot;
  float rl = glm::length(rel);
  if (rl < 1e-6f) {
    // The same direction needs no turn. Opposite ones turn about an axis at right angles to them:
    // the world's up axis where it is one, so vectors on the floor stay on the floor.
    if (dot > 0) return na * (la + (lb - la) * t);
    // When na is almost vertical its cross product with the up axis nearly vanishes, so the x axis
    // is used instead.
    Vector3 axis = std::fabs(na.y) < 0.999f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    rel = glm::normalize(glm::cross(axis, na));
  } else {
    rel /= rl;
  }
  Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
  return dir * (la + (lb - la) * t);
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  float sq = glm::dot(onNormal, onNormal);
  if (sq < Epsilon) return Vector3(0);
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
  // 0) gives 6 / 4 = 1.5 times it, or (3, 0, 0).
  return onNormal * (glm::dot(v, onNormal) / sq);
}
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) { return v - Project(v, n); }
// n must have unit length, as nothing here divides by it.
Vector3 Reflect(const Vector3& d, const Vector3& n) { return d - 2.0f * glm::dot(d, n) * n; }
Vector2 Reflect(const Vector2& d, const Vector2& n) { return d - 2.0f * glm::dot(d, n) * n; }

}  // namespace engine::Mathf

/*
 * Builds, blends, compares and converts rotations on top of glm's quaternions. Angles enter and
 * leave in degrees and are turned into radians only around the trigonometric calls. Directions and
 * axes are normalised on entry, and ones too short to have a direction give the identity. Since q
 * and -q are the same rotation, Lerp and Angle allow for the sign.
 */
#include "engine/math/Quat.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::Quat {

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = Mathf::Normalized(axis);
  if (glm::length(n) == 0.0f) return Identity();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
  // Applied Z first, then X, then Y: q = qy * qx * qz.
  return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}
Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

// fmod keeps the sign of its input, so negative angles need a full turn added: -390 becomes -30,
// then 330.
static float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f - 1e-4f && a < 360.0f) a = 0.0f;
  return a;
}

Vector3 ToEuler(const Quaternion& qIn) {
  Quaternion q = glm::normalize(qIn);
  // Rotation matrix of q; for R = Ry * Rx * Rz: m[2][1] (row 1, col 2) = -sin(x).
  glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
  float sx = -m[2][1];
  sx = Mathf::Clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Both atan2 calls take arguments scaled by cos(x), which fade to noise as x nears 90 degrees.
  // The limit switches methods within about 0.8 degrees of it.
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold z into y.
    y = std::atan2(-m[0][2], m[0][0]);
    // At the pole only a combination of y and z is determined: x = 90, y = 50, z = 20 comes back
    // as y = 30, z = 0, the same rotation.
    z = 0.0f;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Mathf::Normalized(forward);
  if (glm::length(f) == 0.0f) return Identity();
  // The operand order fixes the handedness: up +Y and forward +Z give right +X.
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Forward parallel to up: pick any right axis.
    r = glm::cross(Vector3(1, 0, 0), f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
  }
  r = glm::normalize(r);
  // Recomputed because the given up may lean towards forward, and the matrix needs three
  // perpendicular columns.
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Mathf::Normalized(from), b = Mathf::Normalized(to);
  if (glm::length(a) == 0 || glm::length(b) == 0) return Identity();
  float d = glm::dot(a, b);
  if (d > 0.999999f) return Identity();
  // For opposite directions the general formula below shrinks to zero, so a half turn is made
  // about an axis at right angles to a. The second choice covers a lying along x.
  if (d < -0.999999f) {
    Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = glm::cross(a, b);
  // Normalising (1 + cos, cross product) halves the angle without trigonometry. From +X to +Y it
  // is (1, 0, 0, 1), which becomes 90 degrees about z.
  return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // Negating b when the dot product is negative makes the blend take the shorter way round.
  Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(
      Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // The dot product is the cosine of half the angle between them, hence the doubling below.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  d = Mathf::Clamp(d, 0.0f, 1.0f);
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Angle reports 0 below roughly 0.16 degrees, so this also snaps to the target at the end and
  // avoids dividing by zero.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
  return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
Vector3 RotateAround(const Vector3& point, const Vector3& pivot, const Quaternion& rotation) {
  return pivot + rotation * (point - pivot);
}

}  // namespace engine::Quat

#pragma once
// Scalar and vector helpers in the forms game code uses them.
#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float Sign(float v);  // 1 for v >= 0, else -1
bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
// Critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);

// Rounded to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0).
double RoundHalfEven(double v);
int RoundToInt(float v);
int RoundToInt(double v);
int FloorToInt(float v);
int CeilToInt(float v);

// Vector forms.
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = 1e30f);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// True for a vector whose squared length is below 1e-10: a direction or speed that is not there.
inline bool IsZero(const Vector2& v) { return v.x * v.x + v.y * v.y < 1e-10f; }
inline bool IsZero(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }
// Normalised copy; a vector shorter than 1e-5 gives zero.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);
float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
// Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
// Signed angle in degrees from `from` to `to` (counter-clockwise positive).
float SignedAngle(const Vector2& from, const Vector2& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// Spherical interpolation of directions with the magnitudes interpolated linearly.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
Vector2 Reflect(const Vector2& direction, const Vector2& normal);

}  // namespace engine::Mathf

#pragma once
// Colours: float RGBA, 32-bit RGBA and hex texts ("FFCC00", "#FFCC00FF").
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static Color Lerp(const Color& a, const Color& b, float t);
  Color32 ToColor32() const;
  // "RRGGBB" or "RRGGBBAA", upper case.
  std::string ToHex(bool withAlpha = false) const;
  // Accepts "RRGGBB", "RRGGBBAA", with or without a leading '#'.
  static std::optional<Color> FromHex(const std::string& text);
  bool operator==(const Color& o) const = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  uint32_t ToRgba() const { return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a; }
  bool operator==(const Color32& o) const = default;
};

// The nearest byte, halves away from zero (as lround of the clamped value would give, here in
// double so f + 0.5 is exact); NaN gives 0. Defined here so picture uploads inline it.
inline uint8_t ColorByte(float v) {
  float f = (v < 0 ? 0.0f : (v > 1 ? 1.0f : v)) * 255.0f;
  return f > 0 ? static_cast<uint8_t>(static_cast<int>(static_cast<double>(f) + 0.5)) : 0;
}

inline Color32 Color::ToColor32() const { return {ColorByte(r), ColorByte(g), ColorByte(b), ColorByte(a)}; }

}  // namespace engine

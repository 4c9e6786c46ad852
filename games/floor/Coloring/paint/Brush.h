#pragma once
// A brush of the paint kit: a picture whose pixels are the stamp, resampled once to the stamp's
// pixel size and cached, and the blend of one stamp pixel into a canvas pixel. A tintable brush
// paints the colour it is given and uses the red channel of its picture as the strength.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace Vorn::Main {

class Brush {
 public:
  enum class EMode { Normal = 0, Multiply = 1, Screen = 2, Overlay = 3 };

  std::string DisplayName;
  std::shared_ptr<engine::Texture2D> BrushTexture;
  bool bIsTintable = true;
  // The stamp, pixel (x, y) at entry x + y * Width().
  std::vector<engine::Color> CachedBrushData;

  // The stamp's size in pixels; -1 until the first SetScale.
  int Width() const { return _width; }
  int Height() const { return _height; }

  // Resamples the picture to the stamp size when that size changes (the first call always does).
  void SetScale(int InScaledWidth, int InScaledHeight);
  // The cached stamp pixel; transparent outside the stamp.
  engine::Color GetPixel(int InX, int InY) const {
    if (InX < 0 || InY < 0 || InX >= _width || InY >= _height) return {0, 0, 0, 0};
    return CachedBrushData[static_cast<size_t>(InX + InY * _width)];
  }
  // `InCurrentColour` moved towards the brush's colour (the tint for a tintable brush) by the
  // strength, mixed by the mode in r, g, b; the alpha moves towards the source's alpha. Defined
  // here so a canvas's stamping loop inlines it.
  engine::Color Apply(EMode InMode, const engine::Color& InCurrentColour, const engine::Color& InBrushColour,
                      const engine::Color& InTintColour, float InWeight) const {
    const engine::Color& source = bIsTintable ? InTintColour : InBrushColour;
    float t = (bIsTintable ? InBrushColour.r : 1.0f) * InWeight;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const engine::Color& c = InCurrentColour;
    return {Towards(c.r, Mix(InMode, c.r, source.r), t), Towards(c.g, Mix(InMode, c.g, source.g), t),
            Towards(c.b, Mix(InMode, c.b, source.b), t), Towards(c.a, source.a, t)};
  }

  // Image colour a, brush colour b.
  static float BlendOp_Multiply(float a, float b) { return a * b; }
  static float BlendOp_Screen(float a, float b) { return 1 - (1 - a) * (1 - b); }
  static float BlendOp_Overlay(float a, float b) { return a < 0.5f ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); }

  static float Mix(EMode mode, float a, float b) {
    switch (mode) {
      case EMode::Multiply:
        return BlendOp_Multiply(a, b);
      case EMode::Screen:
        return BlendOp_Screen(a, b);
      case EMode::Overlay:
        return BlendOp_Overlay(a, b);
      default:
        return b;
    }
  }
  // At full strength the result is the mixed value itself, not a + (m - a), which can miss it by a
  // rounding step.
  static float Towards(float a, float m, float t) { return t >= 1 ? m : a + (m - a) * t; }

  // How often the stamp was built.
  int buildCount() const { return _buildCount; }

 private:
  void BuildStamp(int width, int height);

  int _width = -1;
  int _height = -1;
  int _buildCount = 0;
};

}  // namespace Vorn::Main

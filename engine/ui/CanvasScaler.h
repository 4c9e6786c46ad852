#pragma once
// Sets the scale factor of the root canvas on its object from the screen size: constant pixel
// size, or scale with the screen size against a reference resolution (720 x 1280 by default),
// matching the width, the height or a blend of both in log space.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  COMPONENT_KIND(CanvasScaler, Behaviour, kKindCanvasScaler)
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  COMPONENT_CLONEABLE(CanvasScaler)

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{720, 1280};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height
  float scaleFactor = 1;         // for ConstantPixelSize
  float referencePixelsPerUnit = 100;
  // The reference resolution turns with the screen: on a screen wider than tall its longer side
  // lies along the width (a 720 x 1280 portrait reference serves 1280 x 720 landscape screens).
  bool followScreenOrientation = false;

  // The scale factor for a screen of that size in pixels.
  float ComputeScaleFactor(const Vector2& screenSize) const;
  // Applies the scale factor to the canvas on this object (done every frame for root canvases).
  void Handle();

  void OnEnable() override { Handle(); }
};

}  // namespace engine

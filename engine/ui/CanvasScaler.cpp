/*
 * Computes a canvas scale factor from the screen size. The canvas pulls it during
 * UpdateRootPlacement; Handle only passes on the pixels-per-unit value and triggers that
 * placement.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(const Vector2& screen) const {
  if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  Vector2 ref = referenceResolution;
  // A square reference has nothing to turn, and a square screen counts as upright.
  if (followScreenOrientation && (screen.x > screen.y) != (ref.x > ref.y) && ref.x != ref.y) ref = {ref.y, ref.x};
  float rw = screen.x / ref.x, rh = screen.y / ref.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Blending logarithms makes doubling and halving cancel out. Ratios of 2 and 0.5 with a
      // match of 0.5 give a factor of 1, where a plain average would give 1.25.
      float lw = std::log2(rw), lh = std::log2(rh);
      return std::pow(2.0f, lw + (lh - lw) * m);
    }
  }
}

void CanvasScaler::Handle() {
  if (!gameObject()) return;
  Canvas* c = GetComponent<Canvas>();
  if (!c || !c->isRootCanvas() || c->renderMode() == RenderMode::WorldSpace) return;
  c->SetReferencePixelsPerUnit(referencePixelsPerUnit);
  c->UpdateRootPlacement();
}

}  // namespace engine

#pragma once
// How a skeletal figure's stand-in shows its fall: the drawn quad turns about its centre in the
// picture by the fall angle and darkens with it, so a figure that is down reads as down.
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

class FigurePose {
 public:
  // Turns the quad's screen corners by `fallDegrees` and darkens `color` by up to 45% at 90
  // degrees and more; nothing at 0.
  static void Apply(float fallDegrees, Vector3 corners[4], Color& color);
};

}  // namespace engine

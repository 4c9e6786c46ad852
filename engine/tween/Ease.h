#pragma once
// Easing curves: a progress in [0, 1] mapped to an eased progress that starts at 0 and ends at 1
// (the back and elastic curves overshoot in between).
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The curves other than the linear and quadratic ones, for t inside (0, 1).
float EvaluateEaseCurve(Ease ease, float t);

// Value of the curve at progress t (clamped to [0, 1]). The default ease and the plainest ones
// are worked out here, as every tween step asks for one.
inline float EvaluateEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    default:
      return EvaluateEaseCurve(ease, t);
  }
}

}  // namespace engine

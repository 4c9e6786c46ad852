#pragma once
// Easing curves: a progress in [0, 1] mapped to an eased progress that starts at 0 and ends at 1
// (the back and elastic curves overshoot in between).
namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// Value of the curve at progress t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t);

}  // namespace engine

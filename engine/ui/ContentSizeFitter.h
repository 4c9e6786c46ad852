#pragma once
// Sizes its own rectangle to the minimum or preferred size of its layout content, per axis.
#include "engine/core/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
 public:
  COMPONENT_KIND(ContentSizeFitter, Behaviour, kKindContentSizeFitter)
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  COMPONENT_CLONEABLE(ContentSizeFitter)
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() { Fit(0); }
  void SetLayoutVertical() { Fit(1); }

 private:
  void Fit(int axis);
};

}  // namespace engine

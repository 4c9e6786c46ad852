#pragma once
// The pause button of the controller forms: a click plays the click sound and opens the pause form.
#include "engine/core/Behaviour.h"

namespace Vorn::Main {

class PauseButton : public engine::Behaviour {
 public:
  void Awake() override;
  void OnPauseButtonClick();
};

}  // namespace Vorn::Main

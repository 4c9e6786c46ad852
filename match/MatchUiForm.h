#pragma once
// Base of the match forms: the game's form base (its own canvas, sorted by group and place like
// every other form, so a form opened later lies above the earlier ones), plus closing at once (no
// fade) through the form's UI component.
#include "match/MatchServices.h"
#include "shell/UiForm.h"

namespace Vorn::Main {

class MatchUiForm : public UiForm {
 public:
  // Closes the form now, when it is open.
  void CloseNow();
  // The match context of the framework root the form's UI component is on. Found once: the
  // search walks the hierarchy, and HUD forms ask for it every frame.
  const MatchServices& context() const {
    if (services_ == nullptr) services_ = MatchServices::FindOf(this);
    return services_ != nullptr ? *services_ : MatchServices::Of(this);
  }

 private:
  mutable const MatchServices* services_ = nullptr;  // of the form's root, once it is under one
};

}  // namespace Vorn::Main

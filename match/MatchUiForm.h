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
  // The match context of the framework root the form's UI component is on.
  const MatchServices& context() const { return MatchServices::Of(this); }
};

}  // namespace Vorn::Main

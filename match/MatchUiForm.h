#pragma once
// Base of the match forms: the framework's form base, plus closing at once (no fade) through the
// form's UI component.
#include "framework/UiFormBase.h"

namespace Vorn::Main {

class MatchUiForm : public Vorn::UiFormBase {
 public:
  // Closes the form now, when it is open.
  void CloseNow();
};

}  // namespace Vorn::Main

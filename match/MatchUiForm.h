#pragma once
// Base of the match forms: a form that closes itself at once (no fade) through its UI component.
#include "engine/app/UIFormLogic.h"

namespace Vorn::Main {

class MatchUiForm : public engine::UIFormLogic {
 public:
  // Closes the form now, when it is open.
  void CloseNow();
};

}  // namespace Vorn::Main

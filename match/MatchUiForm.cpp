/*
 * Closes a form immediately if it is available and managed.
 */
#include "match/MatchUiForm.h"

#include "engine/app/UIComponent.h"

namespace Vorn::Main {

void MatchUiForm::CloseNow() {
  if (Available() && uiManager() != nullptr) uiManager()->CloseUIForm(this);
}

}  // namespace Vorn::Main

/*
 * The initialisation hook ignores both its arguments and does nothing.
 */
#include "shell/VHFUiForm.h"

namespace Vorn::Main {

void VHFUiForm::OnHotfixInit(const std::string&, const std::any&) {}

}  // namespace Vorn::Main

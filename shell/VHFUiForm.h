#pragma once
// An empty shell over UiForm for forms that name a replaceable implementation; every slot is
// UiForm's.
#include <any>
#include <string>

#include "shell/UiForm.h"

namespace Vorn::Main {

class VHFUiForm : public UiForm {
 public:
  std::string m_HotfixUiFormName;

  void OnHotfixInit(const std::string& hotfixUiFormName, const std::any& userData);
  void* GetHotfixInstance() const { return nullptr; }
};

}  // namespace Vorn::Main

#pragma once
// The update invitation (form 1008), opened with the store address.
#include <string>

#include "shell/UiForm.h"

namespace Vorn::Main {

class GameUpdateView : public UiForm {
 public:
  std::string _url;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClickUpdate();
  void OnClickCancel() { Close(true); }
};

}  // namespace Vorn::Main

#pragma once
// The rating question (form 1012): rate, decline or close.
#include "shell/UiForm.h"

namespace Vorn::Main {

class GameReviewView : public UiForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnClickOk();
  void OnClickCancel();
  void OnClickClose();
};

}  // namespace Vorn::Main

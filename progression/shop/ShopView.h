#pragma once
// The shop (form 1010), opened from the home form: tabs over the gold section, the offer section
// and the package section, and a close button. The gold and offer sections fill themselves once;
// the package section is shown afresh at each opening.
#include "shell/UiForm.h"

namespace Vorn::Main {

class PackageContainer;

class ShopView : public UiForm {
 public:
  PackageContainer* _packageContainer = nullptr;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnCloseButtonClick();
};

}  // namespace Vorn::Main

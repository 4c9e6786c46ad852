/*
 * Passes the form's init, open and close on to the package section, after the base form for the
 * first two and before it for the last.
 */
#include "progression/shop/ShopView.h"

#include "engine/core/GameObject.h"
#include "progression/shop/PackageContainer.h"

namespace Vorn::Main {

void ShopView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  // The section starts hidden behind its tab, so inactive objects have to be searched too.
  _packageContainer = gameObject()->GetComponentInChildren<PackageContainer>(true);
  if (_packageContainer) _packageContainer->OnInit();
  AddButtonListener("CloseButton", [this] { OnCloseButtonClick(); });
}

void ShopView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  if (_packageContainer) _packageContainer->OnShow();
}

void ShopView::OnClose(bool isShutdown, const std::any& userData) {
  if (_packageContainer) _packageContainer->OnClose();
  UiForm::OnClose(isShutdown, userData);
}

void ShopView::OnCloseButtonClick() { Close(true); }

}  // namespace Vorn::Main

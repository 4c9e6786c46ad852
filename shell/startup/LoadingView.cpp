#include "shell/startup/LoadingView.h"

#include "engine/core/GameObject.h"
#include "framework/UILocalization.h"

namespace Vorn::Main {

void LoadingView::Awake() { loadingView = gameObject(); }

void LoadingView::OnDestroy() {
  if (loadingView == gameObject()) loadingView = nullptr;
}

void LoadingView::OpenView() {
  if (!loadingView) return;
  loadingView->SetActive(true);
  // Built before the dictionary loads, it shows the current language's text when it opens.
  for (UILocalization* label : loadingView->GetComponentsInChildren<UILocalization>(true)) label->SetText();
}

void LoadingView::CloseView() {
  if (loadingView) loadingView->SetActive(false);
}

}  // namespace Vorn::Main

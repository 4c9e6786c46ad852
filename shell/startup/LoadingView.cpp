#include "shell/startup/LoadingView.h"

#include "engine/core/GameObject.h"

namespace Vorn::Main {

void LoadingView::Awake() { loadingView = gameObject(); }

void LoadingView::OnDestroy() {
  if (loadingView == gameObject()) loadingView = nullptr;
}

void LoadingView::OpenView() {
  if (loadingView) loadingView->SetActive(true);
}

void LoadingView::CloseView() {
  if (loadingView) loadingView->SetActive(false);
}

}  // namespace Vorn::Main

/*
 * Shows or removes the wait overlay. OnShow first cancels a running time-out, so a repeated call
 * restarts the wait with the new callback.
 */
#include "shell/startup/LoadWaitForm.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Vorn::Main {

void LoadWaitForm::OnShow(bool show, const std::optional<std::string>& tip, float timeOut,
                          std::function<void()> complete) {
  if (waiting_) {
    StopCoroutine(mWaitRoutine);
    waiting_ = false;
  }
  if (!show) {
    mComplete = nullptr;
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // The largest signed 16-bit value, above the confirm dialog's 32000.
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingOrder(32767);
  mComplete = std::move(complete);
  if (tip && mLoadText) mLoadText->SetText(*tip);
  if (timeOut == -1.0f) return;
  waiting_ = true;
  mWaitRoutine = StartCoroutine(WaitRoutine(timeOut));
}

engine::Routine LoadWaitForm::WaitRoutine(float timeOut) {
  co_await engine::WaitForSeconds(timeOut);
  // Cleared before the callback, so an OnShow made from it does not stop this very routine.
  waiting_ = false;
  auto complete = std::move(mComplete);
  mComplete = nullptr;
  if (complete) complete();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Vorn::Main

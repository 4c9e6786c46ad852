#include "shell/UiForm.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

void UiForm::SetMainFont(const std::string& mainFont) {
  if (!mainFont.empty()) m_MainFont = mainFont;
}

void UiForm::OnInit(const std::any& userData) {
  UiFormBase::OnInit(userData);
  // The base's set-up steps, with the notch allowance applied in every case.
  const bool bangs = IsBangsHeight;
  IsBangsHeight = true;
  InitForm();
  IsBangsHeight = bangs;
}

void UiForm::OnOpen(const std::any& userData) {
  UiFormBase::OnOpen(userData);
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, p.y, 0});
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
  IsLeave = false;
}

void UiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  const int current = Depth();
  UiFormBase::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  const int delta = OriginalDepth + uiGroupDepth * GroupDepthFactor + depthInUIGroup * DepthFactor - current;
  // Canvases that inherit their parent's order follow it; only those that sort on their own move.
  for (engine::Canvas* canvas : gameObject()->GetComponentsInChildren<engine::Canvas>(true))
    if (canvas->IsSortingRoot()) canvas->SetSortingOrder(canvas->sortingOrder() + delta);
  // Sprites and particle systems inside the form keep their place above its canvas.
  for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
    renderer->sortingOrder += delta;
}

void UiForm::Close(bool ignoreFade) {
  IsLeave = true;
  StopAllCoroutines();
  if (ignoreFade)
    CloseNow();
  else
    WaitClose(1, nullptr);
}

void UiForm::WaitClose(float waitTime, std::function<void()> action) {
  StopAllCoroutines();
  if (waitTime <= 0) {
    if (action) action();
    CloseNow();
    return;
  }
  StartCoroutine(CloseWait(waitTime, std::move(action)));
}

engine::Routine UiForm::CloseWait(float waitTime, std::function<void()> action) {
  co_await engine::WaitForSeconds(waitTime);
  if (action) action();
  CloseNow();
}

engine::Routine UiForm::OpenWait(float waitTime, std::function<void()> action) {
  co_await engine::WaitForSeconds(waitTime);
  if (action) action();
}

void UiForm::CloseNow() { UIExtension::CloseUIForm(uiManager(), this); }

}  // namespace Vorn::Main

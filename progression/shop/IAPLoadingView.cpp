/*
 * Spins the loading image while the form is open and closes the form once TimeOut has passed.
 * OnOpen starts both the endless tween and the timer, and OnClose has to stop both.
 */
#include "progression/shop/IAPLoadingView.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Vorn::Main {

void IAPLoadingView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  if (!_loadingImg) _loadingImg = transform()->Find("Panel/Loading");
  AddButtonListener("Panel/ReturnButton", [this] { OnReturnBtnClick(); });
}

void IAPLoadingView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  if (_loadingImg) {
    const engine::Vector3 turned = transform()->localEulerAngles() + engine::Vector3(0, 0, -360);
    _rotateTween = engine::Tweens::LocalRotate(_loadingImg, turned, 1, engine::Tweens::RotateMode::FastBeyond360);
    // Linear easing keeps the speed even from one loop to the next; -1 repeats until OnClose kills
    // the tween.
    _rotateTween->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Restart);
  }
  Invoke("OnReturnBtnClick", TimeOut, [this] { OnReturnBtnClick(); });
}

void IAPLoadingView::OnClose(bool isShutdown, const std::any& userData) {
  // A timer left running could close a later opening of the form too early.
  CancelInvoke("OnReturnBtnClick");
  UiForm::OnClose(isShutdown, userData);
  if (_rotateTween) {
    auto spin = std::move(_rotateTween);
    spin->Kill(false);
  }
}

void IAPLoadingView::OnReturnBtnClick() { Close(true); }

}  // namespace Vorn::Main

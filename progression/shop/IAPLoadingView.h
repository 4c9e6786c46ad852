#pragma once
// The purchase wait form (1009): a spinner while the store answers; it closes itself after 5 s,
// by its return button, or when the cell that opened it hears the answer.
#include "engine/tween/Tween.h"
#include "shell/UiForm.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class IAPLoadingView : public UiForm {
 public:
  static constexpr float TimeOut = 5;

  engine::Transform* _loadingImg = nullptr;  // template child "Panel/Loading"
  engine::TweenPtr _rotateTween;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnReturnBtnClick();
};

}  // namespace Vorn::Main

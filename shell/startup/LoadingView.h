#pragma once
// The loading view that hides the game scene while a match is entered or left. It lies below the
// form groups, so it never covers the menus.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class LoadingView : public engine::Behaviour {
 public:
  static inline engine::GameObject* loadingView = nullptr;

  // Registers its object as the loading view.
  void Awake() override;
  void OnDestroy() override;

  // Activate or deactivate the registered object; nothing when none is registered.
  static void OpenView();
  static void CloseView();
};

}  // namespace Vorn::Main

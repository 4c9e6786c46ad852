#pragma once
// The car's exhaust (shown while it drives) and its trails (shown while it races).
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class RacingCarEffectsController : public engine::Behaviour {
 public:
  void ShowCarExhaust();
  void HideCarExhaust();
  void ShowCarTrail();
  void HideCarTrail();

  engine::GameObject* _carExhaust = nullptr;
  std::vector<engine::GameObject*> _trails;
  bool isShowExhaust = false;
};

}  // namespace Vorn::Main

#pragma once
// A tab of the shop form: the toggle on its object shows its chosen objects while on and its
// unchosen objects while off. Which section a tab reveals is one of its chosen objects.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace Vorn::Main {

class ShopTab : public engine::Behaviour {
 public:
  int index = 0;
  engine::Text* txtTabName = nullptr;
  std::vector<engine::GameObject*> checkObjects;
  std::vector<engine::GameObject*> uncheckObjects;
  engine::Toggle* tg = nullptr;

  void Awake() override;
  void OnValueChanged(bool chosen);
};

}  // namespace Vorn::Main

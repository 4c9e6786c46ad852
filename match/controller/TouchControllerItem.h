#pragma once
// One tap button of the touch controller form: a press reaches the current game manager as a
// touch of its player; a fire effect can show on it.
#include "engine/core/Behaviour.h"
#include "match/ControllerPositionData.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class TouchControllerItem : public engine::Behaviour {
 public:
  int playerIndex = 0;
  engine::GameObject* uiFireEffect = nullptr;

  void Awake() override;
  engine::RectTransform* _selfRectTransform() const { return self_; }
  void Set_selfRectTransform(engine::RectTransform* r) { self_ = r; }

  void SetPosition(const ControllerPositionData& positionData);
  void OnItemCilck();
  void PlayUIFireEffect(bool active);
  void ResetItem() { PlayUIFireEffect(false); }

 private:
  engine::RectTransform* self_ = nullptr;
};

}  // namespace Vorn::Main

#pragma once
// The pause button of the controller forms: a click plays the click sound and opens the pause form.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class PauseButton : public engine::Behaviour {
 public:
  void Awake() override;
  void OnPauseButtonClick();

  // A pause button on a game's own HUD (games without a controller form): the pause picture on a
  // button at `anchor` + `position` of `parent`, canvas units.
  static engine::Button* Add(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size = {100, 100});
};

}  // namespace Vorn::Main

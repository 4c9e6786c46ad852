#pragma once
// The shown manager template of Coloring: the joystick form opens after the match is initialised,
// in the Round layout, with the pause button at the bottom.
#include "games/floor/Coloring/ColoringManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class ColoringManagerEntity : public GameManagerEntity<ColoringManager> {
 public:
  ColoringManagerEntity() { binding.layout = ControllerUIType::Round; }
};

}  // namespace Vorn::Main

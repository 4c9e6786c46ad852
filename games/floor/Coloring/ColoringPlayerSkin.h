#pragma once
// A painter's look: the body and the brush hand, each with one sprite per seat (index 1 to 4 is
// the seat; index 0 is the look of a painter without a seat).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorn::Main {

class ColoringPlayerSkin : public engine::Behaviour {
 public:
  engine::SpriteRenderer* _bodyRenderer = nullptr;
  engine::SpriteRenderer* _handRenderer = nullptr;
  std::vector<std::string> _bodySprites;
  std::vector<std::string> _handSprites;

  // The two renderers take the sprites at `playerIndex`; a seat beyond the arrays keeps its look.
  void SetSkin(int playerIndex);
  int skinIndex() const { return _skinIndex; }

 private:
  int _skinIndex = -1;
};

}  // namespace Vorn::Main

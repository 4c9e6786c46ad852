#pragma once
// A paddle's look: one sprite per seat, index 1 to 4 the seat (index 0 the look of a paddle
// without a seat).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorn::Main {

class TableSoccerPlayerSkin : public engine::Behaviour {
 public:
  engine::SpriteRenderer* _skinRenderer = nullptr;
  std::vector<std::string> _skinSprites;

  // The renderer shows _skinSprites[playerIndex]; a seat beyond the array keeps its look.
  void SetSkin(int playerIndex);
  int skinIndex() const { return _skinIndex; }

 private:
  int _skinIndex = -1;
};

}  // namespace Vorn::Main

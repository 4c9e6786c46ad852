#pragma once
// The money label that flies on the board form: the amount without its sign, green for money on
// its way, red for a loss shown at the seat's own panel.
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace Vorn::Main {

class RealtyScoreFlyItem : public engine::Behaviour {
 public:
  void SetScore(int score, bool isFloatScore);

  engine::Text* _score = nullptr;
};

}  // namespace Vorn::Main

#pragma once
// A seat's badge on the score form: its pocketed balls, on a panel in the seat's colour.
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace Vorn::Main {

class PoolViewScoreItem : public engine::Behaviour {
 public:
  void SetScore(int score);
  int Shown() const { return _shown; }

  engine::Text* _scoreText = nullptr;

 private:
  int _shown = 0;
};

}  // namespace Vorn::Main

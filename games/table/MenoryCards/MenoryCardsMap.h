#pragma once
// The table under the cards (the manager's child "MenoryCardsMap"): its background, which takes the
// colour of the seat in turn, and the 30 card places of its template.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class MenoryCardsMap : public engine::Behaviour {
 public:
  void SetBgColor(int playerIndex);
  const std::vector<engine::Transform*>& GetCreatePoints() const { return _cardsPoints; }

  engine::SpriteRenderer* _bgColor = nullptr;
  std::vector<engine::Transform*> _cardsPoints;
  std::array<engine::Color, 4> colors{{
      engine::Color(217 / 255.0f, 107 / 255.0f, 88 / 255.0f, 1),
      engine::Color(63 / 255.0f, 165 / 255.0f, 183 / 255.0f, 1),
      engine::Color(217 / 255.0f, 159 / 255.0f, 64 / 255.0f, 1),
      engine::Color(119 / 255.0f, 179 / 255.0f, 76 / 255.0f, 1),
  }};
};

}  // namespace Vorn::Main

#pragma once
// The hole grid of the match: built at initialisation from the difficulty's grid (columns along
// +x, rows along -z, listed row by row) by copying the hole template under the holes' parent.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GamingData;
class WhackAMoleMapHole;

class WhackAMoleMap : public engine::Behaviour {
 public:
  // The grid row of a match difficulty: Easy 0, Medium 1, Hard 2, Extra 3; any other value (a
  // stored setting of 0, say) is taken as Hard, logged.
  static int GridIndex(int difficulty);

  void Init(const GamingData& gamingData);
  // Destroys every hole and empties the list.
  void ResetItem();

  engine::Transform* _holeParent = nullptr;
  engine::GameObject* _holePre = nullptr;
  // One entry per difficulty (Easy, Medium, Hard, Extra).
  std::vector<engine::Vector3> _startPos;
  std::vector<float> offestx;
  std::vector<float> offesty;
  std::vector<engine::Vector2> _holeNum;  // x columns, y rows
  int gameAIIndex = 0;
  std::vector<WhackAMoleMapHole*> whackAMoleMapHoles;
};

}  // namespace Vorn::Main

#pragma once
// A seat's distance cue: while the seat's view is 7 units or more from the opponent's seat, a
// picture of the opponent and how far away it is ("12.3m").
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class ArcheryMasterCueItem : public engine::Behaviour {
 public:
  static constexpr float shownFrom = 7;

  void Init(int playerindex);
  void SetDis(float dis);
  // The cue's text for a distance: one decimal and "m".
  static std::string Format(float dis);

  engine::Image* _playerImage = nullptr;
  engine::Text* _disText = nullptr;
  engine::GameObject* content = nullptr;  // shown only while the distance is 7 or more
};

}  // namespace Vorn::Main

#pragma once
// The table of a TableSoccer match: a square standing on a corner, with a goal behind each side
// (TableSoccerGoal, the side's seat), a post on each corner (TableSoccerPillarZone) and, in front
// of each goal, the rail its seat's paddle slides on ("Goalkeeper/Player1" to "4", local x along
// the rail). Each time it is shown it hands itself to the manager, which shows the paddles.
#include <any>
#include <array>

#include "framework/Entity.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class TableSoccerMapEntity : public Vorn::Entity {
 public:
  static constexpr const char* railPathFormat = "Goalkeeper/Player{0}";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;

  // The rail anchor of seat 1 to 4; nullptr for another seat.
  engine::Transform* Rail(int playerIndex) const;

 private:
  std::array<engine::Transform*, 4> _rails{};
};

}  // namespace Vorn::Main

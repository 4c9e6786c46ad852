#pragma once
// Turns a dialog to face the far side of the table (seats 2 and 4) or back: every child of the
// form's root is turned 180 degrees about the screen's centre. The root itself keeps its place,
// as the form system lays it out over the screen, and the buttons stay its direct children.
namespace engine {
class Transform;
}

namespace Vorn::Main {

class RealtyFacing {
 public:
  static void Face(engine::Transform* root, bool acrossTable);
  static bool IsAcross(const engine::Transform* child);
};

}  // namespace Vorn::Main

#pragma once
// The battlefield, stretched to the seat points of each match: the sky, the ground (a filled shape
// along an outline whose points 0 to 5 move with the seats, drawn as a mesh and touched as a
// trigger polygon named "Ground"), the walls at the ground's two ends and a marker beside each
// seat.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class LineRenderer;
class MeshFilter;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class ArcheryMasterMap : public engine::Behaviour {
 public:
  // How far above a seat point the ground's outline passes, in the ground object's frame.
  static constexpr float seatLift = 6.3f;

  void Init(const std::vector<engine::Vector3>& playerPoint);
  void SetGround(const std::vector<engine::Vector3>& playerPoint);

  const std::vector<engine::Vector2>& groundPoints() const { return _groundPoints; }

  // Set by the manager template.
  engine::SpriteRenderer* _skyImg = nullptr;  // on a child of the sky's position, its left end
  engine::GameObject* _ground = nullptr;
  std::vector<engine::Vector2> _groundPoints;  // the outline, in the ground object's frame
  std::array<engine::GameObject*, 2> _tags{};
  std::array<engine::GameObject*, 2> _walls{};  // at the outline's left and right ends
  float _lengthiness = 20;

 private:
  void RebuildGround();
};

}  // namespace Vorn::Main

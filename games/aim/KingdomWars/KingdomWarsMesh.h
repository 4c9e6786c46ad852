#pragma once
// Turns a polygon (its corners in order, in the object's local x-y plane) into a closed prism of
// `height` along the local z axis, for the object's mesh filter and, when it has one, its mesh
// collider, so the shape is drawn and ray casts hit it. For n corners: vertices 0..n-1 are the
// corners, n..2n-1 the corners raised by `height`; triangles: the bottom fan (0, j-1, j), two per
// side (k, n+k, a) and (a, n+k, n+a) with a = (k+1) mod n, the top fan (n, n+j, n+j-1).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Mesh;
}

namespace Vorn::Main {

class KingdomWarsMesh : public engine::Behaviour {
 public:
  void Start() override { CreateMesh(); }
  // Builds (or refills) the mesh; fewer than three corners log an error and build nothing.
  void CreateMesh();
  void UpdateMeshCollider();

  // The triangle list of an n-cornered prism (12n - 12 entries); empty below three corners.
  static std::vector<int> PrismTriangles(int n);

  std::vector<engine::Vector3> baseVertices;
  float height = 1;
  std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace Vorn::Main

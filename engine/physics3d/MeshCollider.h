#pragma once
// A triangle mesh in the object's local space (`center` is not used). It is static geometry: on
// an object with a dynamic body it is left out of the simulation (kinematic bodies may carry
// one, and static objects and kinematic bodies ignore each other). Ray hits on
// it report the triangle and, when the mesh has one texture coordinate per vertex, the
// interpolated texture coordinate.
#include <memory>
#include <vector>

#include "engine/physics3d/Collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  struct Geometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vector2> uv;     // empty or one per vertex
  };

  COMPONENT_CLONEABLE(MeshCollider)
  Kind kind() const override { return Kind::Mesh; }

  // Replaces the mesh. Triangles naming a vertex out of range and a trailing partial triangle
  // are dropped (with a logged error) so the world never reads past the vertex list.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uv = {});
  void ClearMesh();
  // Shared, so copies of the collider made by Instantiate use the same mesh.
  const std::shared_ptr<const Geometry>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const Geometry> mesh);

 private:
  std::shared_ptr<const Geometry> mesh_;
};

}  // namespace engine

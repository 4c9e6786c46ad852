#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  COMPONENT_CLONEABLE(MeshFilter)
  MeshFilter() = default;
  MeshFilter(const MeshFilter&) = default;

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  // The mesh, made empty on first use when there is none.
  std::shared_ptr<Mesh> mesh() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    return mesh_;
  }
  void SetMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine

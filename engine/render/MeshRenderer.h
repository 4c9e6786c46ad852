#pragma once
// Draws the mesh of the MeshFilter on the same object: its triangles in vertex colours (white
// when the mesh has none) under the material's looks, textured by the material's main texture.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  COMPONENT_CLONEABLE(MeshRenderer)
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;

  Bounds bounds() const override;
  void Emit(const CameraView& view, std::vector<SceneDrawItem>& out) override;
};

}  // namespace engine

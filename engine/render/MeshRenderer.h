#pragma once
// Draws the mesh of the MeshFilter on the same object: its triangles in vertex colours (white
// when the mesh has none) under the material's looks, textured by the material's main texture.
// On a skeletal figure (a SkeletonAnimator, no mesh) it draws the figure's stand-in: a unit
// square in the object's x-y plane in the colour of the skin's name, with its label.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  COMPONENT_CLONEABLE(MeshRenderer)
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;

  Bounds bounds() const override;
  void Emit(const CameraView& view, SceneDrawItems& out) override;

 private:
  void EmitFigure(const CameraView& view, const std::string& name, SceneDrawItems& out);
};

}  // namespace engine

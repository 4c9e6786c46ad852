#pragma once
// A text label in the world, facing the camera. A line is characterSize x fontSize / 10 world
// units high (times the object's scale); the anchor says which point of the text block sits on
// the object's position, and lines line up on the same side (left, centre or right).
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  COMPONENT_CLONEABLE(TextMesh)
  TextMesh() = default;
  TextMesh(const TextMesh&) = default;

  std::string text;
  int fontSize = 13;
  float characterSize = 1;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color color = Color::White();

  float lineHeightWorld() const;
  void Emit(const CameraView& view, SceneDrawItems& out) override;
};

}  // namespace engine

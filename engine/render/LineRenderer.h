#pragma once
// Draws a polyline through its positions (world space, or the object's local space when
// useWorldSpace is false) as a band whose width and colour run from start to end.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  COMPONENT_CLONEABLE(LineRenderer)
  LineRenderer() = default;
  LineRenderer(const LineRenderer&) = default;

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1.0f;
  Color startColor = Color::White(), endColor = Color::White();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the existing points and adds points at the origin.
  void SetPositionCount(int n) { positions_.resize(n > 0 ? static_cast<size_t>(n) : 0, Vector3(0)); }
  void SetPosition(int index, const Vector3& p);  // ignored outside [0, positionCount)
  Vector3 GetPosition(int index) const;           // origin outside the range
  void SetPositions(const std::vector<Vector3>& ps) { positions_ = ps; }
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(const Color& start, const Color& end) {
    startColor = start;
    endColor = end;
  }

  Bounds bounds() const override;
  void Emit(const CameraView& view, SceneDrawItems& out) override;

 private:
  Vector3 WorldPoint(size_t i) const;
  std::vector<Vector3> positions_;
};

}  // namespace engine

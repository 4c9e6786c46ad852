#pragma once
// The mesh a UI graphic builds in its local space: vertices and index triples. Mesh modifiers
// rewrite it between the graphic's own population and the drawing.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

struct UIVertex {
  Vector3 position{0, 0, 0};
  Color color = Color::White();
  Vector4 uv0{0, 0, 0, 0};
  Vector4 uv1{0, 0, 0, 0};
  Vector4 uv2{0, 0, 0, 0};
  Vector4 uv3{0, 0, 0, 0};
  bool operator==(const UIVertex& o) const = default;
};

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddVert(const Vector3& position, const Color& color, const Vector2& uv0);
  void AddTriangle(int a, int b, int c);
  // Four vertices in order and the two triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const UIVertex quad[4]);
  void PopulateUIVertex(UIVertex& v, int index) const { v = vertices_.at(index); }
  void SetUIVertex(const UIVertex& v, int index) { vertices_.at(index) = v; }

  // The mesh as a list of triangles, three vertices each.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  // Replaces the mesh with a triangle list (three vertices per triangle).
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine

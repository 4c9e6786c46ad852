#pragma once
// A mesh built at run time: vertices, triangles (index triples), per-vertex colours, texture
// coordinates and normals. Colours, uv and normals are optional (empty, or one per vertex).
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<Vector3> normals;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  void Clear() {
    vertices.clear();
    triangles.clear();
    colors.clear();
    uv.clear();
    normals.clear();
  }
  void SetVertices(std::vector<Vector3> v) { vertices = std::move(v); }
  void SetTriangles(std::vector<int> t) { triangles = std::move(t); }
  void SetColors(std::vector<Color> c) { colors = std::move(c); }
  void SetUVs(std::vector<Vector2> u) { uv = std::move(u); }
  // Triangles whose indices are all inside the vertex list (others are skipped when drawing).
  bool TriangleValid(size_t first) const;
  // Per-vertex normals: the normalised sum of the face normals of the triangles using the vertex.
  void RecalculateNormals();
  void RecalculateBounds() {}
  // Local-space bounds of the vertices (zero size at the origin for an empty mesh).
  Bounds bounds() const;
};

}  // namespace engine

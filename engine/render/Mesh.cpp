/*
 * Checks triangle indices and derives normals and bounds from the mesh's current arrays, with
 * nothing cached between calls.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

namespace engine {

bool Mesh::TriangleValid(size_t first) const {
  if (first + 2 >= triangles.size()) return false;
  for (size_t k = 0; k < 3; ++k) {
    int i = triangles[first + k];
    if (i < 0 || i >= vertexCount()) return false;
  }
  return true;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3(0));
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    if (!TriangleValid(t)) continue;
    const Vector3& a = vertices[triangles[t]];
    const Vector3& b = vertices[triangles[t + 1]];
    const Vector3& c = vertices[triangles[t + 2]];
    // The cross product is left unnormalised: its length is twice the triangle's area, so larger
    // triangles weigh more in the sum.
    Vector3 n = glm::cross(b - a, c - a);
    for (size_t k = 0; k < 3; ++k) normals[triangles[t + k]] += n;
  }
  for (auto& n : normals) {
    float l = glm::length(n);
    // A vertex that no valid triangle uses, or whose normals cancel out, keeps a zero normal
    // instead of dividing by zero.
    n = l > 1e-12f ? n / l : Vector3(0, 0, 0);
  }
}

Bounds Mesh::bounds() const {
  Bounds b;
  if (vertices.empty()) return b;
  Vector3 lo = vertices[0], hi = vertices[0];
  for (auto& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  b.SetMinMax(lo, hi);
  return b;
}

}  // namespace engine

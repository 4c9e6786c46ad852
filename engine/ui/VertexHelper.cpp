/*
 * Collects vertices and triangle indices, and converts between that indexed form and a flat
 * triangle list.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
  UIVertex v;
  v.position = position;
  v.color = color;
  v.uv0 = {uv0.x, uv0.y, 0, 0};
  vertices_.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  indices_.push_back(static_cast<uint32_t>(a));
  indices_.push_back(static_cast<uint32_t>(b));
  indices_.push_back(static_cast<uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
  // Taken before the vertices are added, since the indices are relative to it: with 4 vertices
  // present, the quad gets 4, 5, 6 and 6, 7, 4.
  int start = currentVertCount();
  for (int i = 0; i < 4; ++i) vertices_.push_back(quad[i]);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  // Shared vertices are repeated, so a quad yields six entries; an index beyond the vertices is
  // skipped.
  for (uint32_t i : indices_)
    if (i < vertices_.size()) stream.push_back(vertices_[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  // Drops an incomplete last triangle: 8 vertices give 6.
  size_t whole = stream.size() - stream.size() % 3;
  for (size_t i = 0; i < whole; ++i) {
    indices_.push_back(static_cast<uint32_t>(vertices_.size()));
    vertices_.push_back(stream[i]);
  }
}

}  // namespace engine

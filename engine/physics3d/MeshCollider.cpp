/*
 * Checks a triangle mesh before storing it as shared geometry. SetMesh builds a new Geometry
 * instead of editing the old one, which copies of the collider may still hold. Every path ends in
 * SetSharedMesh, which swaps the pointer and marks the shape changed.
 */
#include "engine/physics3d/MeshCollider.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uv) {
  for (const Vector3& v : vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
      Log::Error("MeshCollider: a vertex is not a finite number; mesh ignored");
      // The previous mesh goes too, so a rejected mesh leaves the collider empty.
      SetSharedMesh(nullptr);
      return;
    }
  }
  auto g = std::make_shared<Geometry>();
  const int n = static_cast<int>(vertices.size());
  // Counts indices, not triangles: 7 indices start at 1, and one bad triangle makes it 4.
  size_t dropped = triangles.size() % 3;
  g->triangles.reserve(triangles.size() - dropped);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
      dropped += 3;
      continue;
    }
    g->triangles.insert(g->triangles.end(), {a, b, c});
  }
  if (dropped > 0) Log::Error("MeshCollider: dropped " + std::to_string(dropped) + " invalid triangle indices");
  if (!uv.empty() && uv.size() != vertices.size()) {
    Log::Error("MeshCollider: texture coordinates do not match the vertices; ignored");
    uv.clear();
  }
  g->vertices = std::move(vertices);
  g->uv = std::move(uv);
  SetSharedMesh(std::move(g));
}

void MeshCollider::ClearMesh() { SetSharedMesh(nullptr); }

void MeshCollider::SetSharedMesh(std::shared_ptr<const Geometry> mesh) {
  mesh_ = std::move(mesh);
  MarkShapeChanged();
}

}  // namespace engine

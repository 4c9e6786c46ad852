/*
 * Builds a prism from a polygon by stacking a raised copy of its corners on the originals and
 * joining both with a fixed triangle pattern. CreateMesh fills the mesh and then passes the same
 * vertices and triangles to the collider.
 */
#include "games/aim/KingdomWars/KingdomWarsMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Vorn::Main {

std::vector<int> KingdomWarsMesh::PrismTriangles(int n) {
  std::vector<int> t;
  if (n < 3) return t;
  t.reserve(static_cast<size_t>(12 * n - 12));
  for (int j = 2; j < n; ++j) t.insert(t.end(), {0, j - 1, j});
  for (int k = 0; k < n; ++k) {
    // The last side joins back to the first corner: for n = 4 and k = 3, a is 0.
    const int a = (k + 1) % n;
    t.insert(t.end(), {k, n + k, a, a, n + k, n + a});
  }
  // The last two indices are swapped compared with the bottom fan, so the two caps face opposite
  // ways.
  for (int j = 2; j < n; ++j) t.insert(t.end(), {n, n + j, n + j - 1});
  return t;
}

void KingdomWarsMesh::CreateMesh() {
  const int n = static_cast<int>(baseVertices.size());
  if (n < 3) {
    engine::Log::Error("Need at least 3 vertices to create a mesh.");
    return;
  }
  if (mesh == nullptr) {
    mesh = std::make_shared<engine::Mesh>();
    mesh->name = gameObject()->name();
    if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
  } else {
    // The same mesh object is refilled, so the filter needs no new assignment.
    mesh->Clear();
  }
  std::vector<engine::Vector3> vertices = baseVertices;
  for (const engine::Vector3& corner : baseVertices) vertices.push_back(corner + engine::Vector3(0, 0, height));
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(PrismTriangles(n));
  mesh->RecalculateNormals();
  UpdateMeshCollider();
}

void KingdomWarsMesh::UpdateMeshCollider() {
  if (mesh == nullptr) return;
  if (auto* collider = gameObject()->GetComponent<engine::MeshCollider>())
    collider->SetMesh(mesh->vertices, mesh->triangles);
}

}  // namespace Vorn::Main

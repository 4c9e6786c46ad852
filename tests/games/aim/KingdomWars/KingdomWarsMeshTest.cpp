// The prism mesh: vertex and index layout for three and four corners, and too few corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "games/aim/KingdomWars/KingdomWarsMesh.h"

namespace Vorn::Main {
namespace {

// One filter carries the test through a triangle and then a square, so the second CreateMesh call
// also shows that an existing mesh is refilled. A second object with two corners covers the
// refusal.
TEST(KingdomWarsMeshTest, PrismsOfThreeAndFourCornersAndTooFewCorners) {
  engine::Engine eng;
  engine::GameObject* object = engine::GameObject::Create("Prism");
  auto* filter = object->AddComponent<engine::MeshFilter>();
  auto* collider = object->AddComponent<engine::MeshCollider>();
  auto* prism = object->AddComponent<KingdomWarsMesh>();
  prism->height = 0.5f;
  prism->baseVertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  prism->CreateMesh();
  ASSERT_NE(filter->sharedMesh(), nullptr);
  const engine::Mesh& mesh = *filter->sharedMesh();
  ASSERT_EQ(mesh.vertices.size(), 6u);
  // The base corners come first and their raised copies follow in the same order, so with three
  // corners vertex 4 is corner 1 lifted by the height.
  EXPECT_FLOAT_EQ(mesh.vertices[4].z, 0.5f);
  // One base triangle, three side quads of two triangles each and one top triangle give 3 + 18 + 3
  // = 24 indices. The top runs 3, 5, 4, the opposite winding to the base, so the two caps face
  // away from each other.
  ASSERT_EQ(mesh.triangles.size(), 24u);
  EXPECT_EQ(std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(std::vector<int>(mesh.triangles.begin() + 3, mesh.triangles.begin() + 9),
            (std::vector<int>{0, 3, 1, 1, 3, 4}));
  EXPECT_EQ(std::vector<int>(mesh.triangles.end() - 3, mesh.triangles.end()), (std::vector<int>{3, 5, 4}));
  ASSERT_NE(collider->sharedMesh(), nullptr);
  EXPECT_EQ(collider->sharedMesh()->triangles.size(), 24u);

  // A square refills the same mesh: 8 vertices, 36 indices, the last side quad closing on corner 0.
  prism->baseVertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  prism->CreateMesh();
  // The reference taken before the refill is read again below, which holds only while the filter
  // keeps the same Mesh object.
  EXPECT_EQ(filter->sharedMesh().get(), &mesh);
  EXPECT_EQ(mesh.vertices.size(), 8u);
  ASSERT_EQ(mesh.triangles.size(), 36u);
  // Two base triangles fill indices 0 to 5 and three side quads 6 to 23, so the fourth quad starts
  // at 24.
  EXPECT_EQ(std::vector<int>(mesh.triangles.begin() + 24, mesh.triangles.begin() + 30),
            (std::vector<int>{3, 7, 0, 0, 7, 4}));

  std::vector<std::string> errors;
  int id = engine::Log::Subscribe([&errors](engine::LogLevel level, const std::string& message, const std::string&) {
    if (level == engine::LogLevel::Error) errors.push_back(message);
  });
  engine::GameObject* flat = engine::GameObject::Create("Flat");
  auto* flatFilter = flat->AddComponent<engine::MeshFilter>();
  auto* two = flat->AddComponent<KingdomWarsMesh>();
  two->baseVertices = {{0, 0, 0}, {1, 0, 0}};
  two->CreateMesh();
  // The callback holds a reference to the local list, so it has to be removed before the test
  // returns.
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(errors, std::vector<std::string>{"Need at least 3 vertices to create a mesh."});
  EXPECT_EQ(two->mesh, nullptr);
  EXPECT_EQ(flatFilter->sharedMesh(), nullptr);
}

}  // namespace
}  // namespace Vorn::Main

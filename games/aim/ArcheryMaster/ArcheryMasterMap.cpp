/*
 * Fits the battlefield to the two seat points of a match. Init sizes the sky, has SetGround move
 * the outline, then puts the markers beside the seats. SetGround must write the outline before
 * RebuildGround runs, because the collider, the filled mesh, the grass line and the walls are all
 * derived from that one list. Scene pieces that are not set are skipped.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterMap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"

namespace Vorn::Main {

namespace {

const engine::Color kSoilTop{0.52f, 0.36f, 0.2f, 1};
const engine::Color kSoilDeep{0.33f, 0.22f, 0.13f, 1};

}  // namespace

// Sizes and positions are computed afresh from the points instead of being added to the old ones,
// so it can run again for new seats. With fewer than two points it changes nothing.
void ArcheryMasterMap::Init(const std::vector<engine::Vector3>& playerPoint) {
  if (playerPoint.size() < 2) return;
  const engine::Vector3 p1 = playerPoint[0], p2 = playerPoint[1];
  if (_skyImg != nullptr) {
    // With the second seat at x 70 and the default _lengthiness of 20 the sky is 135 wide and its
    // centre goes to 67.5, which keeps its left end on the parent.
    const float width = p2.x + _lengthiness + 45;
    _skyImg->SetSize({width, 1});
    // The picture hangs to the right of the sky's position.
    engine::Vector3 local = _skyImg->transform()->localPosition();
    _skyImg->transform()->SetLocalPosition({width / 2, local.y, local.z});
  }
  SetGround(playerPoint);
  if (_tags[0] != nullptr) _tags[0]->transform()->SetPosition({p1.x - 3, p1.y + 1, 0});
  if (_tags[1] != nullptr) _tags[1]->transform()->SetPosition({p2.x + 3, p2.y + 1, 0});
}

void ArcheryMasterMap::SetGround(const std::vector<engine::Vector3>& playerPoint) {
  // Indexes 0 to 5 are written below, so a shorter outline is left alone.
  if (playerPoint.size() < 2 || _groundPoints.size() < 6) return;
  const engine::Vector3 p1 = playerPoint[0], p2 = playerPoint[1];
  // The ground starts at the same x as the sky. Without a sky or its parent, point 0 keeps its x
  // and point 1 is lined up with it.
  const float skyX = _skyImg != nullptr && _skyImg->transform()->parent() != nullptr
                         ? _skyImg->transform()->parent()->position().x
                         : _groundPoints[0].x;
  _groundPoints[0].x = skyX;
  _groundPoints[1].x = skyX;
  // A seat at height 0 puts its outline point at 6.3. The end points keep their own heights and
  // move in x alone.
  _groundPoints[2] = {p1.x, p1.y + seatLift};
  _groundPoints[3] = {p2.x, p2.y + seatLift};
  _groundPoints[4].x = p2.x + 35;
  _groundPoints[5].x = p2.x + 35;
  RebuildGround();
}

void ArcheryMasterMap::RebuildGround() {
  if (_ground == nullptr) return;
  const engine::Vector3 origin = _ground->transform()->position();
  if (auto* collider = _ground->GetComponent<engine::PolygonCollider2D>()) collider->SetPoints(_groundPoints);

  // The filled outline: its convex pieces as triangle fans, shaded darker with depth.
  if (auto* filter = _ground->GetComponent<engine::MeshFilter>()) {
    float top = _groundPoints[0].y, bottom = _groundPoints[0].y;
    for (const engine::Vector2& p : _groundPoints) {
      top = std::max(top, p.y);
      bottom = std::min(bottom, p.y);
    }
    std::shared_ptr<engine::Mesh> mesh = filter->mesh();
    mesh->Clear();
    // A triangle fan fills a convex shape correctly but not a hollow one, and the outline may dip
    // between the seats, hence the split.
    for (const std::vector<engine::Vector2>& piece : engine::PolygonCollider2D::ConvexPieces(_groundPoints, 8)) {
      // The pieces share one vertex list, so the indexes of each fan start at this offset. Four
      // points added at offset 5 give the triangles 5, 6, 7 and 5, 7, 8.
      const int first = mesh->vertexCount();
      for (const engine::Vector2& p : piece) {
        mesh->vertices.emplace_back(p.x, p.y, 0);
        // 0 at the highest point and 1 at the lowest; a completely flat outline takes 0 instead of
        // dividing by zero.
        const float depth = top > bottom ? (top - p.y) / (top - bottom) : 0;
        mesh->colors.push_back(engine::Color::Lerp(kSoilTop, kSoilDeep, depth));
      }
      for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) {
        mesh->triangles.insert(mesh->triangles.end(), {first, first + k, first + k + 1});
      }
    }
  }
  // The grass along the surface, from the left end over both seats to the right end.
  if (auto* grass = _ground->GetComponentInChildren<engine::LineRenderer>()) {
    std::vector<engine::Vector3> line;
    for (size_t i = 1; i <= 4; ++i) line.emplace_back(_groundPoints[i].x, _groundPoints[i].y, 0);
    // The outline is in the ground object's frame, so the line has to be read as local positions.
    grass->useWorldSpace = false;
    grass->SetPositions(line);
  }
  // The walls stand on the outline's ends.
  for (size_t side = 0; side < 2; ++side) {
    if (_walls[side] == nullptr) continue;
    // Walls are placed in world space, so the ground's position is added to the outline point.
    const engine::Vector2 end = _groundPoints[side == 0 ? 1 : 4];
    _walls[side]->transform()->SetPosition({origin.x + end.x, origin.y + end.y, 0});
  }
}

}  // namespace Vorn::Main

/*
 * Turns a list of points into screen-space quads, one for each visible segment. WorldPoint brings
 * each point into world space, and both bounds and Emit read the points through it. Emit projects
 * them, widens each segment by a normal taken on the screen, so the band faces the camera, and
 * puts the quads into a single draw item with one averaged depth.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3(0);
  return positions_[static_cast<size_t>(index)];
}

Vector3 LineRenderer::WorldPoint(size_t i) const {
  return useWorldSpace ? positions_[i] : transform()->TransformPoint(positions_[i]);
}

Bounds LineRenderer::bounds() const {
  Bounds b(transformPosition(), Vector3(0));
  for (size_t i = 0; i < positions_.size(); ++i) {
    // The first point replaces the starting box instead of growing it; otherwise the object's own
    // position would count as part of the line. With no points the zero-size box at that position
    // remains.
    if (i == 0)
      b.SetMinMax(WorldPoint(0), WorldPoint(0));
    else
      b.Encapsulate(WorldPoint(i));
  }
  return b;
}

void LineRenderer::Emit(const CameraView& view, SceneDrawItems& out) {
  size_t n = positions_.size();
  if (n < 2) return;
  std::vector<Vector3> pts;
  for (size_t i = 0; i < n; ++i) pts.push_back(WorldPoint(i));
  if (loop) pts.push_back(pts.front());
  size_t m = pts.size();
  SceneDrawItem sd;
  sd.sortingLayer = sortingLayerID();
  sd.sortingOrder = sortingOrder;
  DrawItem& item = sd.item;
  item.look = Look();
  float depthSum = 0;
  int counted = 0;
  for (size_t i = 0; i + 1 < m; ++i) {
    Vector3 qa = view.ToView(pts[i]), qb = view.ToView(pts[i + 1]);
    // A segment with either end outside the clip range is dropped whole, not cut at the plane.
    if (qa.z < view.nearClip || qb.z < view.nearClip || qa.z > view.farClip || qb.z > view.farClip) continue;
    Vector3 a = view.ViewToScreen(qa), b = view.ViewToScreen(qb);
    // Width and colour run by point index, not by distance: three points give 0, 0.5 and 1
    // whatever their spacing. With loop the closing point counts too, so three points give 0, 1/3,
    // 2/3 and 1.
    float ta = float(i) / float(m - 1), tb = float(i + 1) / float(m - 1);
    float wa = (startWidth + (endWidth - startWidth) * ta) * widthMultiplier * view.PixelsPerUnit(qa.z);
    float wb = (startWidth + (endWidth - startWidth) * tb) * widthMultiplier * view.PixelsPerUnit(qb.z);
    Vector2 d(b.x - a.x, b.y - a.y);
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Ends that meet on the screen have no direction, and the normal below would divide by zero.
    if (len < 1e-4f) continue;
    Vector2 nrm(-d.y / len, d.x / len);
    Color ca = Color::Lerp(startColor, endColor, ta), cb = Color::Lerp(startColor, endColor, tb);
    uint32_t base = static_cast<uint32_t>(item.vertices.size());
    Vector2 pa(a.x, a.y), pb(b.x, b.y);
    item.vertices.push_back({pa - nrm * (wa * 0.5f), ca, {ta, 0}});
    item.vertices.push_back({pa + nrm * (wa * 0.5f), ca, {ta, 1}});
    item.vertices.push_back({pb + nrm * (wb * 0.5f), cb, {tb, 1}});
    item.vertices.push_back({pb - nrm * (wb * 0.5f), cb, {tb, 0}});
    item.indices.insert(item.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    depthSum += (qa.z + qb.z) * 0.5f;
    ++counted;
  }
  if (!counted) return;
  sd.depth = depthSum / counted;
  out.push_back(std::move(sd));
}

}  // namespace engine

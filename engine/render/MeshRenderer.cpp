/*
 * Projects a mesh on the CPU and emits it as one draw item of screen-space triangles. Emit takes
 * the mesh from the MeshFilter on the same object; if that is missing or has no vertices, it falls
 * back to EmitFigure when a SkeletonAnimator is present, and otherwise draws nothing. Both paths
 * add at most one item, with a single mean depth for the whole shape.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/FigurePose.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  auto* filter = GetComponent<MeshFilter>();
  Bounds b(transformPosition(), Vector3(0));
  if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertices.empty()) return b;
  Transform* t = transform();
  bool first = true;
  // Each vertex is transformed before the box grows, so a rotated mesh gets a tight box in world
  // axes. Vertices that no triangle uses count as well.
  for (auto& v : filter->sharedMesh()->vertices) {
    Vector3 w = t->TransformPoint(v);
    if (first) {
      b.SetMinMax(w, w);
      first = false;
    } else {
      b.Encapsulate(w);
    }
  }
  return b;
}

void MeshRenderer::EmitFigure(const CameraView& view, const std::string& name, SceneDrawItems& out) {
  Transform* t = transform();
  const Vector3 local[4] = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  SceneDrawItem sd;
  float depth = 0;
  Vector3 s[4];
  for (int i = 0; i < 4; ++i) {
    Vector3 q = view.ToView(t->TransformPoint(local[i]));
    // One corner outside the clip range drops the whole figure; nothing has been added to out yet.
    if (q.z < view.nearClip || q.z > view.farClip) return;
    s[i] = view.ViewToScreen(q);
    depth += q.z / 4;
  }
  Color color = Color::White();
  // The pose is applied after projection, so it works on the four screen points and the colour,
  // not on the object's transform.
  if (auto* skeleton = GetComponent<SkeletonAnimator>()) FigurePose::Apply(skeleton->FallAngle(), s, color);
  static const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) sd.item.vertices.push_back({{s[i].x, s[i].y}, color, uvs[i]});
  sd.item.indices = {0, 1, 2, 0, 2, 3};
  sd.item.look = Look();
  sd.item.sprite = name;
  sd.sortingLayer = sortingLayerID();
  sd.sortingOrder = sortingOrder;
  sd.depth = depth;
  out.push_back(std::move(sd));
}

void MeshRenderer::Emit(const CameraView& view, SceneDrawItems& out) {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertices.empty()) {
    // A skeletal figure has no mesh of its own here: draw its stand-in, named by its skin.
    if (auto* skeleton = GetComponent<SkeletonAnimator>())
      EmitFigure(view, skeleton->skinName().empty() ? gameObject()->name() : skeleton->skinName(), out);
    return;
  }
  const Mesh& mesh = *filter->sharedMesh();
  if (mesh.vertices.empty() || mesh.triangles.size() < 3) return;
  Transform* t = transform();
  // Each vertex is projected once here, and the triangles below look up the results by index.
  std::vector<Vector3> screen(mesh.vertices.size());
  std::vector<float> depth(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vector3 q = view.ToView(t->TransformPoint(mesh.vertices[i]));
    depth[i] = q.z;
    screen[i] = view.ViewToScreen(q);
  }
  // Painter's order inside the mesh: farther triangles first.
  struct Tri {
    size_t first;
    float depth;
  };
  std::vector<Tri> tris;
  float depthSum = 0;
  for (size_t k = 0; k + 2 < mesh.triangles.size(); k += 3) {
    // Must come before the indices are used: depth and screen have one entry per vertex, and a bad
    // index would read outside them.
    if (!mesh.TriangleValid(k)) continue;
    int a = mesh.triangles[k], b = mesh.triangles[k + 1], c = mesh.triangles[k + 2];
    float mn = std::min({depth[a], depth[b], depth[c]}), mx = std::max({depth[a], depth[b], depth[c]});
    // Triangles are not cut at the clip planes; one that crosses a plane disappears whole.
    if (mn < view.nearClip || mx > view.farClip) continue;
    float d = (depth[a] + depth[b] + depth[c]) / 3;
    tris.push_back({k, d});
    depthSum += d;
  }
  if (tris.empty()) return;
  // Triangles of equal depth keep their mesh order, so a flat mesh facing the camera draws in the
  // order it was built.
  std::stable_sort(tris.begin(), tris.end(), [](const Tri& x, const Tri& y) { return x.depth > y.depth; });

  SceneDrawItem sd;
  sd.sortingLayer = sortingLayerID();
  sd.sortingOrder = sortingOrder;
  sd.depth = depthSum / tris.size();
  DrawItem& item = sd.item;
  item.look = Look();
  std::shared_ptr<Texture2D> tex = sharedMaterial() ? sharedMaterial()->mainTexture() : nullptr;
  Vector2 uvScale = sharedMaterial() ? sharedMaterial()->mainTextureScale() : Vector2(1, 1);
  Vector2 uvOffset = sharedMaterial() ? sharedMaterial()->mainTextureOffset() : Vector2(0, 0);
  if (tex) {
    // item.texture is a plain pointer that owns nothing, so the shared_ptr itself is passed along
    // in sd.texture.
    item.texture = tex.get();
    sd.texture = tex;
  }
  // Colours and uv are used only when there is exactly one per vertex; an array of another length
  // is ignored as a whole, which keeps the indexing below in range.
  bool hasColors = mesh.colors.size() == mesh.vertices.size();
  bool hasUv = mesh.uv.size() == mesh.vertices.size();
  for (auto& tri : tris) {
    for (size_t k = 0; k < 3; ++k) {
      int i = mesh.triangles[tri.first + k];
      Color c = hasColors ? mesh.colors[i] : Color::White();
      Vector2 uv = hasUv ? mesh.uv[i] * uvScale + uvOffset : Vector2(0, 0);
      // Vertices are written out anew for each triangle, so the index is simply the running count:
      // two triangles sharing an edge give six vertices, not four.
      item.indices.push_back(static_cast<uint32_t>(item.vertices.size()));
      item.vertices.push_back({{screen[i].x, screen[i].y}, c, uv});
    }
  }
  out.push_back(std::move(sd));
}

}  // namespace engine

/*
 * Builds a graphic's triangles in local space and adds them to the draw list in screen space.
 * EmitDraw has BuildMesh fill a fresh mesh, through OnPopulateMesh and then the modifiers, and
 * passes it to EmitMesh. The mesh is not kept between draws; the modifier list and the world
 * matrix are, each checked against a version number.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }
Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  vh.AddVert({r.x, r.y, 0}, color_, {0, 0});
  vh.AddVert({r.x, r.yMax(), 0}, color_, {0, 1});
  vh.AddVert({r.xMax(), r.yMax(), 0}, color_, {1, 1});
  vh.AddVert({r.xMax(), r.y, 0}, color_, {1, 0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

void Graphic::BuildMesh(VertexHelper& vh) {
  OnPopulateMesh(vh);
  GameObject* go = gameObject();
  // The cached pointers hold only while the component list is unchanged. Enabling or disabling is
  // tested in the loop below instead, at each build.
  if (modifiersVersion_ != go->componentsVersion()) {
    modifiers_.clear();
    for (auto& c : go->components())
      if (auto* mod = dynamic_cast<IMeshModifier*>(c.get()))
        modifiers_.push_back({c.get(), mod, dynamic_cast<Behaviour*>(c.get())});
    modifiersVersion_ = go->componentsVersion();
  }
  for (const Modifier& m : modifiers_) {
    if (m.component->IsDestroyed() || (m.behaviour && !m.behaviour->enabled())) continue;
    // Modifiers run in component order, each on the mesh the one before it left.
    m.modifier->ModifyMesh(vh);
  }
}

void Graphic::EmitDraw(DrawList& list, const UiDrawState& state) {
  VertexHelper vh;
  BuildMesh(vh);
  EmitMesh(list, state, vh, "");
}

DrawItem* Graphic::EmitMesh(DrawList& list, const UiDrawState& state, const VertexHelper& vh,
                            const std::string& sprite) {
  if (vh.currentIndexCount() == 0) return nullptr;
  float a = state.alpha * rendererAlpha_;
  if (a <= 0) return nullptr;
  DrawItem item;
  list.ReuseStorage(item);
  item.kind = DrawItem::Kind::Triangles;
  item.layer = state.layer;
  item.order = state.order;
  item.sprite = sprite;
  if (material_) item.look = material_->look();  // gray, tint, alpha and fill looks
  const Matrix4x4& m = worldMatrix();
  item.vertices.reserve(vh.vertices().size());
  for (const UIVertex& v : vh.vertices()) {
    DrawVertex dv;
    dv.position = state.ToScreen(Vector3(m * Vector4(v.position, 1)));
    dv.color = v.color * rendererTint_;
    // State alpha 0.5 and renderer alpha 0.5 give 0.25; a vertex alpha of 0.8 under an opaque tint
    // then ends at 0.2.
    dv.color.a *= a;
    dv.uv = {v.uv0.x, v.uv0.y};
    item.vertices.push_back(dv);
  }
  item.indices = vh.indices();
  if (state.clipped) {
    item.clipMin = state.clipMin;
    item.clipMax = state.clipMax;
  }
  return &list.Add(std::move(item));
}

const Matrix4x4& Graphic::worldMatrix() const {
  const Transform* t = transform();
  const uint64_t version = t->version();
  // The transform is compared too, because a copied graphic brings along the matrix of the
  // original's transform.
  if (world_.transform != t || world_.version != version) {
    world_.matrix = t->localToWorldMatrix();
    world_.transform = t;
    world_.version = version;
  }
  return world_.matrix;
}

bool Graphic::IsRaycastLocationValid(const Vector2&, const Camera*) const { return true; }

}  // namespace engine

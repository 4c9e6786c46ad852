#pragma once
// Base of everything the UI draws: a colour, whether it takes pointer hits, an optional material,
// and a mesh built in local space (by OnPopulateMesh, then rewritten by the mesh modifiers beside
// it). The canvas walk draws graphics in hierarchy order, later siblings on top.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UiDrawState.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class DrawList;
struct DrawItem;
class Material;
class IMeshModifier;
class RectTransform;

class Graphic : public Behaviour, public ICanvasRaycastFilter {
 public:
  COMPONENT_KIND(Graphic, Behaviour, kKindGraphic)
  Graphic() = default;
  Graphic(const Graphic&) = default;
  ~Graphic() override = default;

  const Color& color() const { return color_; }
  virtual void SetColor(const Color& c) {
    color_ = c;
    SetVerticesDirty();
  }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  // Non-owning; nullptr is the default material.
  Material* material() const { return material_; }
  void SetMaterial(Material* m) {
    material_ = m;
    SetMaterialDirty();
  }
  // The alpha the renderer multiplies in (toggles fade their checkmark with it).
  float rendererAlpha() const { return rendererAlpha_; }
  void SetRendererAlpha(float a) { rendererAlpha_ = a; }
  // A tint the renderer multiplies in (selectables show their state with it).
  const Color& rendererTint() const { return rendererTint_; }
  void SetRendererTint(const Color& c) { rendererTint_ = c; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Rebuild requests; the mesh is rebuilt when drawn, so these only count changes. Subclasses
  // may hook them (a label that lays out inline images when its text changes).
  virtual void SetVerticesDirty() { ++dirtyCount_; }
  virtual void SetMaterialDirty() { ++dirtyCount_; }
  virtual void SetLayoutDirty() { ++dirtyCount_; }
  virtual void SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
  }
  uint64_t dirtyCount() const { return dirtyCount_; }
  virtual void SetNativeSize() {}

  // The graphic's own mesh (a quad over its rectangle in its colour by default).
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Own mesh, then every mesh modifier on the object.
  void BuildMesh(VertexHelper& vh);

  // Adds this graphic's draw items.
  virtual void EmitDraw(DrawList& list, const UiDrawState& state);

  // Hit filter of the graphic itself (true by default); images test their sprite's alpha.
  bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

 protected:
  // Adds the mesh as one triangle item (positions to screen, colours times the state's alpha);
  // returns it, or nullptr when nothing is drawn.
  DrawItem* EmitMesh(DrawList& list, const UiDrawState& state, const VertexHelper& vh, const std::string& sprite);
  // The transform's local-to-world matrix, worked out again only when the transform or an
  // ancestor changed.
  const Matrix4x4& worldMatrix() const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  Material* material_ = nullptr;
  float rendererAlpha_ = 1;
  Color rendererTint_ = Color::White();
  uint64_t dirtyCount_ = 0;
  // The mesh modifiers beside it, found again when its object's components change.
  struct Modifier {
    Component* component;
    IMeshModifier* modifier;
    Behaviour* behaviour;  // nullptr: not a Behaviour, always runs
  };
  std::vector<Modifier> modifiers_;
  uint64_t modifiersVersion_ = 0;
  mutable struct {
    const Transform* transform = nullptr;
    uint64_t version = 0;
    Matrix4x4 matrix{1.0f};
  } world_;
};

}  // namespace engine

#pragma once
// Base of the scene's renderers (sprites, meshes, lines, particles, 3D text). Each frame the
// render service asks every enabled renderer on an active object, for each camera that sees its
// object's layer, to add its draw items; items are then ordered by sorting layer, sorting order
// and distance from the camera (farther first), ties in scene order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

// One renderer's item for one camera, with what it sorts by.
struct SceneDrawItem {
  DrawItem item;
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0;
  std::shared_ptr<Texture2D> texture;  // keeps item.texture alive until the frame is drawn
};

// The items the renderers add for one camera. Add() hands out an item whose buffers reuse the
// storage of an earlier frame's items (kept by the frame's DrawList), and the items themselves
// stay in place between frames, so a steady scene does not allocate per item.
class SceneDrawItems {
 public:
  explicit SceneDrawItems(DrawList* storage = nullptr) : storage_(storage) {}
  // A new item with default values.
  SceneDrawItem& Add() {
    SceneDrawItem& sd = Next();
    sd = SceneDrawItem{};
    if (storage_) storage_->ReuseStorage(sd.item);
    return sd;
  }
  void push_back(SceneDrawItem&& sd) { Next() = std::move(sd); }
  size_t size() const { return count_; }
  SceneDrawItem& operator[](size_t i) { return items_[i]; }
  const SceneDrawItem& operator[](size_t i) const { return items_[i]; }
  void clear() { count_ = 0; }

 private:
  SceneDrawItem& Next() {
    if (count_ == items_.size()) items_.emplace_back();
    return items_[count_++];
  }
  DrawList* storage_;
  std::vector<SceneDrawItem> items_;
  size_t count_ = 0;
};

class Renderer : public Component {
 public:
  COMPONENT_KIND(Renderer, Component, kKindRenderer)
  Renderer() = default;
  Renderer(const Renderer& o);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // The value of the sorting layer (its place in the render service's list of layers).
  int sortingLayerID() const;

  // The shared material (may be nullptr: plain look).
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    ownMaterial_ = false;
  }
  // This renderer's own instance: made on first use as a copy of the shared material (a new
  // default material when there is none), and kept.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

  // World-space bounds of what it draws.
  virtual Bounds bounds() const { return Bounds(transform() ? transformPosition() : Vector3(0), Vector3(0)); }

  // Adds this renderer's items as seen by `view`.
  virtual void Emit(const CameraView& view, SceneDrawItems& out) = 0;

 protected:
  Vector3 transformPosition() const;
  // The material's looks for this renderer's items.
  MaterialLook Look() const { return sharedMaterial_ ? sharedMaterial_->look() : MaterialLook{}; }
  // Alive while the renderer exists; late callbacks check it before touching the renderer.
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);

 private:
  bool enabled_ = true;
  std::shared_ptr<Material> sharedMaterial_;
  bool ownMaterial_ = false;
  // The sorting layer's value for the name it was found for (version 0: none yet).
  mutable struct {
    std::string name;
    int value = 0;
    uint64_t version = 0;
  } layerCache_;
};

}  // namespace engine

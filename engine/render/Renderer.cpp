#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"

namespace engine {

Renderer::Renderer(const Renderer& o)
    : Component(o),
      sortingLayerName(o.sortingLayerName),
      sortingOrder(o.sortingOrder),
      lifeToken_(std::make_shared<int>(0)),
      enabled_(o.enabled_),
      sharedMaterial_(o.sharedMaterial_),
      ownMaterial_(false) {
  // A copy made while the original had its own material gets an instance of its own too.
  if (o.ownMaterial_ && o.sharedMaterial_) {
    sharedMaterial_ = std::make_shared<Material>(*o.sharedMaterial_);
    ownMaterial_ = true;
  }
}

int Renderer::sortingLayerID() const {
  // Asked for every item of every frame: the value is looked up again only when the name or the
  // list of layers changed.
  if (layerCache_.version != RenderService::SortingLayersVersion() || layerCache_.name != sortingLayerName) {
    layerCache_.value = RenderService::SortingLayerValue(sortingLayerName);
    layerCache_.name = sortingLayerName;
    layerCache_.version = RenderService::SortingLayersVersion();
  }
  return layerCache_.value;
}

std::shared_ptr<Material> Renderer::material() {
  if (!ownMaterial_) {
    sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
    if (!sharedMaterial_->name.empty() && sharedMaterial_->name.find(" (Instance)") == std::string::npos)
      sharedMaterial_->name += " (Instance)";
    ownMaterial_ = true;
  }
  return sharedMaterial_;
}

Vector3 Renderer::transformPosition() const { return transform()->position(); }

}  // namespace engine

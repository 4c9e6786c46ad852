/*
 * Hosts an entity inside a form by reparenting it and shifting its sorting orders. OnInit gathers
 * the renderers and canvases, OnShow raises them by the host canvas's order and enters the entity
 * in the host's list, and Despawn takes both back. changeOrder carries the applied shift from one
 * to the other.
 */
#include "match/UIEntity.h"

#include <algorithm>

#include "engine/app/EntityGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/EntityExtensionBase.h"
#include "match/AttachEntityUI.h"
#include "match/UIEntityData.h"

namespace Vorn::Main {

void UIEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  // Gathered once, so AddOrder shifts just the components found here.
  ParticleRenderers = gameObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(false);
  Canvas = gameObject()->GetComponentsInChildren<engine::Canvas>(false);
  rectTransform = engine::RectTransform::Of(gameObject());
}

void UIEntity::AddOrder(int delta) {
  for (auto* r : ParticleRenderers) r->sortingOrder += delta;
  for (auto* c : Canvas) c->SetSortingOrder(c->sortingOrder() + delta);
}

void UIEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  UIData = dynamic_cast<UIEntityData*>(m_EntityData);
  AttachEntityUI* host = UIData != nullptr ? UIData->Parent : nullptr;
  engine::RectTransform* hostRect = host != nullptr ? host->rectTransform() : nullptr;
  if (hostRect == nullptr || !hostRect->gameObject()->activeInHierarchy()) {
    // Without an open host form there is nowhere to show it.
    if (hostRect == nullptr) engine::Log::Error("UIEntity shown without a host form.");
    // Leaves before the parent, the orders or the host's list are touched.
    EntityExtensionBase::HideEntity(entityManager(), this);
    return;
  }
  transform()->SetParent(hostRect, false);
  engine::Canvas* hostCanvas = hostRect->gameObject()->GetComponentInParent<engine::Canvas>();
  int order = hostCanvas != nullptr ? hostCanvas->sortingOrder() : 0;
  // Remembers the shift for Despawn: a host order of 10 takes a renderer from 2 to 12, and
  // AddOrder(-10) brings it back to 2.
  changeOrder += order;
  host->AttachEntity().push_back(this);
  gameObject()->SetLayerRecursively(engine::LayerMask::NameToLayer("UI"));
  AddOrder(order);
}

void UIEntity::Despawn() {
  if (entityGroup() != nullptr && entityGroup()->root() != nullptr) {
    transform()->SetParent(entityGroup()->root()->transform(), false);
  }
  // OnHide clears Parent, the only way to the host's list here, so the entry is removed before
  // hiding.
  if (UIData != nullptr && UIData->Parent != nullptr) {
    auto& list = UIData->Parent->AttachEntity();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  EntityExtensionBase::HideEntity(entityManager(), this);
  AddOrder(-changeOrder);
  changeOrder = 0;
}

void UIEntity::OnHide(bool isShutdown, const std::any& userData) {
  Vorn::Entity::OnHide(isShutdown, userData);
  if (UIData != nullptr) UIData->Parent = nullptr;
}

}  // namespace Vorn::Main

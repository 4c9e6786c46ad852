/*
 * Carries the display name and visibility of an entity through its game object and gives the
 * lifecycle hooks empty bodies, so a derived logic overrides just what it needs.
 */
#include "engine/app/EntityLogic.h"

#include "engine/app/EntityComponent.h"
#include "engine/core/GameObject.h"

namespace engine {

EntityLogic::~EntityLogic() {
  // A logic that was never given a manager has nobody to notify.
  if (manager_) manager_->ForgetLogic(this);
}

void EntityLogic::SetVisible(bool visible) {
  // Requests made while the entity is not shown are dropped, not remembered for the next show.
  if (!available_) return;
  if (visible_ == visible) return;
  // The flag is stored first, so an override of InternalSetVisible already reads the new state
  // from Visible().
  visible_ = visible;
  InternalSetVisible(visible);
}

const std::string& EntityLogic::Name() const { return gameObject()->name(); }
void EntityLogic::SetName(const std::string& name) { gameObject()->SetName(name); }

void EntityLogic::OnInit(const std::any&) {}
void EntityLogic::OnRecycle() {}
void EntityLogic::OnShow(const std::any&) {}
void EntityLogic::OnHide(bool, const std::any&) {}
void EntityLogic::ResetLayer() {}
void EntityLogic::OnAttached(EntityLogic*, Transform*, const std::any&) {}
void EntityLogic::OnDetached(EntityLogic*, const std::any&) {}
void EntityLogic::OnAttachTo(EntityLogic*, Transform*, const std::any&) {}
void EntityLogic::OnDetachFrom(EntityLogic*, const std::any&) {}
void EntityLogic::OnUpdate(float, float) {}

void EntityLogic::InternalSetVisible(bool visible) {
  if (gameObject()->activeSelf() != visible) gameObject()->SetActive(visible);
}

}  // namespace engine

/*
 * Places the princess by the balance the manager reports and then lets the manager run its tests
 * on the new state. Both this polling and the taking of soldiers rest while isGame is false, and
 * showing or hiding her clears that flag. The manager's pointer to her is set in OnShow and
 * dropped in OnHide; soldiers read her position through it.
 */
#include "games/aim/VovOridavudor/VovOridavudorPrincessEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorPrincessEntityData.h"
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntity.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

void VovOridavudorPrincessEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  if (engine::Transform* child = transform()->Find("Princess"))
    _spritePrincess = child->gameObject()->GetComponent<engine::SpriteRenderer>();
}

void VovOridavudorPrincessEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  isGame = false;
  _tempTime = 0;
  if (VovOridavudorManager* manager = VovOridavudorManager::Instance()) manager->princessEntity = this;
  if (auto* data = dynamic_cast<VovOridavudorPrincessEntityData*>(m_EntityData)) SetPrincessID(data->packageId);
}

void VovOridavudorPrincessEntity::SetPrincessID(int packageId) {
  if (_spritePrincess == nullptr) return;
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spritePrincess, VovOridavudorManager::AtlasName(packageId), spriteName,
                                              true, "Modules");
}

void VovOridavudorPrincessEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!isGame) return;
  // The test comes before the add, and a frame that fires adds nothing. With frames of 0.04 s the
  // timer reads 0.12 after three, and the fourth runs the update.
  if (_tempTime > _updateTime) {
    _tempTime = 0;
    OnPrincessUpdate();
  } else {
    _tempTime += elapseSeconds;
  }
}

void VovOridavudorPrincessEntity::OnPrincessUpdate() {
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  if (manager == nullptr) return;
  const float percent = manager->GetSoliderPercent();
  // The share scales the farthest offset: 0.5 with a maxPrincessPos of 8 gives z 4, and the sign
  // of the share picks the king she moves towards.
  const float z = percent * manager->tuning().maxPrincessPos;
  transform()->SetPosition({0, 0, z});
  manager->CheckNearPlayer(percent);
  manager->CheckGameEnd();
  manager->CheckPlayerPower(z);
}

// Leaves isGame untouched; clearing the timer makes the next update wait a whole interval.
void VovOridavudorPrincessEntity::ResetPrincess() {
  transform()->SetPosition({0, 0, 0});
  _tempTime = 0;
}

void VovOridavudorPrincessEntity::OnTriggerEnter(engine::Collider* other) {
  if (!isGame || other == nullptr) return;
  auto* soldier = other->gameObject()->GetComponent<VovOridavudorSoldierEntity>();
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  // CheckCount delivers soldiers as well, so one that is no longer available is passed over here
  // and not counted again.
  if (soldier == nullptr || manager == nullptr || !soldier->Available()) return;
  manager->OnPrincessAddSolider(soldier->playerIndex);
  MatchEntities::Hide(soldier);
}

void VovOridavudorPrincessEntity::OnHide(bool isShutdown, const std::any& userData) {
  isGame = false;
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  // Cleared only while it still points here, so another princess that has registered since stays
  // registered.
  if (manager != nullptr && manager->princessEntity == this) manager->princessEntity = nullptr;
  Vorn::Entity::OnHide(isShutdown, userData);
}

}  // namespace Vorn::Main

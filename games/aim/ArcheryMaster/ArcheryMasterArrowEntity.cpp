/*
 * Carries one arrow from launch to removal. OnShow registers it with the manager, which points the
 * seat's camera at it, then launches it and sets isGaming. While that holds, OnUpdate turns it
 * along its velocity and checks its bounds. A hit or leaving the area ends in DesActivateRb, which
 * freezes the body and schedules HideObj. HideObj reports the removal to the manager, whose
 * returning cameras decide when the next round starts.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterArrowEntity.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "framework/EntityExtensionBase.h"
#include "games/aim/ArcheryMaster/ArcheryMasterArrowEntityData.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerTrigger.h"

namespace Vorn::Main {

namespace {
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void ArcheryMasterArrowEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _rb = gameObject()->GetComponent<engine::Rigidbody2D>();
}

void ArcheryMasterArrowEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  const auto* data = dynamic_cast<const ArcheryMasterArrowEntityData*>(m_EntityData);
  if (data == nullptr) return;
  _startPos = data->Position();
  transform()->SetPosition(_startPos);
  playerIndex = data->playerIndex;
  _showArea = {data->showArea.x, data->showArea.y};
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance()) manager->AddArrow(playerIndex, this);
  // The body must be dynamic before Push, since an impulse does not move a kinematic one, and
  // DesActivateRb leaves the body kinematic with its rotation frozen.
  ActivateRb();
  _canTrigger = true;
  Push(data->pushSpeed);
  isGaming = true;
  _isDeath = false;
  SetAngle();
}

void ArcheryMasterArrowEntity::ActivateRb() {
  if (_rb == nullptr) return;
  _rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
  _rb->SetFreezeRotation(false);
  _isFly = true;
}

// Clears the old velocity first, so the launch depends on the impulse alone. An impulse changes
// velocity by its value divided by the mass, so `speed` is the launch velocity only for a body of
// mass 1.
void ArcheryMasterArrowEntity::Push(engine::Vector2 speed) {
  if (_rb == nullptr) return;
  _rb->SetVelocity({0, 0});
  _rb->AddForce(speed, engine::ForceMode2D::Impulse);
}

void ArcheryMasterArrowEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!isGaming) return;
  SetAngle();
  CheckArrowOverShowArea();
}

void ArcheryMasterArrowEntity::SetAngle() {
  if (!_isFly || _rb == nullptr) return;
  const engine::Vector2 v = _rb->velocity();
  // A body at rest has no direction, and atan2(0, 0) would turn the arrow flat, so it keeps its
  // last angle. Otherwise a velocity of (5, 5) gives 45 degrees and (-5, 5) gives 135.
  if (v.x == 0 && v.y == 0) return;
  transform()->SetEulerAngles({0, 0, std::atan2(v.y, v.x) * kRadToDeg});
}

// The bounds reach 100 units behind the launch point and 100 beyond the opponent, mirrored for
// seat 2. With seat 1 launching at x 0 and the opponent at x 40, the arrow may fly from -100 to
// 140.
void ArcheryMasterArrowEntity::CheckArrowOverShowArea() {
  const engine::Vector3 p = pos();
  bool over;
  if (playerIndex == 1) {
    over = p.x < _startPos.x - 100 || p.x > _showArea.x + 100;
  } else {
    over = p.x > _startPos.x + 100 || p.x < _showArea.x - 100;
  }
  over = over || p.y < _showArea.y - 10 || p.y > _showArea.y + 30;
  if (over) DesActivateRb(outOfAreaDelay);
}

// Clearing isGaming stops the bounds check in OnUpdate, which would otherwise schedule a removal
// every frame. The velocity is zeroed as well, because a kinematic body keeps moving at the
// velocity it has.
void ArcheryMasterArrowEntity::DesActivateRb(float delayTime) {
  _isFly = false;
  isGaming = false;
  if (_rb != nullptr) {
    _rb->SetVelocity({0, 0});
    _rb->SetAngularVelocity(0);
    _rb->SetFreezeRotation(true);
    _rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
  }
  Invoke("HideObj", delayTime, [this] { HideObj(); });
}

void ArcheryMasterArrowEntity::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!_canTrigger || other == nullptr) return;
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  engine::GameObject* go = other->gameObject();
  const std::string& name = go->name();
  if (name.find("Ground") != std::string::npos || name.find("wall") != std::string::npos) {
    _canTrigger = false;
    DesActivateRb(stuckDelay);
    if (manager != nullptr) manager->AddShootPlayerPart(playerIndex, ArcheryMasterPlayerPart::None);
    engine::Trace::Emit("archery_hit", {{"seat", playerIndex}, {"part", "None"}, {"what", name}});
  }
  ArcheryMasterPlayerTrigger* zone = go->GetComponentInChildren<ArcheryMasterPlayerTrigger>(true);
  // The arrow ignores its own archer's zones, so it can leave the bow without hitting its shooter.
  if (zone == nullptr || zone->playerIndex == playerIndex) return;
  _canTrigger = false;
  if (auto* archer = go->GetComponentInParent<ArcheryMasterPlayerEntity>()) archer->TakeDamage(playerIndex, *zone);
  DesActivateRb(stuckDelay);
  if (manager != nullptr) manager->AddShootPlayerPart(playerIndex, zone->part);
  static constexpr const char* kPartNames[] = {"None", "Head", "Body", "Leg"};
  engine::Trace::Emit("archery_hit",
                      {{"seat", playerIndex}, {"part", kPartNames[static_cast<int>(zone->part)]}, {"what", name}});
  gameObject()->SetActive(false);  // the arrow skin on the archer shows it now
}

void ArcheryMasterArrowEntity::HideObj() {
  // Lets the removal run once per show; a second run would send the camera back again.
  if (_isDeath) return;
  _isDeath = true;
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance()) manager->OnArrowHide(playerIndex);
  Vorn::EntityExtensionBase::HideEntity(entityManager(), this);
}

// Used when the manager clears the field. Cancelling the pending HideObj keeps an arrow of the old
// match from sending a camera home and starting a round in the new one.
void ArcheryMasterArrowEntity::ResetGame() {
  _isFly = false;
  isGaming = false;
  _canTrigger = false;
  CancelInvoke("HideObj");
}

engine::Vector3 ArcheryMasterArrowEntity::pos() const { return transform()->position(); }

}  // namespace Vorn::Main

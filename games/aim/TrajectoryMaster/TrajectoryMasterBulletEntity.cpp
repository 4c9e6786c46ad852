/*
 * Moves a bullet by casting first and moving second, then settles what it met. OnShow places it
 * and enters it in the manager's lists; from then on the first flying bullet updated in a frame
 * sets off the pass that calls Plan and Apply for all of them. Contacts lead either to a new
 * heading or to HideObj, which takes the bullet out of the lists before its entity is hidden.
 * isGaming and _isDeath together decide whether it still flies.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterBulletEntity.h"

#include <algorithm>
#include <string>

#include "engine/app/EntityComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/LayerTable.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterEntityData.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterPlayerEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterSprite.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

namespace {
// Left between the bullet and the surface it bounced off, so the next cast starts clear of it.
constexpr float kSkin = 0.01f;

// Matches anywhere in the name, so text before or after the part doesn't matter; a renamed prefab
// would no longer be recognised in OnContact.
bool NameHas(const engine::GameObject* object, const char* part) {
  return object->name().find(part) != std::string::npos;
}
}  // namespace

void TrajectoryMasterBulletEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _bulletParticle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void TrajectoryMasterBulletEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  gameObject()->SetActive(true);
  auto* data = dynamic_cast<TrajectoryMasterBulletEntityData*>(m_EntityData);
  player = data != nullptr ? data->player : nullptr;
  if (player != nullptr) {
    playerIndex = player->playerIndex;
    teamindex = player->teamIndex;
    // A shooter without a shoot point fires from its own transform. The rotation is copied too, as
    // its forward is the flight direction.
    engine::Transform* from = player->shootPoint() != nullptr ? player->shootPoint() : player->transform();
    transform()->SetPosition(from->position());
    transform()->SetRotation(from->rotation());
  }
  TrajectoryMasterSprite::Set(spriteRenderer, "trajectory_" + std::to_string(playerIndex) + "pzidan");
  if (_bulletParticle != nullptr) {
    _bulletParticle->main.startColor = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
    // Drops particles left from an earlier showing before the trail starts again.
    _bulletParticle->Clear();
    _bulletParticle->Play();
  }
  // Flight state is reset on each show, and before the bullet joins the manager's list, because
  // StepBullets passes over one that isn't flying.
  triggerTime = 0;
  _isDeath = false;
  isGaming = true;
  if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance()) manager->AddPlayerBullet(this);
}

void TrajectoryMasterBulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!Flying()) return;
  const float distance = speed * elapseSeconds;
  TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance();
  // StepBullets works once a frame, so calls from the other bullets return at once.
  if (manager != nullptr) manager->StepBullets(distance);
  // One shown after this frame's pass steps on its own.
  if (Flying() && _steppedFrame != engine::Time::frameCount()) Step(distance);
}

void TrajectoryMasterBulletEntity::Step(float distance) { Apply(Plan(distance, engine::Time::frameCount())); }

// Moves nothing, so every cast of a pass sees the bullets where the frame began. Marking the frame
// keeps OnUpdate from stepping this bullet a second time.
TrajectoryMasterBulletEntity::PlannedStep TrajectoryMasterBulletEntity::Plan(float distance, int64_t frame) {
  _steppedFrame = frame;
  // The first solid contact on the way, as a body moving this far would meet it.
  const engine::Vector3 from = transform()->position();
  const engine::Vector3 heading = transform()->forward();
  PlannedStep step;
  engine::RaycastHit hit;
  // Casting the whole distance keeps a fast bullet from passing through thin objects on a long
  // frame: a 0.1 second step covers 1 unit. Triggers are ignored.
  if (distance > 0 && engine::Physics::Raycast(from, heading, hit, distance, engine::LayerMask::kEverything,
                                               engine::QueryTriggerInteraction::Ignore)) {
    // The step ends at the contact, and the rest of the distance is dropped, not carried into the
    // new heading.
    step.to = hit.point + hit.normal * kSkin;
    step.collider = hit.collider;
    step.normal = hit.normal;
    return step;
  }
  step.to = from + heading * distance;
  return step;
}

// Checked again because an earlier Apply of the same pass may have ended the match and switched
// this bullet off after its step was planned.
void TrajectoryMasterBulletEntity::Apply(const PlannedStep& step) {
  if (!Flying()) return;
  transform()->SetPosition(step.to);
  if (step.collider != nullptr) OnContact(step.collider, step.normal);
}

void TrajectoryMasterBulletEntity::OnContact(engine::Collider* other, engine::Vector3 normal) {
  if (_isDeath || other == nullptr) return;
  engine::GameObject* object = other->gameObject();
  TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance();
  const int playerLayer = engine::LayerTable::Get().NameToLayer(TrajectoryMasterPlayerEntity::playerLayerName);
  // The negative check covers a layer name that isn't in the table.
  if (playerLayer >= 0 && object->layer() == playerLayer) {
    auto* shooter = object->GetComponentInParent<TrajectoryMasterPlayerEntity>();
    if (shooter == nullptr) return;
    if (shooter == player || shooter->teamIndex == teamindex) {
      HideObj();
      return;
    }
    // Only seat 1's hits count for tasks. reflectNum keeps the highest bounce count of a bullet
    // that hit an opponent: hits after 2, 5 and 1 bounces leave 5. It is noted before the hit
    // point comes off, since a death can end the match.
    if (playerIndex == 1 && manager != nullptr) {
      manager->reflectNum = std::max(manager->reflectNum, triggerTime);
      manager->shootEnemy = true;
      manager->CheckDailyTask();
    }
    shooter->SetHP(shooter->HP() - 1);
    HideObj();
    return;
  }
  if (NameHas(object, "TrajectoryMasterBox") || NameHas(object, "TrajectoryMasterFang") ||
      NameHas(object, "TrajectoryMasterCar")) {
    // Mirrors the heading with d - 2(d·n)n. Heading (0.6, 0, 0.8) on normal (0, 0, -1) has a dot
    // product of -0.8 and becomes (0.6, 0, -0.8), its length unchanged.
    engine::Vector3 d = transform()->forward();
    d = d - normal * (2 * glm::dot(d, normal));
    transform()->SetRotation(engine::Quat::LookRotation(d));
    triggerTime += 1;
    if (triggerTime >= maxBounces) {
      isGaming = false;
      HideObj();
    }
    return;
  }
  if (NameHas(object, "TrajectoryMasterWall")) {
    isGaming = false;
    HideObj();
  }
}

// Runs once per showing: the flag is set first, so a repeated call returns early. The manager
// drops its pointers before the entity is hidden, so no later pass steps a hidden bullet.
void TrajectoryMasterBulletEntity::HideObj() {
  if (_isDeath) return;
  _isDeath = true;
  if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance()) manager->RemovePlayerBullet(this);
  if (entityManager() != nullptr && Available()) entityManager()->HideEntity(this);
}

// Switching on again doesn't resume the flight, as isGaming stays false until the next OnShow.
// _isDeath is untouched and the manager keeps the bullet in its lists.
void TrajectoryMasterBulletEntity::SetActive(bool active) {
  if (!active) isGaming = false;
  gameObject()->SetActive(active);
}

}  // namespace Vorn::Main

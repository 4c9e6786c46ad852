/*
 * Moves a soldier in two straight legs, first to its formation point and then to the target city.
 * OnShow converts both points to the parent's space and resets the walking state, Face sets the
 * direction, and OnUpdate steps along it until the city takes the soldier or, without a city, it
 * hides itself.
 */
#include "games/aim/KingdomWars/KingdomWarsSoldierEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"
#include "games/aim/KingdomWars/KingdomWarsManager.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

void KingdomWarsSoldierEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _spriteSoldier = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void KingdomWarsSoldierEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<KingdomWarsSoldierEntityData*>(m_EntityData);
  if (data == nullptr) return;
  _targetCity = data->targetCity;
  _targetPosition = ToLocal(data->targetPosition);
  playerIndex = data->playerIndex;
  _pathPosition = ToLocal(data->pathPosition);
  _moveSpeed = data->moveSpeed;
  Face(_pathPosition);
  // OnUpdate does nothing while this is set, so a soldier shown again would stand still without
  // the reset.
  _isNear = false;
  _isPath = true;
  // Far larger than a distance on the map, so the first check of the second leg can't take the
  // soldier for one that has overshot.
  _tempDis = 2147483648.0f;
  if (_spriteSoldier != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteSoldier, KingdomWarsManager::atlasName,
                                                "bin_" + std::to_string(playerIndex) + "p", false, "Modules");
  }
}

engine::Vector3 KingdomWarsSoldierEntity::ToLocal(engine::Vector3 world) const {
  engine::Transform* parent = transform()->parent();
  return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

void KingdomWarsSoldierEntity::Face(engine::Vector3 localPoint) {
  engine::Vector3 d = localPoint - transform()->localPosition();
  // The height difference is dropped, so the walk keeps the soldier's local height.
  d.y = 0;
  if (engine::Mathf::IsZero(d)) return;  // already there: keep the heading
  _heading = engine::Mathf::Normalized(d);
  const engine::Vector3 world = transform()->position();
  engine::Transform* parent = transform()->parent();
  // LookAt takes a world point while the heading stays in the parent's space, so the point is
  // converted back; the soldier's own world height keeps it from tilting.
  const engine::Vector3 target = parent != nullptr ? parent->TransformPoint(localPoint) : localPoint;
  transform()->LookAt({target.x, world.y, target.z});
}

void KingdomWarsSoldierEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (_isNear) return;
  // Walked in the parent's space: the targets were taken into it when shown, so a frame costs no
  // world transforms.
  const engine::Vector3 here = transform()->localPosition();
  if (_isPath) {
    if (engine::Mathf::Distance(here, _pathPosition) < _pathDistance) {
      _isPath = false;
      Face(_targetPosition);
    }
  } else {
    const float d = engine::Mathf::Distance(here, _targetPosition);
    // With a step of 0.26, distances may run 0.12 and then 0.14: the reach of 0.1 is never hit,
    // but the growth shows that the point was passed.
    if (d < _nearDistance || d > _tempDis) {
      // Set before the city is called, so later updates can't enter it a second time.
      _isNear = true;
      if (_targetCity != nullptr) {
        _targetCity->SoldierEnterCity(this);
      } else {
        HideEntity();
      }
      return;
    }
    _tempDis = d;
  }
  transform()->SetLocalPosition(here + _heading * (_moveSpeed * elapseSeconds));
}

void KingdomWarsSoldierEntity::HideEntity() {
  if (KingdomWarsManager* manager = KingdomWarsManager::Instance()) manager->OnSoldierEntityHide(Id());
  MatchEntities::Hide(this);
}

}  // namespace Vorn::Main

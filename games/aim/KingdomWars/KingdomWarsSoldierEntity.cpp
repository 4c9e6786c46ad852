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
  _targetPosition = data->targetPosition;
  playerIndex = data->playerIndex;
  _pathPosition = data->pathPosition;
  _moveSpeed = data->moveSpeed;
  Face(_pathPosition);
  _isNear = false;
  _isPath = true;
  _tempDis = 2147483648.0f;
  if (_spriteSoldier != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteSoldier, KingdomWarsManager::atlasName,
                                                "bin_" + std::to_string(playerIndex) + "p", false, "Modules");
  }
}

void KingdomWarsSoldierEntity::Face(engine::Vector3 point) {
  const engine::Vector3 d = point - transform()->position();
  if (d.x * d.x + d.z * d.z < 1e-10f) return;  // already there: keep the heading
  transform()->LookAt({point.x, transform()->position().y, point.z});
}

void KingdomWarsSoldierEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (_isNear) return;
  const engine::Vector3 here = transform()->position();
  if (_isPath) {
    if (engine::Mathf::Distance(here, _pathPosition) < _pathDistance) {
      _isPath = false;
      Face(_targetPosition);
    }
  } else {
    const float d = engine::Mathf::Distance(here, _targetPosition);
    if (d < _nearDistance || d > _tempDis) {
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
  transform()->SetPosition(here + transform()->forward() * (_moveSpeed * elapseSeconds));
}

void KingdomWarsSoldierEntity::HideEntity() {
  if (KingdomWarsManager* manager = KingdomWarsManager::Instance()) manager->OnSoldierEntityHide(Id());
  MatchEntities::Hide(this);
}

}  // namespace Vorn::Main

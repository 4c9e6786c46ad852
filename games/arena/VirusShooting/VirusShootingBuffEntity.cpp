/*
 * Lets a pickup drift across the field until its time is up. OnShow settles its kind, picture and
 * direction and adds it to the manager's list; OnUpdate then moves it, turns it at the upper and
 * lower edges and brings it round from left to right. It leaves through the manager as well, by
 * HideObj.
 */
#include "games/arena/VirusShooting/VirusShootingBuffEntity.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/arena/VirusShooting/VirusShootingBuffEntityData.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"

namespace Vorn::Main {

void VirusShootingBuffEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void VirusShootingBuffEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  const auto* data = dynamic_cast<const VirusShootingBuffEntityData*>(m_EntityData);
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (data == nullptr || manager == nullptr) return;
  // The kind may change just below, so the picture and the name are taken from _buffType and not
  // from the show data.
  _buffType = data->buffType;
  // With every heart left a heart pickup would do nothing: it comes as one of the other kinds.
  if (_buffType == VirusShootingBuffType::Hp && manager->hearts() > 2)
    _buffType = static_cast<VirusShootingBuffType>(engine::Random::Range(0, 3));
  if (spriteRenderer != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(spriteRenderer, VirusShootingManager::atlasName,
                                                "daoju" + std::to_string(static_cast<int>(_buffType) + 1), false,
                                                "Modules");
  }
  // The pickup heads left, turned by up to 45 degrees to either side.
  const float degrees = static_cast<float>(engine::Random::Range(-45, 45));
  dir = engine::Quat::Rotate(engine::Quat::Euler(0, degrees, 0), engine::Vector3(-1, 0, 0));
  const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
  // Brought to length 1 in the plane, so that buffSpeed is the true speed at any angle.
  dir = length > 0 ? engine::Vector3(dir.x / length, 0, dir.z / length) : engine::Vector3(-1, 0, 0);
  gameObject()->SetName(std::string(namePrefix) + VirusShootingBuffName(_buffType));
  // An entity shown again would otherwise start with the time of its last showing.
  _curShowTime = 0;
  manager->AddBuff(this);
}

void VirusShootingBuffEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  VirusShootingManager* manager = VirusShootingManager::Instance();
  if (manager == nullptr) return;
  engine::Vector3 p = transform()->position() + dir * (manager->tuning().buffSpeed * elapseSeconds);
  // Only the direction turns here; the step already in p is still taken.
  if (p.z > manager->maxZ || p.z < manager->minZ) dir.z = -dir.z;
  // Comes back in from the right. With minX -5 and maxX 5, a pickup at -6.1 moves by 12 to 5.9,
  // just outside the right edge. The sum counts on a field centred on x = 0.
  if (p.x < manager->minX - 1) p.x += 2 * manager->maxX + 2;
  transform()->SetPosition(p);
  _curShowTime += elapseSeconds;
  // Kept as the last step, so nothing here touches the pickup after it has been given up.
  if (_curShowTime >= manager->tuning().buffShowTime) HideObj();
}

void VirusShootingBuffEntity::HideObj() {
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->RemoveBuff(this);
}

}  // namespace Vorn::Main

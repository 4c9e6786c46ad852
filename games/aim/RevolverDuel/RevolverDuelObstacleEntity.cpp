/*
 * Shows one piece of cover and burns it away when hit. OnHit tells the manager, stops further
 * collisions and fades the sprite, after which the entity hides itself.
 */
#include "games/aim/RevolverDuel/RevolverDuelObstacleEntity.h"

#include "engine/app/EntityComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelObstacleEntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelSprite.h"

namespace Vorn::Main {

void RevolverDuelObstacleEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _collider = gameObject()->GetComponent<engine::Collider>();
}

// Undoes what an earlier burn left on a reused entity: a transparent sprite and a disabled
// collider.
void RevolverDuelObstacleEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  std::string sprite;
  if (auto* data = dynamic_cast<RevolverDuelObstacleEntityData*>(m_EntityData)) sprite = data->resPath;
  if (_spriteRenderer != nullptr) {
    RevolverDuelSprite::Set(_spriteRenderer, sprite);
    _spriteRenderer->color = engine::Color(1, 1, 1, 1);
  }
  if (_collider != nullptr) _collider->SetEnabled(true);
}

void RevolverDuelObstacleEntity::OnHit() {
  // Reported before the fade, so the pickup timer does not wait for the 0.5 s burn.
  if (RevolverDuelManager* manager = RevolverDuelManager::Instance()) manager->OnObstacleHide(Id());
  if (_collider != nullptr) _collider->SetEnabled(false);
  if (_spriteRenderer == nullptr) {
    HideEntity();
    return;
  }
  RevolverDuelSprite::Set(_spriteRenderer, "huo");
  engine::SpriteRenderer* sprite = _spriteRenderer;
  engine::Tweens::Fade([sprite] { return sprite->color; }, [sprite](const engine::Color& c) { sprite->color = c; },
                       0.0f, burnTime)
      ->SetTarget(sprite)
      ->SetLink(gameObject())
      ->OnComplete([this] { HideEntity(); });
}

void RevolverDuelObstacleEntity::HideEntity() {
  if (entityManager() != nullptr && Available()) entityManager()->HideEntity(this);
}

void RevolverDuelObstacleEntity::OnHide(bool isShutdown, const std::any& userData) {
  // Ends a running fade, so that it can't recolour or hide an entity that has since been shown
  // again.
  if (_spriteRenderer != nullptr) engine::Tweens::Kill(_spriteRenderer);
  Vorn::Entity::OnHide(isShutdown, userData);
}

}  // namespace Vorn::Main

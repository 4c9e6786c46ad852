/*
 * Runs a zombie from show to hide: OnShow loads its figures from the show data and reports it to
 * the manager, OnUpdate aims, walks and flashes, and the trigger callbacks pass damage on to
 * avatars. OnHit starts the flash and takes health through ReduceHP; OnDead reports the kill at
 * once and starts the fade that ends in HideSelf. Flash and fade share the sprite's colour: the
 * flash changes red, green and blue, the fade alpha.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalZombieEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/UIUtils.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalEntityData.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPlayerEntity.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

void ZombieSurvivalZombieEntity::OnInit(const std::any& userData) {
  ZombieSurvivalHPEntity::OnInit(userData);
  _spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (_spriteRenderer != nullptr) _spriteMaterial = _spriteRenderer->color;
  _rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
}

void ZombieSurvivalZombieEntity::OnShow(const std::any& userData) {
  ZombieSurvivalHPEntity::OnShow(userData);
  if (const auto* data = dynamic_cast<const ZombieSurvivalZombieEntityData*>(m_EntityData)) {
    transform()->SetLocalScale({data->size, data->size, data->size});
    if (_spriteRenderer != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteRenderer, ZombieSurvivalManager::atlasName,
                                                  "js" + std::to_string(data->type), false, "Modules");
    ResetHP(data->hpMax);
    _damage = data->attack;
    _moveSpeed = _cacheMoveSpeed = data->speed;
  }
  // Full white also restores the alpha, which an earlier fade may have left at 0.
  _spriteMaterial = engine::Color::White();
  if (_spriteRenderer != nullptr) _spriteRenderer->color = _spriteMaterial;
  _isDeadTween = false;
  _isOverlay = false;
  _isShowOverlay = false;
  _damageTime = 0;
  // Starting at the full interval makes the first update aim at once instead of walking half a
  // second on the old heading.
  _checkTime = _checkInterval;
  gameObject()->SetName("ZombieSurvivalZombie");
  if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance()) manager->OnZombieLoad(this);
}

void ZombieSurvivalZombieEntity::OnHide(bool isShutdown, const std::any& userData) {
  // The fade's callbacks hold this zombie and its sprite, so a hide from elsewhere has to stop the
  // tween before it can call HideSelf on an entity already hidden.
  if (_fade != nullptr) _fade->Kill(false);
  _fade = nullptr;
  _isDeadTween = false;
  if (_isOverlay) {
    _isOverlay = false;
    SetTint(_spriteMaterial);
  }
  TellHideListeners();
  ZombieSurvivalHPEntity::OnHide(isShutdown, userData);
}

void ZombieSurvivalZombieEntity::SetTint(const engine::Color& tint) {
  if (_spriteRenderer == nullptr) return;
  // Alpha is carried over because a killing blow can leave the flash and the fade running
  // together; writing the tint's own alpha would undo the fade's progress.
  const float alpha = _spriteRenderer->color.a;
  _spriteRenderer->color = tint;
  _spriteRenderer->color.a = alpha;
}

void ZombieSurvivalZombieEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ZombieSurvivalHPEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance();
  if (manager == nullptr) return;
  if (!_isDeadTween) {
    _checkTime += elapseSeconds;
    if (_checkTime >= _checkInterval) {
      _checkTime = 0;
      // No avatar to chase: the zombie keeps its heading.
      if (ZombieSurvivalPlayerEntity* target = manager->GetNearPlayer(transform()->position())) {
        const engine::Vector3 me = transform()->position();
        const engine::Vector3 p = target->transform()->position();
        const engine::Vector3 d{p.x - me.x, 0, p.z - me.z};
        // Right on top of the target there is no direction to look in, so within 0.00001 units the
        // heading is kept.
        if (d.x * d.x + d.z * d.z > 1e-10f) transform()->SetRotation(engine::Quat::LookRotation(d));
      }
      // Walking is done through the transform, so any speed the body has picked up is cleared at
      // each check; left alone it would add drift to the walk.
      if (_rigidbody != nullptr) {
        _rigidbody->SetVelocity({0, 0, 0});
        _rigidbody->SetAngularVelocity({0, 0, 0});
      }
    }
    transform()->SetPosition(transform()->position() + transform()->forward() * (_moveSpeed * elapseSeconds));
  }
  if (_isOverlay) {
    _overlayTime += elapseSeconds;
    _tempOverlayOverTime += elapseSeconds;
    if (_overlayTime > _overlayInterval) {
      _overlayTime = 0;
      _isShowOverlay = !_isShowOverlay;
      SetTint(_isShowOverlay ? manager->beattackMaterial : _spriteMaterial);
    }
    // OnHit starts this timer at 0.05, so the flash ends a little over 0.25 s after the hit. With
    // frames of 0.02 s the tint goes on at 0.06 s, off at 0.12, on at 0.18 and off at 0.24, and
    // the flash ends at 0.26.
    if (_tempOverlayOverTime > _overlayOverTime) {
      _isOverlay = false;
      _isShowOverlay = false;
      SetTint(_spriteMaterial);
    }
  }
}

void ZombieSurvivalZombieEntity::OnTriggerEnter(engine::Collider* other) { Touch(other); }
void ZombieSurvivalZombieEntity::OnTriggerStay(engine::Collider* other) { Touch(other); }

// Contact with an avatar, fading or not: one hit a second, shared by every avatar it touches.
void ZombieSurvivalZombieEntity::Touch(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->tag() != ZombieSurvivalPlayerEntity::playerTag) return;
  auto* player = other->gameObject()->GetComponentInParent<ZombieSurvivalPlayerEntity>();
  if (player == nullptr) return;
  const float now = ZombieSurvivalManager::Now();
  if (now < _damageTime) return;
  // A hit at 10 s blocks further ones until 11 s, when contact counts again. The enter and stay
  // callbacks share this clock, so both arriving at the same moment can't hurt twice.
  _damageTime = now + _damageInterval;
  player->OnHit(this, _damage);
}

void ZombieSurvivalZombieEntity::OnHit(Vorn::Entity* attacker, float damage) {
  // Once health is gone, shots into the fading body stop here and can't start another flash.
  if (_hp <= 0) return;
  // A hit during a running flash still costs health but doesn't restart the flash.
  if (!_isOverlay) {
    _overlayTime = 0;
    _isShowOverlay = false;
    _isOverlay = true;
    _tempOverlayOverTime = _overlayInterval;
  }
  ReduceHP(attacker, damage);
}

void ZombieSurvivalZombieEntity::OnDead(Vorn::Entity* attacker) {
  bool isRound = false;
  if (IZombieSurvivalAttacker* source = AttackerOf(attacker)) {
    _beattackPlayerIndex = source->GetPlayerIndex();
    isRound = source->IsRoundWeapon();
  } else {
    engine::Log::Info("ZombieSurvival: a zombie was killed by " +
                      std::string(attacker != nullptr ? attacker->gameObject()->name() : "nothing") +
                      ", which credits no seat.");
  }
  // Set before the manager is told, so fading() is already true while OnZombieDead runs.
  _isDeadTween = true;
  if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance())
    manager->OnZombieDead(this, _beattackPlayerIndex, isRound);
  if (_spriteRenderer == nullptr) {
    HideSelf();
    return;
  }
  engine::SpriteRenderer* sprite = _spriteRenderer;
  _fade = engine::Tweens::FadeAlpha([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0,
                                    0.5f);
  _fade->OnComplete([this] {
    // Cleared first because HideSelf can lead to OnHide, which would otherwise kill the tween
    // whose callback is still running.
    _fade = nullptr;
    HideSelf();
  });
}

void ZombieSurvivalZombieEntity::HideSelf() {
  _isDeadTween = false;
  MatchEntities::Hide(this);
}

}  // namespace Vorn::Main

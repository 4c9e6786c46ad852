/*
 * Runs one avatar's life cycle: walking, facing, taking hits, falling and returning. OnInit looks
 * up children and components, OnShow applies the seat's data, and the match events switch
 * isGaming. SetMoveRotate stores a direction that OnUpdate turns into steps; OnUpdate also runs
 * the death and shield timers, ticks the weapon and then re-places the bar. Facing is shared with
 * the weapon: it calls LookAt when it finds a target, and its isNoAttack tells SetMoveRotate
 * whether the stick may turn the avatar.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalPlayerEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalEntityData.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeapon.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

namespace {

// Gives null when the child is absent or has no SpriteRenderer, so callers test the result before
// use; root itself must not be null.
engine::SpriteRenderer* ChildSprite(engine::Transform* root, const char* name) {
  engine::Transform* child = root->Find(name);
  return child != nullptr ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void ZombieSurvivalPlayerEntity::OnInit(const std::any& userData) {
  ZombieSurvivalHPEntity::OnInit(userData);
  _shootWeapon = gameObject()->GetComponentInChildren<ZombieSurvivalShootWeapon>(true);
  if (engine::Transform* shield = transform()->Find("HitableShield")) _objShield = shield->gameObject();
  _spriteHead = ChildSprite(transform(), "playerHead");
  _spriteHard = ChildSprite(transform(), "playerHand");
  _spriteHard1 = ChildSprite(transform(), "playerHand1");
  _transHP = transform()->Find("playerHPBG");
  // The coloured bar is taken as the track's first child, so nothing may be inserted ahead of it
  // under playerHPBG.
  if (_transHP != nullptr && _transHP->childCount() > 0)
    _spriteHP = _transHP->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
  _collider = gameObject()->GetComponent<engine::Collider>();
  _rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
  ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance();
  // Without a manager 50 hit points stand in. UpdataHP is called by hand because this class adds
  // the redraw to the ResetHP without arguments, not to this overload.
  ResetHP(manager != nullptr ? manager->playerMaxHP : 50);
  UpdataHP();
}

void ZombieSurvivalPlayerEntity::OnShow(const std::any& userData) {
  ZombieSurvivalHPEntity::OnShow(userData);
  // Data of another type gives null here; the earlier seat, speed and weapon setup then stay as
  // they were.
  const auto* data = dynamic_cast<const ZombieSurvivalPlayerEntityData*>(m_EntityData);
  ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance();
  if (data != nullptr) {
    playerIndex = data->playerIndex;
    // playerIndex has to be set before this, since InitWeapon copies it from the avatar for its
    // bullets.
    if (_shootWeapon != nullptr) _shootWeapon->InitWeapon(this, data->shootWeaponType);
    moveSpeedScale = data->playerMoveSpeedScale;
    if (_spriteHP != nullptr) _spriteHP->color = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
  }
  // Odd seats carry the bar towards negative z, even seats towards positive z: seat 3 gives -0.5,
  // seat 4 gives 0.5.
  _hpOffset = {0, 0, playerIndex % 2 == 1 ? -0.5f : 0.5f};
  isGaming = false;
  _isDead = false;
  _deadTime = 0;
  _moveRotate = {0, 0, 0};
  SetInvincibleState(false);
  if (_objShield != nullptr) _objShield->SetActive(false);
  if (_collider != nullptr) _collider->SetEnabled(true);
  // Has to precede ResetHP, whose redraw divides by _maxHp.
  if (manager != nullptr) _maxHp = manager->playerMaxHP;
  ResetHP();
  gameObject()->SetName("ZombieSurvivalPlayer" + std::to_string(playerIndex));
  if (manager != nullptr) manager->OnPlayerLoaded(playerIndex, this);
  const std::string seat = std::to_string(playerIndex);
  const char* atlas = ZombieSurvivalManager::atlasName;
  if (_spriteHead != nullptr)
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteHead, atlas, "Player" + seat + "_1", false, "Modules");
  for (engine::SpriteRenderer* hand : {_spriteHard, _spriteHard1})
    if (hand != nullptr)
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(hand, atlas, "Player" + seat + "_2", false, "Modules");
  PlaceBar();
  Subscribe(ZombieSurvivalManager::Context().events(), &ZombieSurvivalPlayerEntity::OnGameStart);
  Subscribe(ZombieSurvivalManager::Context().events(), &ZombieSurvivalPlayerEntity::OnGameEnd);
}

void ZombieSurvivalPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  if (_shootWeapon != nullptr) _shootWeapon->OnHide();
  isGaming = false;
  ZombieSurvivalHPEntity::OnHide(isShutdown, userData);
}

void ZombieSurvivalPlayerEntity::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }
void ZombieSurvivalPlayerEntity::OnGameEnd(const GameEndEventArgs&) { SetGamingState(false); }

// Switching off freezes the death and shield timers as well as walking, because OnUpdate advances
// them while isGaming is set; switched on again, they go on from where they stood.
void ZombieSurvivalPlayerEntity::SetGamingState(bool active) {
  isGaming = active;
  // A dead avatar's weapon comes back on with the avatar.
  if (_shootWeapon != nullptr) _shootWeapon->SetWeaponActive(active && !_isDead);
}

// Switching on restarts the timer, so a repeated call gives a full _invincibleInterval again. The
// shield sprite is left to the caller.
void ZombieSurvivalPlayerEntity::SetInvincibleState(bool invincible) {
  _isInvincible = invincible;
  if (invincible) _invincibleTime = 0;
}

bool ZombieSurvivalPlayerEntity::shieldShown() const { return _objShield != nullptr && _objShield->activeSelf(); }

// The direction is kept at its full length, which scales the speed in OnUpdate. The stick turns
// the avatar only while the weapon has no target. The limit is on the squared length, so sticks
// shorter than 0.00001 keep the old facing instead of asking for a rotation towards nothing.
void ZombieSurvivalPlayerEntity::SetMoveRotate(engine::Vector3 moveRotate) {
  _moveRotate = moveRotate;
  const bool noTarget = _shootWeapon == nullptr || _shootWeapon->isNoAttack;
  if (noTarget && moveRotate.x * moveRotate.x + moveRotate.z * moveRotate.z >= 1e-10f)
    transform()->SetRotation(engine::Quat::LookRotation({moveRotate.x, 0, moveRotate.z}));
}

void ZombieSurvivalPlayerEntity::ChangeShootWeapon(ZombieSurvivalShootWeaponType shootWeaponType,
                                                   int shootWeaponLevel) {
  if (_shootWeapon != nullptr) _shootWeapon->SetWeaponType(shootWeaponType, shootWeaponLevel);
}

// Joins the redraw to the refill, so that OnShow, ResetPlayer and the return from death need no
// UpdataHP of their own.
void ZombieSurvivalPlayerEntity::ResetHP() {
  ZombieSurvivalHPEntity::ResetHP();
  UpdataHP();
}

// Puts the avatar back at its seat's spawn point, alive, with full hit points and the level 0 gun.
// It leaves isGaming and the weapon off, so SetGamingState(true) has to follow before it walks or
// fires.
void ZombieSurvivalPlayerEntity::ResetPlayer() {
  _isDead = false;
  _deadTime = 0;
  isGaming = false;
  if (_collider != nullptr) _collider->SetEnabled(true);
  ResetHP();
  if (_rigidbody != nullptr) {
    _rigidbody->SetVelocity({0, 0, 0});
    _rigidbody->SetAngularVelocity({0, 0, 0});
  }
  ChangeShootWeapon(ZombieSurvivalShootWeaponType::Gun, 0);
  if (_shootWeapon != nullptr) _shootWeapon->SetWeaponActive(false);
  if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance())
    transform()->SetPosition(manager->GetPlayerSpawnPoint(playerIndex));
  transform()->SetRotation(engine::Quat::Identity());
  PlaceBar();
}

// The height difference is dropped so that the avatar turns in the floor plane without tilting; a
// target at the same spot leaves the facing alone.
void ZombieSurvivalPlayerEntity::LookAt(engine::Vector3 targetPosition) {
  const engine::Vector3 me = transform()->position();
  const engine::Vector3 d{targetPosition.x - me.x, 0, targetPosition.z - me.z};
  if (d.x * d.x + d.z * d.z < 1e-10f) return;
  transform()->SetRotation(engine::Quat::LookRotation(d));
}

void ZombieSurvivalPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ZombieSurvivalHPEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (isGaming) {
    if (_isDead) {
      _deadTime += elapseSeconds;
      if (_deadTime >= _deadInterval) {
        _deadTime = 0;
        // The avatar returns where it fell, since the dead branch does not move it. Flag and
        // shield sprite go on together here and off together below.
        _isDead = false;
        SetInvincibleState(true);
        if (_objShield != nullptr) _objShield->SetActive(true);
        if (_shootWeapon != nullptr) _shootWeapon->SetWeaponActive(true);
        ResetHP();
      }
    } else {
      if (_moveRotate.x != 0 || _moveRotate.z != 0) {
        // With a stick of (1, 0, 0), a scale of 1.5 and a frame of 0.02 s the step is 0.03 along
        // x. The clamp then holds the avatar's centre, not its edge, inside the floor.
        engine::Vector3 p = transform()->position() + _moveRotate * (moveSpeedScale * elapseSeconds);
        if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance()) {
          const ZombieSurvivalTuning& t = manager->tuning();
          p.x = std::clamp(p.x, -t.floorHalfWidth, t.floorHalfWidth);
          p.z = std::clamp(p.z, -t.floorHalfDepth, t.floorHalfDepth);
        }
        transform()->SetPosition(p);
      }
      if (_isInvincible) {
        _invincibleTime += elapseSeconds;
        if (_invincibleTime >= _invincibleInterval) {
          _invincibleTime = 0;
          _isInvincible = false;
          if (_objShield != nullptr) _objShield->SetActive(false);
        }
      }
    }
  }
  // Runs outside the isGaming test because the weapon has its own active flag. It follows the
  // step, so the target search starts from the new position, and PlaceBar comes last because both
  // the step and LookAt carry the bar along.
  if (_shootWeapon != nullptr) _shootWeapon->Tick(elapseSeconds);
  PlaceBar();
}

// The bar is a child of the avatar and would turn with it, so its world position and rotation are
// written anew, laying it flat above or below the avatar.
void ZombieSurvivalPlayerEntity::PlaceBar() {
  if (_transHP == nullptr) return;
  _transHP->SetPosition(transform()->position() + _hpOffset);
  _transHP->SetRotation(engine::Quat::Euler(90, 0, 0));
}

// With IsDamage set a hit is logged and costs nothing. At 0 hit points ReduceHP is skipped, so
// further hits on a fallen avatar take nothing more.
void ZombieSurvivalPlayerEntity::OnHit(Vorn::Entity* attacker, float damage) {
  if (IsDamage) {
    engine::Log::Info("Onhit" + std::to_string(damage));
    return;
  }
  if (_isInvincible) return;
  if (_hp > 0) ReduceHP(attacker, damage);
  UpdataHP();
}

// At 25 of 50 hit points the width is 0.48 and the centre moves to -0.24, which keeps the left
// edge at -0.48, where the full bar has it. A maximum of 0 draws an empty bar instead of dividing
// by it.
void ZombieSurvivalPlayerEntity::UpdataHP() {
  const float ratio = _maxHp > 0 ? std::clamp(_hp / _maxHp, 0.0f, 1.0f) : 0.0f;
  _hpSize = {_hpWidth * ratio, 0.16f};
  if (_spriteHP != nullptr) {
    _spriteHP->SetSize(_hpSize);
    // Filled from the left edge of the bar.
    _spriteHP->transform()->SetLocalPosition({-(_hpWidth - _hpSize.x) / 2, 0, 0});
  }
}

// When OnPlayerDead returns true the avatar is not marked dead here and no effect is shown.
// Otherwise, also without a manager, the return timer starts and the weapon goes quiet; repeated
// calls while dead do nothing.
void ZombieSurvivalPlayerEntity::OnDead(Vorn::Entity* /*attacker*/) {
  if (_isDead) return;
  ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance();
  if (manager != nullptr && manager->OnPlayerDead()) return;
  EntityExtension::ShowEffect(ZombieSurvivalManager::Context().entities(), ZombieSurvivalManager::playerDeadEffect,
                              transform()->position(), engine::Quat::Euler(90, 0, 0), {3, 3, 3}, false);
  _isDead = true;
  _deadTime = 0;
  if (_shootWeapon != nullptr) _shootWeapon->SetWeaponActive(false);
}

}  // namespace Vorn::Main

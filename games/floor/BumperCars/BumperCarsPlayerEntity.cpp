/*
 * Takes one car through a match: prepared for its seat when shown, steered while the match runs,
 * worn down by strikes and taken out at 0 HP. OnInit looks up the parts hung on the car object,
 * and OnShow resets HP, look and body motion before it subscribes to the start and end events.
 * Those events switch isGaming, which gates Move and is copied to the computer driver. A strike
 * runs from TakeDamage through SetHP to a damage look or to Death, and SetHP then passes the
 * remaining share to the manager. Bumps push the body directly, apart from the steering.
 */
#include "games/floor/BumperCars/BumperCarsPlayerEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/ForceMode.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "framework/UIUtils.h"
#include "games/floor/BumperCars/BumperCarsAI.h"
#include "games/floor/BumperCars/BumperCarsManager.h"
#include "games/floor/BumperCars/BumperCarsPlayerEntityData.h"
#include "games/floor/BumperCars/BumperCarsPlayerTrigger.h"
#include "match/EntityExtension.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

void BumperCarsPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _triggers = gameObject()->GetComponentsInChildren<BumperCarsPlayerTrigger>(true);
  // A trigger without its playerEntity ignores what it touches, so the car cannot strike until
  // this link is set.
  for (BumperCarsPlayerTrigger* trigger : _triggers) trigger->playerEntity = this;
  _rig = gameObject()->GetComponent<engine::Rigidbody>();
  _bumpercarDust = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void BumperCarsPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  _data = dynamic_cast<BumperCarsPlayerEntityData*>(m_EntityData);
  BumperCarsManager* manager = BumperCarsManager::Instance();
  // Without its data or a manager the car is neither added to the match nor subscribed to its
  // events.
  if (_data == nullptr || manager == nullptr) return;
  playerIndex = _data->playerIndex;
  teamIndex = _data->teamIndex;
  for (int k = 1; k <= 3; ++k) {
    _carSpritePath[static_cast<size_t>(k - 1)] = "player" + std::to_string(playerIndex) + "_" + std::to_string(k);
  }
  // Needs the sprite names filled in above, as the state picks one of them.
  SetBumperCarsState(BumperCarsState::None);
  aiType = _data->aiType;
  isGaming = false;  // still until this match starts, also when the last one was left midway
  const bool driven = aiType == GameAIType::Easy || aiType == GameAIType::Medium || aiType == GameAIType::Hard;
  // A pooled car may have driven another seat: its top speed is its seat's, a computer's by level.
  const BumperCarsTuning& tuning = manager->tuning();
  const size_t level = static_cast<size_t>(static_cast<int>(aiType) - 1);
  const float scale = driven && level < tuning.aiSpeedScale.size() ? tuning.aiSpeedScale[level] : 1;
  // With the default tuning a scale of 1.3 gives a top speed of 3.9 and an acceleration of 6.5.
  _steering.maxSpeed = tuning.maxSpeed * scale;
  _steering.acceleration = tuning.acceleration * scale;
  // Comes after isGaming is cleared, because the driver copies that flag and has to wait for the
  // start event.
  if (driven) AttachDriver(aiType);
  manager->AddPlayer(this);
  _isDeath = false;
  hp = manager->MaxHp();
  if (_rig != nullptr) {
    // OnGameEnd leaves the body kinematic; a reused car must be dynamic again or forces would not
    // move it.
    _rig->SetIsKinematic(false);
    _rig->SetVelocity({0, 0, 0});
    _rig->SetAngularVelocity({0, 0, 0});
  }
  // Death switches the object off, so a car that exploded in its last match has to be switched on
  // here.
  gameObject()->SetActive(true);
  Subscribe(BumperCarsManager::Context().events(), &BumperCarsPlayerEntity::OnGameStart);
  Subscribe(BumperCarsManager::Context().events(), &BumperCarsPlayerEntity::OnGameEnd);
}

void BumperCarsPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

BumperCarsAI* BumperCarsPlayerEntity::AttachDriver(GameAIType level) {
  _ai = ComputerSeat::Attach<BumperCarsAI>(gameObject());
  _ai->OnInit(level, this);
  _ai->isGaming = isGaming;
  return _ai;
}

void BumperCarsPlayerEntity::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }

void BumperCarsPlayerEntity::OnGameEnd(const GameEndEventArgs&) {
  SetGamingState(false);
  if (_rig == nullptr) return;
  _rig->SetVelocity({0, 0, 0});
  // Kinematic, so that late contacts cannot push the car once the match is over.
  _rig->SetIsKinematic(true);
}

void BumperCarsPlayerEntity::SetGamingState(bool gamingState) {
  isGaming = gamingState;
  if (_ai != nullptr) _ai->isGaming = gamingState;
}

void BumperCarsPlayerEntity::Move(engine::Vector2 moveVector) {
  if (_isDeath || !isGaming || _rig == nullptr) return;
  _steering.Steer(*_rig, CarSteering::FloorDirection(moveVector), engine::Time::deltaTime());
}

void BumperCarsPlayerEntity::StopMove(float speedslow) { _steering.Slow(speedslow); }

bool BumperCarsPlayerEntity::TakeDamage(const std::string& part) {
  BumperCarsManager* manager = BumperCarsManager::Instance();
  // A car already out loses no more HP; the result still reports the HP it has.
  if (!_isDeath && manager != nullptr) {
    // The share of its speed the struck car keeps; a part of another name stops it.
    float keep = part == "Head" ? 0.1f : part == "Body" ? 0.5f : 0.0f;
    _steering.Slow(keep);
    SetHP(hp - manager->StrikeDamage(part));
  }
  return hp <= 0;
}

// With 20 HP, thresholds 14 and 7 and strikes of 6, the car goes to 14 (not below 14, so no
// change), 8 (Slight), 2 (Serious) and then -4, which is stored as 0 and ends in Death.
void BumperCarsPlayerEntity::SetHP(int value) {
  BumperCarsManager* manager = BumperCarsManager::Instance();
  hp = value;
  if (value <= 0) {
    hp = 0;
    Death();
  } else if (manager != nullptr) {
    // The lower threshold is tested first, since an HP below it is normally below the other too.
    // The look is set only when it changes, so the dust is not started again by each strike.
    if (value < manager->tuning().severeWound) {
      if (_bumperCarsState != BumperCarsState::Serious) SetBumperCarsState(BumperCarsState::Serious);
    } else if (value < manager->tuning().minorWound) {
      if (_bumperCarsState != BumperCarsState::Slight) SetBumperCarsState(BumperCarsState::Slight);
    }
  }
  // Also reached after Death, so the share sent for a destroyed car is 0. The test on MaxHp keeps
  // the division from having a zero divisor.
  if (manager != nullptr && manager->MaxHp() > 0) {
    manager->SetPlayerHp(playerIndex, static_cast<float>(hp) / static_cast<float>(manager->MaxHp()));
  }
}

// The state's number is the index of its sprite: None gives "player1_1" for seat 1, Serious
// "player1_3". Slight leaves the dust as it is.
void BumperCarsPlayerEntity::SetBumperCarsState(BumperCarsState state) {
  _bumperCarsState = state;
  const std::string& sprite = _carSpritePath[static_cast<size_t>(state)];
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteRenderer, atlasName, sprite, true, "Modules");
  if (_bumpercarDust == nullptr) return;
  if (state == BumperCarsState::None) _bumpercarDust->Stop();
  if (state == BumperCarsState::Serious) _bumpercarDust->Play();
}

void BumperCarsPlayerEntity::Death() {
  if (_isDeath) return;
  // Set before the manager is told, so that a second call arriving from there returns at once.
  _isDeath = true;
  BumperCarsManager::Context().PlaySound(static_cast<int>(SoundID::Explosion));
  EntityExtension::ShowEffect(entityManager(), BumperCarsManager::explosionEffectName, transform()->position(),
                              engine::Quat::Identity(), false);
  if (_rig != nullptr) _rig->SetVelocity({0, 0, 0});
  if (BumperCarsManager* manager = BumperCarsManager::Instance()) manager->RemovePlayer(this);
  gameObject()->SetActive(false);
}

void BumperCarsPlayerEntity::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (other == nullptr) return;
  BumperCarsManager* manager = BumperCarsManager::Instance();
  const std::string& name = other->name();
  if (name != floorName && name != wallName && manager != nullptr) {
    // A collision reported without contact points is placed at the car's own centre.
    engine::Vector3 point = collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    manager->CreateEffect(point);
    BumperCarsManager::Context().PlaySound(static_cast<int>(SoundID::Collision));
    if (!_isDeath && _rig != nullptr) {
      engine::Vector3 away = engine::Mathf::Normalized(transform()->position() - point);
      float strength =
          engine::Mathf::IsZero(_steering.heading) ? restingBounce : static_cast<float>(manager->tuning().hitForce);
      // An impulse changes speed by strength over mass: with the default hitForce of 20 and mass
      // of 3 that is about 6.7 units per second, against 0.7 for restingBounce.
      _rig->AddForce(away * strength, engine::ForceMode::Impulse);
    }
  }
  // A car is tagged on its root, which carries its body; its parts are the colliders below.
  engine::GameObject* carObject = collision.rigidbody != nullptr ? collision.rigidbody->gameObject() : other;
  if (carObject->CompareTag(playerTag) && _ai != nullptr) _ai->ChangeState(BumperCarsAI::BumperCarsAIState::Find);
}

}  // namespace Vorn::Main

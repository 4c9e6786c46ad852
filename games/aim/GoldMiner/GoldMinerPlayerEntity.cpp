/*
 * Moves one miner's hook from two numbers, an angle and a distance from the anchor, which the
 * current step changes and PlaceHook turns into a pose each frame. A tap sends the swinging hook
 * out, a contact with an item or the field's bound starts the reel-in, and Land takes the points
 * and returns to swinging. Props arrive as events and change the reel-in speed, the sight line or
 * the item on the hook. OnInit looks up the template's nodes once, while OnShow and ResetPlayer
 * bring the miner to its starting state.
 */
#include "games/aim/GoldMiner/GoldMinerPlayerEntity.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/aim/GoldMiner/GoldMinerAI.h"
#include "games/aim/GoldMiner/GoldMinerHook.h"
#include "games/aim/GoldMiner/GoldMinerItemEntity.h"
#include "games/aim/GoldMiner/GoldMinerManager.h"
#include "games/aim/GoldMiner/GoldMinerPlayerEntityData.h"
#include "games/aim/GoldMiner/GoldMinerPropAddEventArgs.h"
#include "games/aim/GoldMiner/GoldMinerPropUseEventArgs.h"
#include "games/aim/GoldMiner/GoldMinerSprite.h"

namespace Vorn::Main {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

// A node or component the template lacks stays null, and later code checks for that.
void GoldMinerPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _ropeTf = transform()->Find("rope");
  _hookTf = transform()->Find("hook");
  _hookOriginPos = transform()->Find("hookOriginPos");
  if (_hookTf != nullptr) {
    _hookItemPosTf = _hookTf->Find("hookItemPos");
    if (auto* relay = _hookTf->gameObject()->GetComponent<GoldMinerHook>())
      relay->AddTriggerEnterListener([this](engine::Collider* other) { OnHookTriggerEnter(other); });
    _hookBoxCollider = _hookTf->gameObject()->GetComponent<engine::BoxCollider>();
    _hookSprite = _hookTf->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  }
  if (_ropeTf != nullptr) _lineRenderer = _ropeTf->gameObject()->GetComponent<engine::LineRenderer>();
  if (_hookItemPosTf != nullptr) {
    _sightLineRenderer = _hookItemPosTf->gameObject()->GetComponent<engine::LineRenderer>();
    // Hidden until the sight prop is used; RockStep then switches it on.
    if (_sightLineRenderer != nullptr) _sightLineRenderer->SetEnabled(false);
  }
  _skeletonAnim = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
}

void GoldMinerPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  _playerEntityData = dynamic_cast<GoldMinerPlayerEntityData*>(m_EntityData);
  GoldMinerManager* manager = GoldMinerManager::Instance();
  // Without its record or a running manager the miner stops here and is never registered for its
  // seat.
  if (_playerEntityData == nullptr || manager == nullptr) return;
  _playerIndex = _playerEntityData->playerIndex;
  // The pose is set before PlaceHook, because the rope line is drawn between world positions.
  transform()->SetPosition(_playerEntityData->position);
  transform()->SetRotation(engine::Quat::Euler(0, _playerEntityData->rotationY, 0));
  manager->OnPlayerLoaded(_playerIndex, this);
  // Seats count from 1, the icon list from 0.
  GoldMinerSprite::Set(_hookSprite, manager->GetHookIcon(_playerIndex - 1));
  _angle = 90;
  _distance = manager->tuning().hookRest;
  PlaceHook();
  _v2LineTexture = {2, 1};
  isForwardLeft = false;
  InitPlayer();
}

// Relies on the record that OnShow has checked. Human seats get no computer player, and the flags
// and lists of an earlier match are cleared.
void GoldMinerPlayerEntity::InitPlayer() {
  _playerAIType = _playerEntityData->aiType;
  // Extra is reached only by the command line; it plays Hard's row.
  if (_playerAIType != GameAIType::NotAI) {
    _playerAI = ComputerSeat::Attach<GoldMinerAI>(gameObject());
    _playerAI->OnInit(_playerAIType, this);
  }
  if (_skeletonAnim != nullptr) {
    // One name serves both the animator's skin and the sprite: seat 2 uses "miner2".
    const std::string skin = "miner" + std::to_string(_playerIndex);
    _skeletonAnim->SetSkin(skin);
    _skeletonAnim->SetSlotsToSetupPose();
    GoldMinerSprite::Set(_skeletonAnim->gameObject()->GetComponent<engine::SpriteRenderer>(), skin);
  }
  PlayIdleAnim();
  catchedItemTypes.clear();
  BoomDestroyStone = false;
  _ropeState = GoldMinerRopeState::Rock;
  _isAddPowerPropUsed = false;
  _isSightPropUsed = false;
  _shortenSpeedAdd = 0;
  _shortenSpeedTime = 0;
  SetHookTrigger(false);
  Subscribe(GoldMinerManager::Context().events(), &GoldMinerPlayerEntity::OnPropUseEvent);
}

void GoldMinerPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  // A caught item hangs under the hook, outside the layout, so the miner must destroy it itself.
  DropItem();
  ComputerSeat::Retire(_playerAI);
  Vorn::Entity::OnHide(isShutdown, userData);
}

void GoldMinerPlayerEntity::PlayIdleAnim() {
  if (_skeletonAnim != nullptr) _skeletonAnim->SetAnimation(0, "idle", true);
}

void GoldMinerPlayerEntity::PlayPullAnim() {
  if (_skeletonAnim != nullptr) _skeletonAnim->SetAnimation(0, "pull", true);
}

engine::Vector3 GoldMinerPlayerEntity::OutDirection() const {
  // The anchor's right is +x, its forward +z: 45 degrees points out to the left, 135 to the right.
  const float a = _angle * kDegToRad;
  // The vector has length 1: 90 degrees gives (0, 0, 1) and 45 about (-0.71, 0, 0.71) before the
  // anchor's rotation. PlaceHook uses the same formula in local space; if one changes without the
  // other, the aim and the hook's path part.
  return engine::Quat::Rotate(transform()->rotation(), {-std::cos(a), 0, std::sin(a)});
}

engine::Vector3 GoldMinerPlayerEntity::HookPosition() const {
  return _hookTf != nullptr ? _hookTf->position() : transform()->position();
}

// Derives the whole pose from _angle and _distance, so code that changes either must call this for
// the change to show.
void GoldMinerPlayerEntity::PlaceHook() {
  if (_hookTf == nullptr) return;
  const float a = _angle * kDegToRad;
  const engine::Vector3 out{-std::cos(a), 0, std::sin(a)};
  _hookTf->SetLocalPosition(out * _distance);
  // 90 degrees is straight ahead and so no turn; 45 degrees gives a turn of -45.
  _hookTf->SetLocalRotation(engine::Quat::Euler(0, _angle - 90, 0));
  // The renderer was found on the rope node, so _ropeTf is set whenever this holds.
  if (_lineRenderer != nullptr) {
    _lineRenderer->SetPositionCount(2);
    _lineRenderer->SetPosition(0, _ropeTf->position());
    _lineRenderer->SetPosition(1, _hookTf->position());
  }
  _v2LineTexture = {3 * _distance, 1};
}

void GoldMinerPlayerEntity::SetAngle(float angle) {
  _angle = std::fmin(90 + swingHalf, std::fmax(90 - swingHalf, angle));
  PlaceHook();
}

// The steps call this each frame, so the collider is touched only when the value changes.
void GoldMinerPlayerEntity::SetHookTrigger(bool trigger) {
  if (_hookBoxCollider != nullptr && _hookBoxCollider->isTrigger() != trigger) _hookBoxCollider->SetIsTrigger(trigger);
}

bool GoldMinerPlayerEntity::sightLineShown() const {
  return _sightLineRenderer != nullptr && _sightLineRenderer->enabled();
}

void GoldMinerPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  // StretchStep and Land use the manager without checking it again.
  if (GoldMinerManager::Instance() == nullptr) return;
  switch (_ropeState) {
    case GoldMinerRopeState::Shorten:
      ShortenStep(elapseSeconds);
      break;
    case GoldMinerRopeState::Stretch:
      StretchStep(elapseSeconds);
      break;
    default:
      RockStep(elapseSeconds);
      break;
  }
  // Runs after the step, so the hook shows this frame's angle and distance.
  PlaceHook();
}

void GoldMinerPlayerEntity::RockStep(float dt) {
  // Flying and reeling in both hide the line, so each swinging frame shows it again and moves its
  // ends.
  if (_isSightPropUsed && _sightLineRenderer != nullptr) {
    _sightLineRenderer->SetEnabled(true);
    ShowSightLine();
  }
  SetHookTrigger(false);
  // At 30 degrees a second a frame of 0.02 seconds turns the hook by 0.6 degrees.
  const float turn = static_cast<float>(_rotateSpeed) * dt;
  // While isForwardLeft is set the angle grows, which swings the hook to the right as OutDirection
  // counts. The clamp stops it exactly at the limit, and the next frame only flips the direction
  // without moving.
  if (isForwardLeft) {
    if (_angle < 90 + swingHalf) {
      _angle = std::fmin(90 + swingHalf, _angle + turn);
    } else {
      isForwardLeft = false;
    }
  } else {
    if (_angle > 90 - swingHalf) {
      _angle = std::fmax(90 - swingHalf, _angle - turn);
    } else {
      isForwardLeft = true;
    }
  }
}

// Called only with a sight line renderer present. When the ray hits nothing within its length, the
// line keeps its former ends.
void GoldMinerPlayerEntity::ShowSightLine() {
  const engine::Vector3 from = _hookItemPosTf != nullptr ? _hookItemPosTf->position() : HookPosition();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(from, OutDirection(), hit, sightLength)) {
    _sightLineRenderer->SetPositionCount(2);
    _sightLineRenderer->SetPosition(0, from);
    _sightLineRenderer->SetPosition(1, hit.point);
  }
}

void GoldMinerPlayerEntity::StretchStep(float dt) {
  if (_sightLineRenderer != nullptr) _sightLineRenderer->SetEnabled(false);
  // The hook's collider is a trigger only during the flight.
  SetHookTrigger(true);
  // Nothing in this step ends the flight; that is left to OnHookTriggerEnter.
  _distance += GoldMinerManager::Instance()->tuning().defaultSpeed * dt;
}

// A tap's boost counts until its end time: a speed of 1 with an addition of 2 reels at 3, then at
// 1 again. Further taps move the end time but do not add up.
float GoldMinerPlayerEntity::ShortenSpeed() const {
  float speed = _moveSpeed;
  if (GoldMinerManager::Now() < _shortenSpeedTime) speed += _shortenSpeedAdd;
  return speed;
}

void GoldMinerPlayerEntity::ShortenStep(float dt) {
  if (_sightLineRenderer != nullptr) _sightLineRenderer->SetEnabled(false);
  SetHookTrigger(false);
  _distance -= ShortenSpeed() * dt;
  // The distance is not put back to hookRest, so the hook swings on from where it crossed the
  // limit.
  if (_distance < landDistance) Land();
}

// Also runs for an empty hook, after a miss or a boom; then only the state and the animation
// change.
void GoldMinerPlayerEntity::Land() {
  GoldMinerManager* manager = GoldMinerManager::Instance();
  if (_itemEntity != nullptr) {
    // A copy, so the values below do not depend on the item while event handlers run.
    const GoldMinerItemEntityData item = _itemEntity->ItemEntityData();
    if (engine::Trace::enabled())
      engine::Trace::Emit("goldminer_land", {{"seat", _playerIndex},
                                             {"item", static_cast<int>(item.ItemType)},
                                             {"score", item.Score},
                                             {"counts", manager->IsGaming()}});
    // A hook still out when the match ends goes on reeling in, but its item no longer scores.
    if (manager->IsGaming()) manager->AddPlayerScore(_playerIndex, item.Score);
    if (item.ItemType == GoldMinerItemType::LuckyBag) {
      // Boom is in each draw, the other two only while unused: once both are in use, a bag gives
      // Boom. The draw indexes the list directly, so Range must exclude its upper bound.
      std::vector<GoldMinerPropType> props{GoldMinerPropType::Boom};
      if (!_isAddPowerPropUsed) props.push_back(GoldMinerPropType::AddPower);
      if (!_isSightPropUsed) props.push_back(GoldMinerPropType::Sight);
      const GoldMinerPropType prop =
          props[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(props.size())))];
      GoldMinerManager::Context().Fire(this, GoldMinerPropAddEventArgs::Create(_playerIndex, prop, 1));
    }
    // The manager's reports count these kinds for the winner.
    catchedItemTypes.push_back(item.ItemType);
    DropItem();
  }
  _ropeState = GoldMinerRopeState::Rock;
  PlayIdleAnim();
}

// Clearing the pointer makes a second call harmless and tells Land that the hook is empty.
void GoldMinerPlayerEntity::DropItem() {
  if (_itemEntity != nullptr) engine::GameObject::Destroy(_itemEntity->gameObject());
  _itemEntity = nullptr;
}

void GoldMinerPlayerEntity::OnHookTriggerEnter(engine::Collider* other) {
  if (other == nullptr || GoldMinerManager::Instance() == nullptr) return;
  engine::GameObject* object = other->gameObject();
  const float defaultSpeed = GoldMinerManager::Instance()->tuning().defaultSpeed;
  // The bound sends the hook back whatever its state, and at the default speed since it carries
  // nothing.
  if (object->CompareTag(GoldMinerManager::boundTag)) {
    _ropeState = GoldMinerRopeState::Shorten;
    _moveSpeed = defaultSpeed;
    PlayPullAnim();
    return;
  }
  auto* item = object->GetComponent<GoldMinerItemEntity>();
  // Only a flying hook catches. With two items touched at once, the first contact sets Shorten and
  // the second is turned away here.
  if (item == nullptr || _ropeState != GoldMinerRopeState::Stretch || object->IsDestroyed()) return;
  _ropeState = GoldMinerRopeState::Shorten;
  PlayPullAnim();
  _itemEntity = item;
  // An item on a hook is not caught again by another one.
  other->SetEnabled(false);
  engine::Transform* holder = _hookItemPosTf != nullptr ? _hookItemPosTf : _hookTf;
  // Moving the item under the hook also takes it out of the layout, so computer players stop
  // aiming at it.
  object->transform()->SetParent(holder, false);
  object->transform()->SetLocalPosition({0, 0, 0});
  // With the power prop in use the item's own speed is ignored, and the default set by
  // StartStretch stays.
  if (!_isAddPowerPropUsed) _moveSpeed = item->ItemEntityData().Speed;
  if (engine::Trace::enabled())
    engine::Trace::Emit("goldminer_catch",
                        {{"seat", _playerIndex}, {"item", static_cast<int>(item->ItemEntityData().ItemType)}});
}

void GoldMinerPlayerEntity::OnPropUseEvent(const GoldMinerPropUseEventArgs& e) {
  if (e.playerIndex != _playerIndex) return;
  const float defaultSpeed =
      GoldMinerManager::Instance() != nullptr ? GoldMinerManager::Instance()->tuning().defaultSpeed : 3.0f;
  switch (e.propType) {
    case GoldMinerPropType::Boom:
      // A boom on an empty hook does nothing.
      if (_itemEntity == nullptr) return;
      // The kind must be read before DropItem destroys the item. The hook then reels in empty and
      // lands without points.
      if (_itemEntity->ItemEntityData().ItemType == GoldMinerItemType::Stone) BoomDestroyStone = true;
      DropItem();
      _moveSpeed = defaultSpeed;
      break;
    case GoldMinerPropType::AddPower:
      // Stays on until the miner is reset or shown again; the speed change also helps an item
      // already on its way in.
      _isAddPowerPropUsed = true;
      _moveSpeed = defaultSpeed;
      break;
    case GoldMinerPropType::Sight:
      _isSightPropUsed = true;
      break;
    default:
      break;
  }
}

// What a tap does depends on the rope: swinging, it shoots; reeling in, it starts or renews the
// boost; in flight it is ignored.
void GoldMinerPlayerEntity::StartStretch() {
  GoldMinerManager* manager = GoldMinerManager::Instance();
  if (manager == nullptr) return;
  if (_ropeState == GoldMinerRopeState::Shorten) {
    _shortenSpeedTime = GoldMinerManager::Now() + manager->tuning().clickSpeedAddTime;
    _shortenSpeedAdd = manager->tuning().clickSpeedAdd;
  } else if (_ropeState == GoldMinerRopeState::Rock) {
    _ropeState = GoldMinerRopeState::Stretch;
    // The flight itself does not use this speed. It prepares the reel-in, where it holds unless
    // the caught item sets its own.
    _moveSpeed = manager->tuning().defaultSpeed;
    PlayPullAnim();
    if (engine::Trace::enabled()) engine::Trace::Emit("goldminer_shot", {{"seat", _playerIndex}, {"angle", _angle}});
  }
}

// Brings a miner that stays shown back to its starting state; its seat, place and computer player
// are untouched.
void GoldMinerPlayerEntity::ResetPlayer() {
  DropItem();
  if (GoldMinerManager* manager = GoldMinerManager::Instance()) _distance = manager->tuning().hookRest;
  _angle = 90;
  isForwardLeft = false;
  // Needs the distance and angle set just above.
  PlaceHook();
  _ropeState = GoldMinerRopeState::Rock;
  PlayIdleAnim();
  _isAddPowerPropUsed = false;
  _isSightPropUsed = false;
  _shortenSpeedAdd = 0;
  _shortenSpeedTime = 0;
  // RockStep only ever shows the line, so a reset while swinging has to hide it here.
  if (_sightLineRenderer != nullptr) _sightLineRenderer->SetEnabled(false);
  SetHookTrigger(false);
  BoomDestroyStone = false;
  // The winner's reports read this list and the stone flag, so both must have been read by now.
  catchedItemTypes.clear();
}

}  // namespace Vorn::Main

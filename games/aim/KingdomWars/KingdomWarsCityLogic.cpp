/*
 * Runs one city: its growth and points, the hold of the centre, the waves it sends, the soldiers
 * that arrive and its display. AttackCity only records an order; Update then sends waves through
 * AttackOnce, which takes soldiers off the count and has the manager create them. On arrival
 * SoldierEnterCity adds to the garrison, reduces it or hands the city over. An owner of 0 means
 * nobody, and OccupyCity repaints the city for an owner but does not set playerIndex itself.
 * Orders, growth and fighting need isGaming, while resetting and clearing the display do not.
 */
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "framework/UIUtils.h"
#include "games/aim/KingdomWars/KingdomWarsCountDown.h"
#include "games/aim/KingdomWars/KingdomWarsManager.h"
#include "games/aim/KingdomWars/KingdomWarsSoldierEntity.h"

namespace Vorn::Main {

namespace {
constexpr float kPulseSeconds = 0.4f;  // four legs of 0.1 s
constexpr float kPulseGap = 0.4f;
constexpr float kTextScale = 0.3f;
constexpr float kOutlineThickness = 7;
// The marching point and the drag line lie flat on the ground (a quarter turn about x), so their
// local y is the map's +z and a turn about their local z turns them on the ground.
constexpr float kFlat = 90;
const char* const kThickness = "_Thickness";
const char* const kSolidOutline = "_SolidOutline";

KingdomWarsManager* Manager() { return KingdomWarsManager::Instance(); }
float Now() { return engine::Time::time(); }
}  // namespace

// The places of one wave, in the marching point's own axes: a tip 0.6 ahead, then two pairs
// further out and further back. The length is also the largest wave, five soldiers, and a smaller
// wave fills the places from the tip.
const std::vector<engine::Vector3> KingdomWarsCityLogic::offSetList{
    {0, 0.6f, 0}, {-0.23f, 0.5f, 0}, {0.23f, 0.5f, 0}, {-0.5f, 0.2f, 0}, {0.5f, 0.2f, 0}};

void KingdomWarsCityLogic::Awake() { TakeDisplay(); }

void KingdomWarsCityLogic::TakeDisplay() {
  // The template wires the display after adding the component, so this also runs on first use.
  if (_displayTaken || _spriteBG == nullptr) return;
  // Taken once only. OccupyCity later moves the number by 0.35, and reading its position again
  // would make that shift the new rest place and let it add up.
  _displayTaken = true;
  _cityMaterial = _spriteBG->material();
  if (_txtSoldierCount != nullptr) _txtSoldierOffset = _txtSoldierCount->transform()->localPosition();
}

// Changes to the count go through here so that the number shown stays in step with it.
void KingdomWarsCityLogic::SetSoldierCount(int count) {
  _soldierCount = count;
  if (_txtSoldierCount != nullptr) _txtSoldierCount->text = std::to_string(count);
}

engine::Vector3 KingdomWarsCityLogic::MarchPoint() const {
  return _createSoldierParent != nullptr ? _createSoldierParent->transform()->position() : transform()->position();
}

// ---------------------------------------------------------------------------------------------
// Every frame

void KingdomWarsCityLogic::Update() {
  // Before the isGaming test, so a pulse already begun still runs to its end when play stops.
  Pulse();
  if (!isGaming) return;
  const float dt = engine::Time::deltaTime();
  KingdomWarsManager* manager = Manager();
  // Growth and points: the timer restarts in the frame after it reached the interval.
  if (_soldierCreateTime >= _soldierCreateInterval) {
    _soldierCreateTime = 0;
    // An owned city earns its points at every interval, even with a full garrison. Growth is tried
    // for unowned cities too, as the unowned centre can also grow.
    if (playerIndex != 0 && manager != nullptr) manager->AddPlayerScore(playerIndex, _cityScore);
    AddSoldierCount(false);
  } else {
    _soldierCreateTime += dt;
  }
  // The centre's hold.
  if (cityType == KingdomWarsCityType::CenterCity && playerIndex != 0) {
    _holdTime += dt;
    // With a _winTime of 10 and 4 seconds held, the bar shows 6 seconds and a share of 0.6.
    const float left = std::max(0.0f, _winTime - _holdTime);
    if (_countDown != nullptr) _countDown->UpdateTime(left, left / _winTime);
    if (_holdTime >= _winTime) {
      if (manager != nullptr) manager->HoldCenterFinish(playerIndex);
      // The hold is complete, so no wave leaves in this frame.
      return;
    }
  }
  // Waves.
  if (_isAttack) {
    _attackTime += dt;
    if (_attackTime >= _attackInterval && _attackCity != nullptr) {
      _attackTime = 0;
      AttackOnce(_attackCity);
    }
  }
}

void KingdomWarsCityLogic::AddSoldierCount(bool isForce) {
  // Three cases let the count rise by one: a forced call, which ignores the limits; an owned city
  // below _soldierMaxCount; and the unowned centre below its own limit. Other unowned cities do
  // not grow.
  const bool grows =
      isForce || (playerIndex != 0 && _soldierCount < _soldierMaxCount) ||
      (playerIndex == 0 && cityType == KingdomWarsCityType::CenterCity && _soldierCount < _nobodySoldierMaxCount);
  if (!grows) return;
  SetSoldierCount(_soldierCount + 1);
  // Only soldiers arriving at a city of player 1 are reported, with the count after the addition.
  if (isForce && playerIndex == 1 && Manager() != nullptr) Manager()->OnPlayerReinforced(_soldierCount);
}

// ---------------------------------------------------------------------------------------------
// Orders

bool KingdomWarsCityLogic::CanAttackCity(const KingdomWarsCityLogic* targetCity) const {
  if (targetCity == nullptr || targetCity == this || _soldierCount < 1) return false;
  const bool neighbour = std::find(nearCity.begin(), nearCity.end(), targetCity) != nearCity.end();
  // A side may send soldiers to its own cities over any distance. The centre is left out of this,
  // so even its owner can reach it only from a neighbouring city.
  const bool ownCity =
      targetCity->playerIndex == playerIndex && targetCity->cityType != KingdomWarsCityType::CenterCity;
  return neighbour || ownCity;
}

// Sets a standing order that replaces the previous one. It lasts until the garrison is used up,
// and the rules are not tested again for later waves: if the target changes hands meanwhile, the
// soldiers keep marching there and reinforce or fight according to its owner on arrival.
bool KingdomWarsCityLogic::AttackCity(KingdomWarsCityLogic* targetCity) {
  if (!isGaming || !CanAttackCity(targetCity)) return false;
  _attackCity = targetCity;
  _isAttack = true;
  // The first wave leaves a full _attackInterval after the order, and a repeated order starts that
  // wait again.
  _attackTime = 0;
  if (engine::Trace::enabled())
    engine::Trace::Emit("kingdomwars_order",
                        {{"side", playerIndex}, {"from", cityIndex}, {"to", targetCity->cityIndex}});
  return true;
}

void KingdomWarsCityLogic::AttackOnce(KingdomWarsCityLogic* target) {
  KingdomWarsManager* manager = Manager();
  if (target == nullptr || !isGaming || manager == nullptr) {
    _isAttack = false;
    _attackCity = nullptr;
    return;
  }
  const engine::Vector3 own = MarchPoint();
  const engine::Vector3 to = target->MarchPoint();
  engine::Transform* march = _createSoldierParent != nullptr ? _createSoldierParent->transform() : transform();
  if (_createSoldierParent != nullptr) {
    // The minus sign fits the flat placement described at kFlat: a target straight up the map
    // gives 0, and one due +x gives -90.
    const float angle = -std::atan2(to.x - own.x, to.z - own.z) * engine::Mathf::Rad2Deg;
    // The turn must come before TransformPoint below, which carries the formation round to face
    // the target. Without a marching point the city's own transform is used and left unturned.
    march->SetLocalEulerAngles({kFlat, 0, angle});
  }
  // With no growth in between, 12 soldiers leave as waves of 5, 5 and 2.
  for (const engine::Vector3& offset : offSetList) {
    if (_soldierCount <= 0) break;
    SetSoldierCount(_soldierCount - 1);
    manager->CreateSoldier(playerIndex, own, march->TransformPoint(offset), target);
  }
  // An empty garrison ends the order, so soldiers gained afterwards stay until a new one is given.
  if (_soldierCount <= 0) {
    _isAttack = false;
    _attackCity = nullptr;
  }
}

bool KingdomWarsCityLogic::IsNearSelfCity() const {
  // True also for a city without links, as all_of holds for an empty list.
  return std::all_of(nearCity.begin(), nearCity.end(),
                     [this](const KingdomWarsCityLogic* n) { return n->playerIndex == playerIndex; });
}

// ---------------------------------------------------------------------------------------------
// Arrivals

void KingdomWarsCityLogic::SoldierEnterCity(KingdomWarsSoldierEntity* soldier) {
  if (soldier == nullptr) return;
  const int side = soldier->playerIndex;
  // Hidden before the isGaming test, so soldiers that arrive after play has stopped disappear
  // without changing the city. The side is read beforehand, and the soldier is not touched again.
  soldier->HideEntity();
  if (!isGaming) return;
  KingdomWarsManager* manager = Manager();
  if (side == playerIndex) {
    // Forced, so reinforcements may take the garrison above its growth limit.
    AddSoldierCount(true);
    return;
  }
  // One soldier removes one defender: 3 becomes 2. At 1 or 0 the city falls, and the attacker
  // stays as its garrison of 1. A PlayerCity never changes owner here; its count goes to 0
  // instead.
  if (_soldierCount >= 2) {
    SetSoldierCount(_soldierCount - 1);
  } else {
    if (cityType != KingdomWarsCityType::PlayerCity) {
      SetSoldierCount(1);
      playerIndex = side;
      OccupyCity(side);
      // The hold belongs to one owner, so the next one starts from nothing.
      _holdTime = 0;
    } else {
      SetSoldierCount(0);
    }
    if (manager != nullptr) manager->PlayAttackSound();
  }
  // Set by any hit of player 1 on another side's PlayerCity, whether or not defenders remain, and
  // kept until ResetCityData.
  if (side == 1 && cityType == KingdomWarsCityType::PlayerCity) isBeAttackByPlayer1 = true;
  DoBeattackTween();
}

void KingdomWarsCityLogic::ResetCityData() {
  _isAttack = false;
  _attackCity = nullptr;
  isBeAttackByPlayer1 = false;
  _soldierCreateTime = 0;
  _attackTime = 0;
  _holdTime = 0;
  _tweenTime = 0;
  SetSoldierCount(_defaultSoldierCount);
  // A PlayerCity keeps its owner, while the others return to nobody. This has to be settled before
  // OccupyCity paints the owner.
  if (cityType != KingdomWarsCityType::PlayerCity) playerIndex = 0;
  OccupyCity(playerIndex);
  if (_countDown != nullptr) _countDown->gameObject()->SetActive(false);
  UnBeSelectCity();
  UnselectCity();
  // Pulse does nothing once no time is left, so the rest scale has to be restored here by hand.
  _pulseLeft = 0;
  if (_txtSoldierCount != nullptr) _txtSoldierCount->transform()->SetLocalScale({kTextScale, kTextScale, 1});
}

// ---------------------------------------------------------------------------------------------
// Display

void KingdomWarsCityLogic::OccupyCity(int p) {
  // The number's rest place must be known before it is shifted below.
  TakeDisplay();
  KingdomWarsManager* manager = Manager();
  if (manager == nullptr) return;
  if (_spriteBG != nullptr) _spriteBG->color = manager->GetCityColor(p);
  if (_spriteLine != nullptr) _spriteLine->color = manager->GetLineColor(p);
  if (_spriteIcon != nullptr) {
    const std::string icon = manager->GetCityIcon(p);
    // An empty icon name means that this owner has no icon, so the sprite is hidden rather than
    // left with the previous one.
    _spriteIcon->gameObject()->SetActive(!icon.empty());
    if (!icon.empty())
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteIcon, KingdomWarsManager::atlasName, icon, false, "Modules");
  }
  if (_txtSoldierCount != nullptr) {
    engine::Transform* text = _txtSoldierCount->transform();
    if (p == 0) {
      text->SetLocalPosition(_txtSoldierOffset);
      text->SetLocalEulerAngles({0, 0, 0});
    } else if (p % 2 == 1) {
      // Odd sides see the number lower and upright, even sides higher and turned by half a circle.
      // Both shifts start from the stored rest place, so repeated changes of owner do not add up.
      text->SetLocalPosition(_txtSoldierOffset + engine::Vector3(0, -0.35f, 0));
      text->SetLocalEulerAngles({0, 0, 0});
    } else {
      text->SetLocalPosition(_txtSoldierOffset + engine::Vector3(0, 0.35f, 0));
      text->SetLocalEulerAngles({0, 0, 180});
    }
  }
  if (_countDown != nullptr && cityType == KingdomWarsCityType::CenterCity) {
    _countDown->gameObject()->SetActive(p != 0);
    _countDown->SetProgressColor(manager->GetLineColor(p));
    // A new owner starts with the whole _winTime and a full bar.
    _countDown->UpdateTime(_winTime, 1);
    engine::Transform* bar = _countDown->transform();
    if (p % 2 == 1) {
      bar->SetLocalPosition({0, 0.7f, 0});
      bar->SetLocalEulerAngles({0, 0, 0});
    } else {
      bar->SetLocalPosition({0, -0.7f, 0});
      bar->SetLocalEulerAngles({0, 0, 180});
    }
  }
}

void KingdomWarsCityLogic::DoBeattackTween() {
  const float now = Now();
  // The gap equals the pulse length, so hits in quick succession do not restart the animation:
  // after a pulse begun at 10.0, the next can start at 10.4.
  if (now < _tweenTime) return;
  _tweenTime = now + kPulseGap;
  _pulseLeft = kPulseSeconds;
}

void KingdomWarsCityLogic::Pulse() {
  if (_pulseLeft <= 0 || _txtSoldierCount == nullptr) return;
  _pulseLeft = std::max(0.0f, _pulseLeft - engine::Time::deltaTime());
  // Back and forth between the rest scale and the pulse scale, 0.1 s each way.
  const float phase = std::fmod(kPulseSeconds - _pulseLeft, 0.2f) / 0.1f;
  // Folds the phase into a rise and a fall. With 0.25 left, 0.15 has passed, the phase is 1.5 and
  // t is 0.5, halfway back to rest.
  const float t = phase <= 1 ? phase : 2 - phase;
  // At the end t is forced to 0, so the number stops exactly at its rest scale whatever rounding
  // fmod leaves.
  const float s = kTextScale + (_txtTweenScale.x - kTextScale) * (_pulseLeft > 0 ? t : 0);
  _txtSoldierCount->transform()->SetLocalScale({s, s, 1});
}

void KingdomWarsCityLogic::SelectCity() {
  if (!isGaming || _transLine == nullptr) return;
  _transLine->SetLocalScale({0.5f, 0.5f, 1});
  _transLine->gameObject()->SetActive(true);
}

void KingdomWarsCityLogic::UpdateLine(engine::Vector3 target) {
  if (!isGaming || _transLine == nullptr) return;
  const engine::Vector3 from = _transLine->position();
  const float angle = -std::atan2(target.x - from.x, target.z - from.z) * engine::Mathf::Rad2Deg;
  _transLine->SetLocalEulerAngles({kFlat, 0, angle});
  const engine::Vector3 march = MarchPoint();
  // Measured on the ground, ignoring height: a target 3 across and 4 up from the marching point
  // gives 5. The length never drops below the 0.5 that SelectCity starts with.
  const float d = std::sqrt((target.x - march.x) * (target.x - march.x) + (target.z - march.z) * (target.z - march.z));
  _transLine->SetLocalScale({0.5f, std::max(d, 0.5f), 1});
}

void KingdomWarsCityLogic::UnselectCity() {
  if (_transLine != nullptr) _transLine->gameObject()->SetActive(false);
}

void KingdomWarsCityLogic::BeSelectCity(int p) {
  TakeDisplay();
  if (!isGaming || _cityMaterial == nullptr || Manager() == nullptr) return;
  // A thickness above 0 is itself the selected state, which isOutlined reads back. The colour is
  // that of p, the side selecting, and not of the city's owner.
  _cityMaterial->SetFloat(kThickness, kOutlineThickness);
  _cityMaterial->SetColor(kSolidOutline, Manager()->GetLineColor(p));
  ApplyOutline();
}

void KingdomWarsCityLogic::UnBeSelectCity() {
  TakeDisplay();
  // Not tied to isGaming, so ResetCityData can clear the outline when play has stopped.
  if (_cityMaterial != nullptr) _cityMaterial->SetFloat(kThickness, 0);
  ApplyOutline();
}

bool KingdomWarsCityLogic::isOutlined() const {
  return _cityMaterial != nullptr && _cityMaterial->GetFloat(kThickness) > 0;
}

bool KingdomWarsCityLogic::isLineShown() const {
  return _transLine != nullptr && _transLine->gameObject()->activeSelf();
}

void KingdomWarsCityLogic::ApplyOutline() {
  // The renderer draws no outline of its own: a ring in "_SolidOutline" stands for it.
  if (_spriteOutline == nullptr) return;
  // The ring follows the material, so callers must change the material first and call this
  // afterwards.
  const bool on = isOutlined();
  _spriteOutline->gameObject()->SetActive(on);
  if (on) _spriteOutline->color = _cityMaterial->GetColor(kSolidOutline);
}

}  // namespace Vorn::Main

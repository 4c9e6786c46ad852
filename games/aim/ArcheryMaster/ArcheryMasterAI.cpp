#include "games/aim/ArcheryMaster/ArcheryMasterAI.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/time/Time.h"
#include "games/aim/ArcheryMaster/ArcheryMasterArrowEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntity.h"

namespace Vorn::Main {

namespace {

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Positive angles turn counterclockwise: {1, 0} turned by a quarter circle becomes {0, 1}.
engine::Vector2 Rotated(engine::Vector2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The fastest push a finger gives: the longest drag (6.3 units) times the speed factor (5).
constexpr float kFingerSpeed = 31.5f;

// The first two are limits in both directions: a strength of 0.04 scales the shot by 0.96 to 1.04.
struct Unsteadiness {
  float degrees;   // largest turn of the aim
  float strength;  // largest share of the strength off
  float fumble;    // chance of a steep full drag instead of an aim
};

// How a stand-in's hand is off its aim, by level (Easy, Medium, Hard, Extra).
Unsteadiness HandOf(GameAIType level) {
  // Medium has no case of its own and takes the default, as would any other value.
  switch (level) {
    case GameAIType::Easy:
      return {3, 0.04f, 0.1f};
    case GameAIType::Hard:
      return {1.2f, 0.013f, 0.03f};
    case GameAIType::Extra:
      return {0.8f, 0.008f, 0.01f};
    default:
      return {2, 0.02f, 0.06f};
  }
}

}  // namespace

ArcheryMasterAI* ArcheryMasterAI::StandIn(int playerIndex, GameAIType level) {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  if (manager == nullptr || playerIndex < 1 || playerIndex > ArcheryMasterManager::playerCount) return nullptr;
  for (ArcheryMasterAI* standIn : manager->gameObject()->GetComponents<ArcheryMasterAI>()) {
    if (standIn->_standInSeat == playerIndex) Retire(standIn);
  }
  auto* ai = manager->gameObject()->AddComponent<ArcheryMasterAI>();
  ai->_standInSeat = playerIndex;
  ai->aiType = level;
  ai->_aidata = manager->GatAIData(level);
  ai->isGaming = true;
  return ai;
}

void ArcheryMasterAI::RetireStandIns(engine::GameObject* managerObject) {
  for (ArcheryMasterAI* standIn : managerObject->GetComponents<ArcheryMasterAI>()) {
    if (standIn->isStandIn()) Retire(standIn);
  }
}

// Horizontal speed is constant, and the upward speed makes up for the fall of g * time² / 2. With
// g 10, time 2 and a target 20 to the right at equal height, the result is {10, 10}. Time must not
// be 0, and gravity is taken to point straight down.
engine::Vector2 ArcheryMasterAI::CalculateInitialVelocity(engine::Vector2 start, engine::Vector2 target, float time) {
  const float g = Length(engine::Physics2D::gravity());
  return {(target.x - start.x) / time, (target.y - start.y + 0.5f * g * time * time) / time};
}

void ArcheryMasterAI::OnInit(GameAIType gameAIType, ArcheryMasterPlayerEntity* playerEntity) {
  aiType = gameAIType;
  _playerEntity = playerEntity;
  // SetTarget ignores calls until this is set to true again.
  isGaming = false;
  lastShootNonePoint = {0, 0};
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance()) _aidata = manager->GatAIData(gameAIType);
}

int ArcheryMasterAI::Seat() const {
  if (_standInSeat != 0) return _standInSeat;
  return _playerEntity != nullptr ? _playerEntity->playerIndex : 2;
}

ArcheryMasterPlayerEntity* ArcheryMasterAI::Target() const {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  return manager != nullptr ? manager->GetPlayer(Seat() == 1 ? 2 : 1) : nullptr;
}

// The last landing picks a row of weights, and one roll over their running sums picks the aim.
// Without a manager or target the world origin is returned.
engine::Vector2 ArcheryMasterAI::ChooseTarget() {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  ArcheryMasterPlayerEntity* target = Target();
  if (manager == nullptr || target == nullptr) return {0, 0};
  const std::vector<ArcheryMasterPlayerPart> list = manager->GetShootPlayerPart(Seat());
  using Part = ArcheryMasterPlayerPart;
  Part row = Part::None;
  if (!list.empty()) {
    const size_t n = list.size();
    row = list.back();
    // Three arrows in a row in the ground or a wall: aim at the body's row.
    if (row == Part::None && n >= 3 && list[n - 2] == Part::None && list[n - 3] == Part::None) row = Part::Body;
  }
  static constexpr const char* kRowNames[] = {"None", "Head", "Body", "Leg"};
  // Indexed by the enum's value, so the names must stay in the enum's order.
  _rowName = kRowNames[static_cast<int>(row)];
  switch (row) {
    case Part::Head:
      _aidataSingle = _aidata.Head;
      break;
    case Part::Body:
      _aidataSingle = _aidata.Body;
      break;
    case Part::Leg:
      _aidataSingle = _aidata.Leg;
      break;
    case Part::None:
      _aidataSingle = _aidata.None;
      break;
  }
  const float t1 = _aidataSingle.none;
  // Running sums turn the weights into adjoining ranges: weights 20, 10, 40 and 20 give limits 20,
  // 30, 70 and 90, so a roll of 50 means the body and 95 the origin.
  const float t2 = t1 + _aidataSingle.head;
  const float t3 = t2 + _aidataSingle.body;
  const float t4 = t3 + _aidataSingle.leg;
  const float r = static_cast<float>(engine::Random::Range(0, 100));

  const engine::Vector3 aim = target->transform()->position();
  const std::array<engine::Transform*, 3>& parts = target->GetPlayerPart();
  // A part that is missing falls back to the target's own position.
  auto partPoint = [&parts, &aim](size_t k) {
    const engine::Vector3 p = parts[k] != nullptr ? parts[k]->position() : aim;
    return engine::Vector2(p.x, p.y);
  };
  engine::Vector2 point{0, 0};
  if (r <= t1) {
    // Short of the target, on the side of the shooter.
    ArcheryMasterPlayerEntity* self = manager->GetPlayer(Seat());
    const float towardsSelf = self == nullptr || self->transform()->position().x >= aim.x ? 1.0f : -1.0f;
    // Zero means there was no short shot before. The first one lands 10 to 20 units before the
    // target, and each following one moves 2 to 5 closer: with the shooter on the right and the
    // target at 0, 15 may be followed by 12.
    if (engine::Mathf::IsZero(lastShootNonePoint)) {
      point = {aim.x + towardsSelf * static_cast<float>(engine::Random::Range(10, 20)), aim.y};
    } else {
      point = {lastShootNonePoint.x - towardsSelf * static_cast<float>(engine::Random::Range(2, 5)),
               lastShootNonePoint.y};
    }
    lastShootNonePoint = point;
    _aimName = "Short";
  } else if (r <= t4) {
    const size_t k = r <= t2 ? 0 : r <= t3 ? 1 : 2;
    point = partPoint(k);
    // An aimed shot ends the run of short ones, so the next short shot starts from the far
    // distance again.
    lastShootNonePoint = {0, 0};
    static constexpr const char* kPartNames[] = {"Head", "Body", "Leg"};
    _aimName = kPartNames[k];
  } else {
    _aimName = "Origin";
  }
  // A row summing to less than 100 leaves the rest of the rolls at the world origin.
  _lastTarget = point;
  ++_aimCount;
  return point;
}

// Needs the entity given to OnInit, since the push is set on it directly and no drag takes place.
void ArcheryMasterAI::SetTarget(engine::Vector2 firePoint) {
  if (!isGaming || _playerEntity == nullptr) return;
  const engine::Vector2 target = ChooseTarget();
  engine::Trace::Emit("archery_aim",
                      {{"seat", Seat()}, {"level", static_cast<int>(aiType)}, {"row", _rowName}, {"aim", _aimName}});
  _playerEntity->SetPushSpeed(CalculateInitialVelocity(firePoint, target, timeToTarget));
}

void ArcheryMasterAI::Update() {
  if (_standInSeat == 0 || !isGaming) return;
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  ArcheryMasterPlayerEntity* archer = manager != nullptr ? manager->GetPlayer(_standInSeat) : nullptr;
  if (ArcheryMasterArrowEntity* arrow = manager->GetArrow(_standInSeat); arrow != nullptr && !arrow->isFly()) {
    // Noted before the checks below can return, because PlanStandIn needs the resting place once
    // the next shot is due.
    const engine::Vector3 fell = arrow->pos();
    _standInFell = {fell.x, fell.y};
    _standInFellSeen = true;
  }
  if (archer == nullptr || !archer->isGaming || archer->isFlying() || archer->GetIsShoot()) {
    // A negative delay means no shot is planned. Dropping the plan here keeps an old one from
    // being fired in a later turn.
    _standInDelay = -1;
    return;
  }
  if (_standInDelay < 0) {
    PlanStandIn();
    return;
  }
  // Starts counting the frame after planning, so the plan and the drag never share a frame.
  _standInDelay -= engine::Time::deltaTime();
  if (_standInDelay <= 0) {
    DragStandIn();
    _standInDelay = -1;
  }
}

void ArcheryMasterAI::PlanStandIn() {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  ArcheryMasterPlayerEntity* archer = manager->GetPlayer(_standInSeat);
  // Where the last aimed arrow fell, short or long of its point, sets how hard to pull now.
  const std::vector<ArcheryMasterPlayerPart> landed = manager->GetShootPlayerPart(_standInSeat);
  // Learns only from a real miss: a fumble leaves the aim at zero, and a hit needs no correction.
  if (_standInFellSeen && !engine::Mathf::IsZero(_standInAim) && !landed.empty() &&
      landed.back() == ArcheryMasterPlayerPart::None) {
    const float wanted = std::fabs(_standInAim.x - _standInFrom.x);
    const float got = std::fabs(_standInFell.x - _standInFrom.x);
    // Range grows with the square of the speed, hence the root. Wanting 20 and getting 16 raises
    // the pull by about 12 percent; getting 10 would ask for 41 but is held to 18. Corrections
    // multiply up over the shots.
    if (wanted > 1 && got > 1) _standInPull *= std::clamp(std::sqrt(wanted / got), 0.85f, 1.18f);
  }
  // Cleared so that one landing is not corrected for twice.
  _standInFellSeen = false;
  // A person aims at the middle of the other archer.
  ArcheryMasterPlayerEntity* opponent = Target();
  const engine::Vector3 body = opponent->GetPlayerPart()[1] != nullptr ? opponent->GetPlayerPart()[1]->position()
                                                                       : opponent->transform()->position();
  const engine::Vector2 target{body.x, body.y};
  const engine::Vector2 fire = archer->GetFirePoint();
  const Unsteadiness hand = HandOf(aiType);
  _standInDelay = engine::Random::Range(0.3f, 1.2f);
  if (engine::Random::value() < hand.fumble) {
    // Pulled straight down and too far: the steepest, strongest shot, up and away.
    const float facing = archer->transform()->position().x <= Target()->transform()->position().x ? 1.0f : -1.0f;
    // The turn takes the sign of the facing, so the shot rises on either side: about 13 across and
    // 29 up.
    _standInSpeed = Rotated({facing * kFingerSpeed, 0}, facing * 65 / 57.29578f);
    // Tells the next plan not to correct the pull by this shot.
    _standInAim = {0, 0};
    return;
  }
  // The quickest flight a finger's strength allows, from the computer's 2.5 s on.
  engine::Vector2 speed = CalculateInitialVelocity(fire, target, timeToTarget);
  // Tries longer flights in steps of 0.1 s until the speed is at most 98 percent of the finger's
  // limit, keeping the slowest found.
  for (float t = timeToTarget; t <= 6.0f && Length(speed) > kFingerSpeed * 0.98f; t += 0.1f) {
    engine::Vector2 slower = CalculateInitialVelocity(fire, target, t);
    if (Length(slower) < Length(speed)) speed = slower;
  }
  speed = Rotated(speed, engine::Random::Range(-hand.degrees, hand.degrees) / 57.29578f) *
          (_standInPull * (1 + engine::Random::Range(-hand.strength, hand.strength)));
  // The pull and the unsteadiness can push the speed over the limit again, so it is shortened here
  // with its direction kept.
  if (Length(speed) > kFingerSpeed) speed = speed * (kFingerSpeed / Length(speed));
  _standInSpeed = speed;
  _standInAim = target;
  _standInFrom = fire;
}

void ArcheryMasterAI::DragStandIn() {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  ArcheryMasterPlayerEntity* archer = manager->GetPlayer(_standInSeat);
  engine::Vector2 press;
  // Leaves before the press, so no finger is left down without a release.
  if (engine::Mathf::IsZero(_standInSpeed) || !archer->ScreenPoint(press)) return;
  const engine::Vector3 position = archer->transform()->position();
  const engine::Vector2 a{position.x, position.y};
  // The finger goes back from the archer, opposite the shot; what the archer makes of the drag is
  // read back and the finger turned until the push points where it should.
  const float strength = std::min(Length(_standInSpeed) / manager->_speedFactor, 6.3f);
  // Points the drag against the shot: for a speed of {12, 16} and a factor of 5, the strength is 4
  // and the offset {-2.4, -3.2}.
  engine::Vector2 offset = _standInSpeed * (-strength / Length(_standInSpeed));
  manager->OnPointerDown(_standInSeat, press);
  for (int k = 0; k < 3; ++k) {
    manager->OnPlayerDrag(_standInSeat, archer->ScreenOf(a + offset));
    const engine::Vector2 got = archer->GetPushSpeed();
    if (engine::Mathf::IsZero(got)) break;
    // The remainder wraps the difference into half a turn either way, so 179 against -179 degrees
    // gives -2, not 358.
    const float miss =
        std::remainder(std::atan2(_standInSpeed.y, _standInSpeed.x) - std::atan2(got.y, got.x), 2 * 3.14159265f);
    if (std::fabs(miss) < 1e-4f) break;
    offset = Rotated(offset, miss);
  }
  // Reached from each way out of the loop, so the press is released even when the drag gave no
  // push.
  manager->OnPointerUp(_standInSeat);
}

}  // namespace Vorn::Main

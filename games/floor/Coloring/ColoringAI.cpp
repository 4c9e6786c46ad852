/*
 * Picks a target point on a timer and steers the seat to it. SwitchTargetPosition draws a mode,
 * and ChangeTargetPosition then reads that mode to choose which manager query supplies the target,
 * so the mode has to be set first. LateUpdate does the steering, while arrivals and bumps replace
 * mode and target between draws without touching the timer. InitAI must come before
 * UpdateAI(true), as it sets the painter and clears isGaming.
 */
#include "games/floor/Coloring/ColoringAI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/Collider.h"
#include "engine/time/Time.h"
#include "framework/VornDebug.h"
#include "framework/VornMath.h"
#include "framework/VornString.h"
#include "games/floor/Coloring/ColoringManager.h"
#include "games/floor/Coloring/ColoringPlayerEntity.h"

namespace Vorn::Main {

const char* ColoringAI::ToString(ColoringAIBehaviourMode mode) {
  switch (mode) {
    case ColoringAIBehaviourMode::Attack:
      return "Attack";
    case ColoringAIBehaviourMode::StriveForVictory:
      return "StriveForVictory";
    case ColoringAIBehaviourMode::Avoidance:
      return "Avoidance";
    default:
      return "None";
  }
}

ColoringAI* ColoringAI::StandIn(int playerIndex, GameAIType level) {
  ColoringManager* manager = ColoringManager::Instance();
  ColoringPlayerEntity* painter = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (painter == nullptr) return nullptr;
  auto* ai = Attach<ColoringAI>(painter->gameObject());
  ai->InitAI(painter, level);
  painter->SetAI(ai);
  // InitAI leaves isGaming false, so a match already in play needs this call after it; otherwise
  // the painter would wait for the next start.
  if (painter->isGaming) ai->UpdateAI(true);
  return ai;
}

int ColoringAI::Seat() const { return _entity != nullptr ? _entity->playerIndex : 0; }

// A null pointer means no weights and a draw by RandomRange, which an empty list does not:
// _hasWeights keeps the two apart. The list is copied, so later changes to the manager's do not
// reach this painter.
void ColoringAI::SetRandomWeight(const std::vector<int>* weights) {
  _hasWeights = weights != nullptr;
  _randomWeight = weights != nullptr ? *weights : std::vector<int>{};
}

void ColoringAI::InitAI(ColoringPlayerEntity* entity, GameAIType gameAIType) {
  _entity = entity;
  ColoringManager* manager = ColoringManager::Instance();
  // Other levels keep the switch time and weights already set; a fresh painter then has 3 seconds
  // and no list.
  if (manager != nullptr &&
      (gameAIType == GameAIType::Easy || gameAIType == GameAIType::Medium || gameAIType == GameAIType::Hard)) {
    _switchTime = 3;
    if (gameAIType == GameAIType::Easy) SetRandomWeight(&manager->easyAiBehaviourRandomWeight);
    if (gameAIType == GameAIType::Medium) SetRandomWeight(&manager->mediumAiBehaviourRandomWeight);
    if (gameAIType == GameAIType::Hard) SetRandomWeight(&manager->hardAiBehaviourRandomWeight);
  }
  _aIType = gameAIType;
  isGaming = false;
  _record = Record{};
  _timeInterval = _switchTime;
}

void ColoringAI::ResetAI() { _timeInterval = _switchTime; }

void ColoringAI::UpdateAI(bool active) {
  isGaming = active;
  if (active) SwitchTargetPosition();
}

void ColoringAI::SwitchTargetPosition() {
  int idx = 0;
  if (_hasWeights) {
    // Entries past the third are dropped, since there are three modes to draw; a shorter list is
    // passed on as it is.
    std::vector<int> weights(_randomWeight.begin(), _randomWeight.begin() + std::min<size_t>(_randomWeight.size(), 3));
    idx = Vorn::VornMath::WeightRandom(weights);
  } else {
    idx = Vorn::VornMath::RandomRange(3);
  }
  // Indexes start at 0 and modes at 1, so 0 becomes Attack and 2 becomes Avoidance. The mode also
  // indexes draws, which has four slots for the values 0 to 3.
  auto mode = static_cast<ColoringAIBehaviourMode>(idx + 1);
  ++_record.draws[static_cast<size_t>(mode)];
  ChangeBehaviourMode(mode);
  ChangeTargetPosition();
}

void ColoringAI::ChangeBehaviourMode(ColoringAIBehaviourMode mode) {
  _behaviourMode = mode;
  Vorn::VornDebug::Info(TAG, Vorn::VornString::Format("切换AI[{0}]行为模式：{1}", Seat(), ToString(mode)));
}

void ColoringAI::ChangeTargetPosition() {
  switch (_behaviourMode) {
    case ColoringAIBehaviourMode::Avoidance:
      _targetPosition = GetAvoidancePosition();
      break;
    case ColoringAIBehaviourMode::StriveForVictory:
      _targetPosition = GetMaxAreaPlayerRandomPosition();
      break;
    default:
      _targetPosition = GetRandomPosition();
      break;
  }
}

engine::Vector3 ColoringAI::GetRandomPosition() const {
  ColoringManager* manager = ColoringManager::Instance();
  return manager != nullptr ? manager->GetAIRandomTargetPosition(Seat()) : engine::Vector3(0, 0, 0);
}

engine::Vector3 ColoringAI::GetMaxAreaPlayerRandomPosition() const {
  ColoringManager* manager = ColoringManager::Instance();
  return manager != nullptr ? manager->GetMaxAreaPlayerRandomPosition(Seat()) : engine::Vector3(0, 0, 0);
}

engine::Vector3 ColoringAI::GetAvoidancePosition() const {
  ColoringManager* manager = ColoringManager::Instance();
  if (manager == nullptr || _entity == nullptr) return {0, 0, 0};
  return manager->GetAINearestPosition(Seat(), _entity->transform()->position());
}

// LateUpdate calls this only within 0.1 of the target, so crossing own areas on the way there
// changes nothing.
void ColoringAI::CheckColoringArea() {
  ColoringManager* manager = ColoringManager::Instance();
  if (manager == nullptr || _entity == nullptr) return;
  if (manager->IsInPlayerColorArea(Seat(), _entity->CheckPosition())) {
    ++_record.arrivals;
    ChangeBehaviourMode(ColoringAIBehaviourMode::Avoidance);
    ChangeTargetPosition();
  }
}

void ColoringAI::LateUpdate() {
  if (!isGaming || _entity == nullptr) return;
  _timeInterval -= engine::Time::deltaTime();
  // The frame that draws a new target sends no steering; that starts on the next one.
  if (_timeInterval <= 0) {
    SwitchTargetPosition();
    _timeInterval = _switchTime;
    return;
  }
  engine::Transform* t = _entity->transform();
  engine::Vector3 toTarget = _targetPosition - t->position();
  if (engine::Mathf::Magnitude(toTarget) >= 0.1f) {
    // Towards the target, as a stick held that way turns the painter.
    SteerSeat(Seat(), {toTarget.x, toTarget.z});
    return;
  }
  // Close to the target: run on straight ahead; back in an own area, look for another.
  engine::Vector3 ahead = t->forward();
  // World x and z go in as the stick's x and y, which the manager's OnPlayerJoystickMove reads
  // back as x and z. It normalizes the vector, so its length does not set the speed.
  SteerSeat(Seat(), {ahead.x, ahead.z});
  CheckColoringArea();
}

void ColoringAI::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  engine::GameObject* go = other->gameObject();
  if (go->CompareTag(ColoringPlayerEntity::playerTag) || go->CompareTag(ColoringPlayerEntity::wallTag)) {
    ++_record.bumps;
    ChangeBehaviourMode(ColoringAIBehaviourMode::Avoidance);
    ChangeTargetPosition();
  }
}

}  // namespace Vorn::Main

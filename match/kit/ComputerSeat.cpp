/*
 * Lets computer players act through the running match manager and ends their life in a fixed
 * order. The timer beside it paces their taps: set the range, call Restart, then Tick it with the
 * elapsed time.
 */
#include "match/kit/ComputerSeat.h"

#include "engine/core/Random.h"
#include "match/GamingComponent.h"
#include "match/IGamingManager.h"

namespace Vorn::Main {

namespace {

// Looked up on each call and not kept, so a seat follows a change of the current manager.
IGamingManager* Running() {
  GamingComponent* gaming = GamingComponent::Scene();
  return gaming != nullptr ? gaming->curGameManager : nullptr;
}

}  // namespace

int ComputerSeat::DifficultyRow(GameAIType aiType) {
  if (aiType == GameAIType::Hard) return 2;
  if (aiType == GameAIType::Medium) return 1;
  return 0;
}

void ComputerSeat::TapSeat(int playerIndex) {
  if (IGamingManager* manager = Running()) manager->OnPlayerTouchDown(playerIndex);
}

void ComputerSeat::PressStick(int playerIndex) {
  if (IGamingManager* manager = Running()) manager->OnPlayerJoystickDown(playerIndex);
}

void ComputerSeat::SteerSeat(int playerIndex, engine::Vector2 direction) {
  if (IGamingManager* manager = Running()) manager->OnPlayerJoystickMove(playerIndex, direction);
}

void ComputerSeat::ReleaseStick(int playerIndex) {
  if (IGamingManager* manager = Running()) manager->OnPlayerJoystickUp(playerIndex);
}

void ComputerSeat::RetireNow() {
  // A second call does nothing, so OnRetire runs once per player.
  if (retired_) return;
  OnRetire();
  retired_ = true;
  SetEnabled(false);
  engine::GameObject::Destroy(this);
}

// A countdown already running keeps its length; the new bounds count from the next Restart.
void RandomIntervalTimer::SetRange(float minSeconds, float maxSeconds) {
  min_ = minSeconds;
  max_ = maxSeconds;
}

void RandomIntervalTimer::Restart() { remaining_ = engine::Random::Range(min_, max_); }

// Fires at most once per call and drops the overshoot: 0.1 left and a dt of 0.25 gives true and a
// full new length.
bool RandomIntervalTimer::Tick(float dt) {
  remaining_ -= dt;
  if (remaining_ > 0) return false;
  Restart();
  return true;
}

}  // namespace Vorn::Main

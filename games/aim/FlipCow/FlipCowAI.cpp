/*
 * Drives a computer cow with a repeating timer: StartAI draws a pause and schedules StartJump,
 * which decides on a tap and calls StartAI again. OnInit must run first, since it supplies the cow
 * and the level and starts the loop.
 */
#include "games/aim/FlipCow/FlipCowAI.h"

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "games/aim/FlipCow/FlipCowManager.h"
#include "games/aim/FlipCow/FlipCowPlayerEntity.h"

namespace Vorn::Main {

// Returns null when no match is running or the seat has no cow yet, so it must be called after the
// cows are registered.
FlipCowAI* FlipCowAI::StandIn(int playerIndex, GameAIType level) {
  FlipCowManager* manager = FlipCowManager::Instance();
  FlipCowPlayerEntity* cow = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (cow == nullptr) return nullptr;
  auto* ai = Attach<FlipCowAI>(cow->gameObject());
  ai->OnInit(level, cow);
  return ai;
}

void FlipCowAI::OnInit(GameAIType gameAIType, FlipCowPlayerEntity* playerEntity) {
  aiType = gameAIType;
  _playerEntity = playerEntity;
  InitAI();
  StartAI();
}

void FlipCowAI::InitAI() {
  FlipCowManager* manager = FlipCowManager::Instance();
  if (manager == nullptr) return;
  const FlipCowTuning& tuning = manager->tuning();
  // For NotAI the range keeps its current values, 0.3 to 1 second by default.
  if (aiType != GameAIType::NotAI) {
    engine::Vector2 range = tuning.aiRandomTime.For(aiType);
    minTime = range.x;
    maxTime = range.y;
  }
  left = tuning.aiLeft;
  right = tuning.aiRight;
}

void FlipCowAI::StartAI() {
  _lastPause = engine::Random::Range(minTime, maxTime);
  // Cancelling first keeps at most one look pending, even if StartAI is called again from outside.
  CancelInvoke(startJumpName);
  Invoke(startJumpName, _lastPause, [this] { StartJump(); });
}

engine::Vector3 FlipCowAI::Pos() const {
  return _playerEntity != nullptr ? _playerEntity->Pos() : engine::Vector3{0, 0, 0};
}

// With the default bounds left (-1.2, 1) and right (1.2, -2), an odd cow at (0, 0) waits, but at
// (2, 0) or (0, -3) it taps. An even cow also waits at (0, 0) and taps at (2, 0), but it waits at
// (0, -3) and taps at (0, 1.5).
bool FlipCowAI::WouldTap(bool odd, engine::Vector3 pos) const {
  const float x = pos.x, y = pos.y;
  if (odd) {
    // Falls down: kick from low down, or beside the circle's band while below its top.
    const bool skip = y >= right.y && (y >= left.y || (left.x <= x && x <= right.x));
    return !skip;
  }
  // Falls up: the same two bounds with the tests its gravity asks for.
  const bool skip = (left.x < x && x < right.x && y < left.y) || y < right.y;
  return !skip;
}

void FlipCowAI::StartJump() {
  ++_looks;
  if (_playerEntity != nullptr) {
    const engine::Vector3 pos = Pos();
    const bool tap = WouldTap(_playerEntity->playerIndex % 2 == 1, pos);
    if (engine::Trace::enabled())
      engine::Trace::Emit("flipcow_look",
                          {{"seat", _playerEntity->playerIndex}, {"tap", tap}, {"x", pos.x}, {"y", pos.y}});
    if (tap) {
      ++_taps;
      TapSeat(_playerEntity->playerIndex);
    }
  }
  // Reached with or without a tap, and even without a cow, so the loop does not stop by itself.
  StartAI();
}

}  // namespace Vorn::Main

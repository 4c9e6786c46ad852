/*
 * Provides two substitutes for a person: one passes a seat and level to the running manager, if
 * there is one, and the other feeds pointer events at a fixed screen point.
 */
#include "games/table/Pool/PoolAI.h"

#include <cmath>

#include "engine/input/Input.h"
#include "games/table/Pool/PoolManager.h"

namespace Vorn::Main {

void PoolAI::StandIn(int playerIndex, GameAIType level) {
  if (PoolManager* manager = PoolManager::Instance()) manager->SetStandIn(playerIndex, level);
}

void PoolAI::Blind(int /*playerIndex*/, float seconds) {
  static bool pressed = false;
  engine::Input& input = engine::Input::Get();
  // Held for the first 0.5 s of each 5 s: at 5.3 s the remainder is 0.3, so the pointer is down;
  // at 6 s it is 1, so it is up.
  const bool hold = std::fmod(seconds, blindPeriod) < blindHold;
  const engine::Vector2 at{0.5f * static_cast<float>(input.screenSize().x),
                           0.12f * static_cast<float>(input.screenSize().y)};
  if (hold && !pressed) {
    input.Feed({0, engine::PointerPhase::Down, at});
    pressed = true;
  } else if (hold && pressed) {
    input.Feed({0, engine::PointerPhase::Move, at});
  } else if (!hold && pressed) {
    input.Feed({0, engine::PointerPhase::Up, at});
    pressed = false;
  }
}

}  // namespace Vorn::Main

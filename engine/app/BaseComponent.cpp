/*
 * Drives the global time scale from the pause flag and the game speed, and hands shutdown requests
 * to the handler if one is set.
 */
#include "engine/app/BaseComponent.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

void BaseComponent::PauseGame() {
  paused_ = true;
  Time::SetTimeScale(0);
}

void BaseComponent::ResumeGame() {
  paused_ = false;
  Time::SetTimeScale(gameSpeed_);
}

void BaseComponent::SetGameSpeed(float speed) {
  gameSpeed_ = speed < 0 ? 0 : speed;
  // A speed set during a pause is only stored, as applying it would set time running again.
  if (!paused_) Time::SetTimeScale(gameSpeed_);
}

void BaseComponent::Shutdown(ShutdownType type) {
  Log::Info(std::string("Shutdown game framework (") +
            (type == ShutdownType::Quit      ? "Quit"
             : type == ShutdownType::Restart ? "Restart"
                                             : "None") +
            ").");
  if (shutdownHandler_) shutdownHandler_(type);
}

}  // namespace engine

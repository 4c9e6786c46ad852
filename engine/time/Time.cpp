/*
 * Gives static access to the current engine's time state. The getters read through T(), which
 * falls back to a default state when there is no engine, so they can be called at any point.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
const TimeState& T() {
  static TimeState none;
  Engine* e = Engine::Current();
  return e ? e->time() : none;
}
}  // namespace

float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::deltaTime() {
  const TimeState& t = T();
  // Inside a fixed step this is the fixed step's length, so movement code can use deltaTime in
  // both places.
  return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
void Time::SetTimeScale(float scale) {
  // Negative scales become 0; without an engine the call does nothing.
  if (Engine* e = Engine::Current()) e->time().timeScale = scale < 0 ? 0 : scale;
}
float Time::realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
int64_t Time::frameCount() { return T().frameCount; }

}  // namespace engine

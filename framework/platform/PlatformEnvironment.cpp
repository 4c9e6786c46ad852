/*
 * Routes device queries and game control to hooks the application may install, and answers with a
 * fixed default or does nothing when a hook is empty. Pausing without a hook saves the engine's
 * time scale and sets it to zero, and resuming puts the saved value back, so the two share one
 * process-wide flag and scale.
 */
#include "framework/platform/PlatformEnvironment.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace Vorn {

namespace {
float gPausedScale = 1;
bool gPaused = false;
}  // namespace

PlatformEnvironment::Reachability PlatformEnvironment::InternetReachability() {
  return GetReachability ? GetReachability() : Reachability::ReachableViaLocalAreaNetwork;
}

std::string PlatformEnvironment::DeviceModel() { return GetDeviceModel ? GetDeviceModel() : "PC"; }

void PlatformEnvironment::Pause() {
  if (PauseGame) return PauseGame();
  // A second pause must not save again: starting from scale 2 it would store 0, and Resume would
  // then leave the game stopped.
  if (!engine::Engine::Current() || gPaused) return;
  gPausedScale = engine::Time::timeScale();
  gPaused = true;
  engine::Time::SetTimeScale(0);
}

void PlatformEnvironment::Resume() {
  if (ResumeGame) return ResumeGame();
  if (!engine::Engine::Current() || !gPaused) return;
  gPaused = false;
  engine::Time::SetTimeScale(gPausedScale);
}

float PlatformEnvironment::Volume(const std::string& group) { return GetGroupVolume ? GetGroupVolume(group) : 0.f; }

void PlatformEnvironment::SetVolume(const std::string& group, float volume) {
  if (SetGroupVolume) SetGroupVolume(group, volume);
}

void PlatformEnvironment::StartProbe(std::function<void(bool)> callBack) {
  if (StartDoCheckNet) StartDoCheckNet(std::move(callBack));
}

void PlatformEnvironment::StopProbe() {
  if (StopCheckNet) StopCheckNet();
}

void PlatformEnvironment::Reset() {
  GetReachability = nullptr;
  GetDeviceModel = nullptr;
  PauseGame = nullptr;
  ResumeGame = nullptr;
  GetGroupVolume = nullptr;
  SetGroupVolume = nullptr;
  StartDoCheckNet = nullptr;
  StopCheckNet = nullptr;
  gPaused = false;
  gPausedScale = 1;
}

}  // namespace Vorn

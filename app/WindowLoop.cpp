/*
 * Hands both calls straight to the engine and keeps no state; RunWindowed returns the engine
 * loop's status unchanged.
 */
#include "app/WindowLoop.h"

#include "engine/platform/WindowedLoop.h"

bool DisplayAvailable() { return engine::Window::DisplayAvailable(); }

int RunWindowed(const WindowOptions& options, const std::function<bool(double)>& perFrame,
                const std::function<double()>& restFor) {
  return engine::WindowedLoop::Run(options, perFrame, restFor);
}

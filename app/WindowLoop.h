#pragma once
// The program's window: whether one can be opened, and the windowed frame loop (see
// engine/platform/WindowedLoop.h). main() steps the engine in `perFrame`:
//   RunWindowed(opts, [&](double dt) { eng.Step(dt); return !done; });
#include <functional>

#include "engine/platform/Window.h"

using WindowOptions = engine::WindowOptions;

bool DisplayAvailable();

// 0 after a normal end; 1 when the window could not be opened (nothing ran).
int RunWindowed(const WindowOptions& options, const std::function<bool(double realDeltaSeconds)>& perFrame);

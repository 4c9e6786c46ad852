#pragma once
// The program's window: whether one can be opened, and the windowed frame loop (see
// engine/platform/WindowedLoop.h). main() steps the engine in `perFrame`:
//   RunWindowed(opts, [&](double dt) { eng.Step(dt); return !done; });
#include <functional>

#include "engine/platform/Window.h"

using WindowOptions = engine::WindowOptions;

bool DisplayAvailable();

// 0 after a normal end; 1 when the window could not be opened (nothing ran).
// `restFor`: seconds the scene may go without a step (0 while it must run every frame); without
// it every frame is presented.
int RunWindowed(const WindowOptions& options, const std::function<bool(double realDeltaSeconds)>& perFrame,
                const std::function<double()>& restFor = nullptr);

#include "engine/platform/WindowedLoop.h"

#include <algorithm>

#include "engine/platform/SdlLibrary.h"
#include "engine/render/RenderService.h"

namespace engine {

namespace {
// SDL2, loaded by the first caller that needs it (see SdlLibrary); callers here run only once
// it is.
const SdlLibrary& Sdl() { return *SdlLibrary::Get(); }
}  // namespace

int WindowedLoop::Run(const WindowOptions& options, const std::function<bool(double)>& perFrame) {
  Window window;
  if (!window.Open(options)) return 1;
  RenderService::Get();  // frames are built from the first one on
  const double frame = 1.0 / 60.0;
  const double freq = static_cast<double>(Sdl().GetPerformanceFrequency());
  Uint64 last = Sdl().GetPerformanceCounter();
  for (;;) {
    if (!window.PumpEvents()) break;
    Uint64 now = Sdl().GetPerformanceCounter();
    // Real time, capped so a stall (a dragged window, a debugger) does not jump the game ahead.
    double dt = std::clamp((now - last) / freq, 0.0, 0.1);
    last = now;
    if (!perFrame(dt)) break;
    window.Present(RenderService::Get().RenderImage());
    double spent = (Sdl().GetPerformanceCounter() - now) / freq;
    if (spent < frame) Sdl().Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  }
  window.Close();
  return 0;
}

}  // namespace engine

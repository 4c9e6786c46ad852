#include "engine/platform/WindowedLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/render/RenderService.h"

namespace engine {

int WindowedLoop::Run(const WindowOptions& options, const std::function<bool(double)>& perFrame) {
  Window window;
  if (!window.Open(options)) return 1;
  RenderService::Get();  // frames are built from the first one on
  const double frame = 1.0 / 60.0;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    if (!window.PumpEvents()) break;
    Uint64 now = SDL_GetPerformanceCounter();
    // Real time, capped so a stall (a dragged window, a debugger) does not jump the game ahead.
    double dt = std::clamp((now - last) / freq, 0.0, 0.1);
    last = now;
    if (!perFrame(dt)) break;
    window.Present(RenderService::Get().RenderImage());
    double spent = (SDL_GetPerformanceCounter() - now) / freq;
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  }
  window.Close();
  return 0;
}

}  // namespace engine

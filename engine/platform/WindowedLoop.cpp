#include "engine/platform/WindowedLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/RenderService.h"
#include "engine/render/ShownFrame.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// SDL2, loaded by the first caller that needs it (see SdlLibrary); callers here run only once
// it is.
const SdlLibrary& Sdl() { return *SdlLibrary::Get(); }
}  // namespace

WindowedLoop::Stats WindowedLoop::stats_;

double WindowedLoop::EngineRestSeconds() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return 0;
  if (auto* tweens = engine->FindService<TweenManager>(); tweens != nullptr && tweens->PlayingTweenCount() > 0)
    return 0;
  return engine->SecondsUntilDue();
}

int WindowedLoop::Run(const WindowOptions& options, const std::function<bool(double)>& perFrame,
                      const std::function<double()>& restFor) {
  Window window;
  if (!window.Open(options)) return 1;
  RenderService::Get();  // frames are built from the first one on
  stats_ = Stats();
  const double frame = 1.0 / 60.0;
  const double freq = static_cast<double>(Sdl().GetPerformanceFrequency());
  Uint64 last = Sdl().GetPerformanceCounter();
  ShownFrame shown;
  double rested = 0;  // the sleep before this frame, which its step makes up for
  bool keepOpen = true;
  while (keepOpen) {
    if (!window.PumpEvents()) break;
    if (window.TakePictureLost()) shown.Forget();
    Uint64 now = Sdl().GetPerformanceCounter();
    // Real time, capped so a stall (a dragged window, a debugger) does not jump the game ahead;
    // a planned rest is made up in full, since nothing was due during it.
    double dt = std::clamp((now - last) / freq, 0.0, std::max(0.1, rested + frame));
    last = now;
    if (!perFrame(dt)) break;
    ++stats_.steps;
    const DrawList& list = RenderService::Get().frame();
    const Vector2Int screen = Input::Get().screenSize();
    const bool same = restFor != nullptr && shown.Matches(list, screen);
    if (!same) {
      // Drawn straight into the screen texture where it can be, else drawn and copied to it.
      RenderService& render = RenderService::Get();
      if (RasterImage* target = window.LockPicture(std::max(1, screen.x), std::max(1, screen.y))) {
        render.RenderInto(*target);
        window.UnlockPicture();
        window.ShowPicture();
      } else {
        window.Present(render.RenderImage());
      }
      shown.Remember(list, screen);
      ++stats_.presented;
    }
    double spent = (Sdl().GetPerformanceCounter() - now) / freq;
    rested = 0;
    if (same) {
      double rest = std::min({restFor(), EngineRestSeconds(), kMaxRest});
      if (rest > frame) {
        ++stats_.rests;
        rested = rest;
        stats_.restedSeconds += rest;
        keepOpen = window.WaitEvents(static_cast<int>(std::ceil(std::max(0.0, rest - spent) * 1000.0)));
        continue;
      }
    }
    if (spent < frame) Sdl().Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  }
  window.Close();
  return 0;
}

}  // namespace engine

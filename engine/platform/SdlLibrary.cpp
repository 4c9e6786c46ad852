/*
 * Fills one shared table with the SDL2 functions looked up at run time, and callers reach SDL
 * through the pointers in it. The first Get opens the library and looks up each name; later calls
 * hand back the same result, be it the table or nullptr. A function added to the struct also needs
 * its lookup here, else its pointer stays null.
 */
#include "engine/platform/SdlLibrary.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

const SdlLibrary* SdlLibrary::Get() {
  // A local static is initialised once, even with several threads calling, so a failed load is
  // remembered too: it is not tried again and its message is not repeated.
  static const SdlLibrary* api = []() -> const SdlLibrary* {
    static SharedLibrary lib;
    static SdlLibrary s;
    std::string error;
    // The chain stops at the first failure, so the error tells of that one. A library that lacks a
    // single function counts as not loaded, so callers can use the whole table after one null
    // check.
    bool ok =
        lib.Open({"libSDL2-2.0.so.0", "libSDL2.so"}, error) && lib.Find(s.GetError, "SDL_GetError", error) &&
        lib.Find(s.InitSubSystem, "SDL_InitSubSystem", error) &&
        lib.Find(s.QuitSubSystem, "SDL_QuitSubSystem", error) && lib.Find(s.SetHint, "SDL_SetHint", error) &&
        lib.Find(s.GetNumVideoDisplays, "SDL_GetNumVideoDisplays", error) &&
        lib.Find(s.CreateWindow, "SDL_CreateWindow", error) && lib.Find(s.DestroyWindow, "SDL_DestroyWindow", error) &&
        lib.Find(s.GetWindowSize, "SDL_GetWindowSize", error) &&
        lib.Find(s.SetWindowSize, "SDL_SetWindowSize", error) &&
        lib.Find(s.CreateRenderer, "SDL_CreateRenderer", error) &&
        lib.Find(s.DestroyRenderer, "SDL_DestroyRenderer", error) &&
        lib.Find(s.GetRendererOutputSize, "SDL_GetRendererOutputSize", error) &&
        lib.Find(s.RenderClear, "SDL_RenderClear", error) && lib.Find(s.RenderCopy, "SDL_RenderCopy", error) &&
        lib.Find(s.RenderPresent, "SDL_RenderPresent", error) &&
        lib.Find(s.RenderReadPixels, "SDL_RenderReadPixels", error) &&
        lib.Find(s.CreateTexture, "SDL_CreateTexture", error) &&
        lib.Find(s.DestroyTexture, "SDL_DestroyTexture", error) &&
        lib.Find(s.UpdateTexture, "SDL_UpdateTexture", error) && lib.Find(s.LockTexture, "SDL_LockTexture", error) &&
        lib.Find(s.UnlockTexture, "SDL_UnlockTexture", error) && lib.Find(s.PollEvent, "SDL_PollEvent", error) &&
        lib.Find(s.WaitEventTimeout, "SDL_WaitEventTimeout", error) &&
        lib.Find(s.GetPerformanceCounter, "SDL_GetPerformanceCounter", error) &&
        lib.Find(s.GetPerformanceFrequency, "SDL_GetPerformanceFrequency", error) &&
        lib.Find(s.Delay, "SDL_Delay", error) && lib.Find(s.ConvertSurfaceFormat, "SDL_ConvertSurfaceFormat", error) &&
        lib.Find(s.FreeSurface, "SDL_FreeSurface", error) && lib.Find(s.LockSurface, "SDL_LockSurface", error) &&
        lib.Find(s.UnlockSurface, "SDL_UnlockSurface", error) &&
        lib.Find(s.RWFromConstMem, "SDL_RWFromConstMem", error);
    if (ok) return &s;
    Log::Error("The library SDL2 cannot be loaded (no window, sound or texts): " + error);
    return nullptr;
  }();
  return api;
}

}  // namespace engine

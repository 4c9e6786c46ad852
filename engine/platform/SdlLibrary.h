#pragma once
// The functions of SDL2 that the window, the sound output and the text and emoji drawing use,
// from the library opened when one of them is first needed. A headless run that shows and
// plays nothing (tests, automation) does not load SDL2 nor the display and sound libraries it
// pulls in, which are most of what a process start costs.
#include <SDL2/SDL.h>

namespace engine {

struct SdlLibrary {
  // The library's functions, or nullptr when it cannot be opened (logged once).
  static const SdlLibrary* Get();

  decltype(&::SDL_GetError) GetError;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_GetNumVideoDisplays) GetNumVideoDisplays;
  decltype(&::SDL_CreateWindow) CreateWindow;
  decltype(&::SDL_DestroyWindow) DestroyWindow;
  decltype(&::SDL_GetWindowSize) GetWindowSize;
  decltype(&::SDL_SetWindowSize) SetWindowSize;
  decltype(&::SDL_CreateRenderer) CreateRenderer;
  decltype(&::SDL_DestroyRenderer) DestroyRenderer;
  decltype(&::SDL_GetRendererOutputSize) GetRendererOutputSize;
  decltype(&::SDL_RenderClear) RenderClear;
  decltype(&::SDL_RenderCopy) RenderCopy;
  decltype(&::SDL_RenderPresent) RenderPresent;
  decltype(&::SDL_RenderReadPixels) RenderReadPixels;
  decltype(&::SDL_CreateTexture) CreateTexture;
  decltype(&::SDL_DestroyTexture) DestroyTexture;
  decltype(&::SDL_UpdateTexture) UpdateTexture;
  decltype(&::SDL_LockTexture) LockTexture;
  decltype(&::SDL_UnlockTexture) UnlockTexture;
  decltype(&::SDL_PollEvent) PollEvent;
  decltype(&::SDL_WaitEventTimeout) WaitEventTimeout;
  decltype(&::SDL_GetPerformanceCounter) GetPerformanceCounter;
  decltype(&::SDL_GetPerformanceFrequency) GetPerformanceFrequency;
  decltype(&::SDL_Delay) Delay;
  decltype(&::SDL_ConvertSurfaceFormat) ConvertSurfaceFormat;
  decltype(&::SDL_FreeSurface) FreeSurface;
  decltype(&::SDL_LockSurface) LockSurface;
  decltype(&::SDL_UnlockSurface) UnlockSurface;
  decltype(&::SDL_RWFromConstMem) RWFromConstMem;
};

}  // namespace engine

#pragma once
// The program's window (SDL2): shows the software renderer's picture, and turns the mouse and
// touch-screen fingers into engine pointers (mouse is pointer 0, fingers 1, 2, ... by the lowest
// free number, so several players can share a touch screen). Screen points have their origin at
// the bottom-left, in window units; the screen size follows the window when it is resized.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/render/RasterImage.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

struct WindowOptions {
  int width = 720;
  int height = 1280;
  std::string title = "partyplay";
  bool resizable = true;
  // The application pause: called with true when the window is minimised or hidden or the
  // system sends the application to the background, and with false when it comes back.
  std::function<void(bool pause)> onApplicationPause;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether a window can be opened here (a display is set and the video system starts).
  static bool DisplayAvailable();

  bool Open(const WindowOptions& options);
  // Where the application pause goes (set by Open from the options, or directly in tests).
  void SetPauseHandler(std::function<void(bool pause)> handler) { onPause_ = std::move(handler); }
  bool applicationPaused() const { return paused_; }
  void Close();
  bool isOpen() const { return window_ != nullptr; }
  Vector2Int size() const { return size_; }

  // Handles pending events, feeding pointers to the current engine's Input; false once the
  // window was asked to close.
  bool PumpEvents();
  // Sleeps until an event comes or `timeoutMs` pass, then handles what is pending as PumpEvents
  // does; false once the window was asked to close.
  bool WaitEvents(int timeoutMs);
  // Whether the window lost the picture it showed since the last call (exposed, resized,
  // shown again), so the next frame must be presented even if it draws the same.
  bool TakePictureLost() {
    bool lost = pictureLost_;
    pictureLost_ = false;
    return lost;
  }
  // Handles one event (exposed for tests); false when it asks to close.
  bool HandleEvent(const SDL_Event& e);
  // Shows the picture, scaled to the window (copied into the screen texture first).
  void Present(const RasterImage& image);
  // The screen texture's own memory for the next picture, `width` x `height` (the texture made
  // again when the size changes), locked so that the renderer draws straight into it and the
  // picture is not copied again; nullptr when it cannot be drawn into that way (the caller then
  // draws elsewhere and uses Present). What it held before is not kept: draw every pixel.
  RasterImage* LockPicture(int width, int height);
  // Hands the picture drawn into LockPicture's memory to the screen texture.
  void UnlockPicture();
  // Draws the screen texture to the window, scaled, and presents it.
  void ShowPicture();
  // The pixels last presented, read back from the window (RGBA rows top to bottom); empty when
  // the window cannot read back.
  RasterImage ReadBack();

 private:
  int FingerPointer(int64_t fingerId, bool allocate);
  // The screen texture at that size; false when it cannot be made (logged).
  bool EnsureTexture(int width, int height);
  void SetSize(int w, int h);
  void SetPaused(bool paused);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Vector2Int textureSize_{0, 0};
  RasterImage locked_;  // the texture's memory while it is locked
  bool isLocked_ = false;
  bool lockFailed_ = false;  // the texture's memory cannot be drawn into directly (logged once)
  Vector2Int size_{0, 0};
  bool mouseDown_ = false;
  std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
  bool videoStarted_ = false;
  bool paused_ = false;
  bool pictureLost_ = true;
  std::function<void(bool)> onPause_;
};

}  // namespace engine

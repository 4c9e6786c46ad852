/*
 * Owns the SDL window, its renderer and one streaming texture through which pictures reach the
 * screen. A picture is either drawn into the locked texture (LockPicture, UnlockPicture,
 * ShowPicture, in that order) or copied into it by Present. Events come in through PumpEvents or
 * WaitEvents to HandleEvent, which feeds pointers to Input, follows the window's size and reports
 * pauses. While the texture is locked, Present and ShowPicture do nothing.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {

namespace {
// SDL2, loaded by the first caller that needs it (see SdlLibrary); callers here run only once
// it is.
const SdlLibrary& Sdl() { return *SdlLibrary::Get(); }
}  // namespace

bool Window::DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display. Returning here also avoids loading SDL2
  // on a headless machine.
  if ((!x || !*x) && (!wl || !*wl)) return false;
  if (!SdlLibrary::Get() || Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool ok = Sdl().GetNumVideoDisplays() > 0;
  // SDL counts starts of a subsystem, so this undoes just the start above and leaves a window that
  // is already open running.
  Sdl().QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options) {
  if (window_) return true;
  if (!SdlLibrary::Get()) return false;
  // Replaced only when the options bring one, so a handler given earlier through SetPauseHandler
  // stays.
  if (options.onApplicationPause) onPause_ = options.onApplicationPause;
  Sdl().SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // fingers arrive as fingers only
  Sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Cannot start the video system: ") + Sdl().GetError());
    return false;
  }
  // Set before anything else can fail, so that Close, also called on the error paths below,
  // balances the start of the video system.
  videoStarted_ = true;
  int w = options.width > 0 ? options.width : 720, h = options.height > 0 ? options.height : 1280;
  Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  window_ = Sdl().CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    Log::Error(std::string("Cannot open the window: ") + Sdl().GetError());
    Close();
    return false;
  }
  renderer_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log::Error(std::string("Cannot draw in the window: ") + Sdl().GetError());
    Close();
    return false;
  }
  int cw = w, ch = h;
  // The system may grant another size than the one asked for, and pointer positions are computed
  // from the real one.
  Sdl().GetWindowSize(window_, &cw, &ch);
  SetSize(cw, ch);
  // The handler captures this window, so Close must remove it before the window goes away.
  Screen::SetResolutionHandler([this](int rw, int rh, bool) {
    // Full screen is not forced on a desktop; the window takes the size.
    if (window_) Sdl().SetWindowSize(window_, rw, rh);
    SetSize(rw, rh);
  });
  return true;
}

// Each step checks its own handle, so this works after an Open that failed half way and when
// called twice. With nothing open it makes no SDL call, so destroying an unused Window does not
// load the library.
void Window::Close() {
  if (window_) Screen::SetResolutionHandler(nullptr);
  // The texture must be unlocked while it still exists; it then goes before the renderer that made
  // it, and the renderer before its window.
  UnlockPicture();
  if (texture_) Sdl().DestroyTexture(texture_);
  if (renderer_) Sdl().DestroyRenderer(renderer_);
  if (window_) Sdl().DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  textureSize_ = {0, 0};
  lockFailed_ = false;
  fingers_.clear();
  mouseDown_ = false;
  if (videoStarted_) Sdl().QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

void Window::SetSize(int w, int h) {
  // Kept at 1 or more, so a window reported as 0 high still gives a usable screen size.
  size_ = {w > 0 ? w : 1, h > 0 ? h : 1};
  if (Engine::Current()) Input::Get().SetScreenSize(size_);
}

int Window::FingerPointer(int64_t fingerId, bool allocate) {
  auto it = fingers_.find(fingerId);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // Numbers start at 1 because 0 is the mouse. With fingers 1 and 2 down, lifting 1 frees it, and
  // the next finger gets 1 again while the other stays 2.
  int id = 1;
  for (;;) {
    bool taken = false;
    for (auto& [f, p] : fingers_) taken |= p == id;
    if (!taken) break;
    ++id;
  }
  fingers_[fingerId] = id;
  return id;
}

void Window::SetPaused(bool paused) {
  // Several events can tell of the same pause, such as the two for entering the background; the
  // handler hears only changes.
  if (paused_ == paused) return;
  paused_ = paused;
  if (onPause_) onPause_(paused);
}

bool Window::PumpEvents() {
  if (!window_) return true;
  SDL_Event e;
  // A request to close does not stop the loop: the rest of the queue is still handled before false
  // is returned.
  bool keepOpen = true;
  while (Sdl().PollEvent(&e))
    if (!HandleEvent(e)) keepOpen = false;
  return keepOpen;
}

bool Window::WaitEvents(int timeoutMs) {
  if (!window_) return true;
  SDL_Event e;
  // When the awaited event asks to close, the others are still drained, but the answer stays false
  // whatever PumpEvents returns.
  if (Sdl().WaitEventTimeout(&e, std::max(0, timeoutMs)) != 0 && !HandleEvent(e)) {
    PumpEvents();
    return false;
  }
  return PumpEvents();
}

bool Window::HandleEvent(const SDL_Event& e) {
  // Without a current engine the window's own state is still updated and the pointers are dropped.
  Input* input = Engine::Current() ? &Input::Get() : nullptr;
  auto feed = [&](int id, PointerPhase phase, float x, float y) {
    if (input) input->Feed({id, phase, {x, y}});
  };
  // Window units to screen points: origin bottom-left, at the pixel's centre.
  auto sx = [&](int x) { return static_cast<float>(x) + 0.5f; };
  // In a window 1280 high, the top row y = 0 becomes 1279.5 and the bottom row y = 1279 becomes
  // 0.5.
  auto sy = [&](int y) { return static_cast<float>(size_.y) - (static_cast<float>(y) + 0.5f); };
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      pictureLost_ = true;  // any change of the window may need its picture again
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        SetSize(e.window.data1, e.window.data2);
      else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
        return false;
      else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
        SetPaused(true);
      else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
        SetPaused(false);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes up from touches are skipped, since the finger events already
      // feed those. mouseDown_ pairs each Up with a Down, and motion without the button held is
      // not fed.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
        mouseDown_ = true;
        feed(0, PointerPhase::Down, sx(e.button.x), sy(e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
        feed(0, PointerPhase::Move, sx(e.motion.x), sy(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        feed(0, PointerPhase::Up, sx(e.button.x), sy(e.button.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives fingers as fractions of the window with y downwards: (0.25, 0.25) in 720 x 1280
      // becomes (180, 960).
      float x = e.tfinger.x * size_.x, y = (1.0f - e.tfinger.y) * size_.y;
      if (e.type == SDL_FINGERDOWN) {
        feed(FingerPointer(e.tfinger.fingerId, true), PointerPhase::Down, x, y);
      } else if (e.type == SDL_FINGERMOTION) {
        int id = FingerPointer(e.tfinger.fingerId, false);
        // A finger whose Down was not seen has no number, so its moves and its release are
        // dropped.
        if (id > 0) feed(id, PointerPhase::Move, x, y);
      } else {
        int id = FingerPointer(e.tfinger.fingerId, false);
        if (id > 0) {
          feed(id, PointerPhase::Up, x, y);
          fingers_.erase(e.tfinger.fingerId);
        }
      }
      break;
    }
    default:
      break;
  }
  return true;
}

bool Window::EnsureTexture(int width, int height) {
  if (texture_ && textureSize_.x == width && textureSize_.y == height) return true;
  if (texture_) Sdl().DestroyTexture(texture_);
  texture_ = Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  textureSize_ = {width, height};
  if (!texture_) {
    // The size is cleared with the failed texture, so the next call tries to make it again.
    textureSize_ = {0, 0};
    Log::Error(std::string("Cannot make the window's picture: ") + Sdl().GetError());
    return false;
  }
  return true;
}

void Window::Present(const RasterImage& image) {
  if (!renderer_ || image.empty() || isLocked_ || !EnsureTexture(image.width(), image.height())) return;
  Sdl().UpdateTexture(texture_, nullptr, image.data(), image.width() * 4);
  ShowPicture();
}

RasterImage* Window::LockPicture(int width, int height) {
  if (!renderer_ || lockFailed_ || isLocked_ || width <= 0 || height <= 0 || !EnsureTexture(width, height))
    return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  // One failure sets lockFailed_, which sends each later picture through Present until Close
  // resets it.
  if (Sdl().LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
    lockFailed_ = true;
    Log::Warning(std::string("The window's picture is copied to the screen: ") + Sdl().GetError());
    return nullptr;
  }
  // The renderer writes rows of exactly width * 4 bytes; a texture with padded rows is copied to.
  if (pitch != width * 4) {
    // Unlocked again before giving up, as Present will update this same texture. For a width of
    // 718 the pitch must be exactly 2872.
    Sdl().UnlockTexture(texture_);
    lockFailed_ = true;
    Log::Warning("The window's picture is copied to the screen: its rows are padded");
    return nullptr;
  }
  isLocked_ = true;
  locked_.Borrow(static_cast<uint8_t*>(pixels), width, height);
  return &locked_;
}

void Window::UnlockPicture() {
  if (!isLocked_) return;
  isLocked_ = false;
  // The borrowed pointer is dropped first, because the memory no longer belongs to us once the
  // texture is unlocked.
  locked_.Borrow(nullptr, 0, 0);
  Sdl().UnlockTexture(texture_);
}

void Window::ShowPicture() {
  if (!renderer_ || !texture_ || isLocked_) return;
  Sdl().RenderClear(renderer_);
  Sdl().RenderCopy(renderer_, texture_, nullptr, nullptr);
  Sdl().RenderPresent(renderer_);
}

RasterImage Window::ReadBack() {
  RasterImage out;
  if (!renderer_ || !texture_) return out;
  int w = 0, h = 0;
  // The renderer's output is measured in pixels and can differ from the window's units on a
  // high-density display.
  if (Sdl().GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return out;
  // Draw the last picture again without presenting, and read it.
  Sdl().RenderClear(renderer_);
  Sdl().RenderCopy(renderer_, texture_, nullptr, nullptr);
  out.Resize(w, h);
  if (Sdl().RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0) return RasterImage();
  return out;
}

}  // namespace engine

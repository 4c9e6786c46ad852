#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
// AddressSanitizer as GCC announces it, or as clang does.
#if defined(__SANITIZE_ADDRESS__)
#define VORN_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_TEST_ASAN 1
#endif
#endif
#if defined(VORN_TEST_ASAN)
#include <sanitizer/lsan_interface.h>
#endif
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/PngCodec.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowedLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "support/VirtualDisplay.h"

using namespace engine;

namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

TEST(WindowInput, FingersAndMouseBecomePointersWithTheOriginBottomLeft) {
  Engine eng;
  Input::Get().SetScreenSize({720, 1280});
  Window w;  // not opened: events are mapped at the screen size
  // Input's screen size is the window's once open; here the window's own size is unset, so
  // give it one through a resize event.
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 720;
  resize.window.data2 = 1280;
  ASSERT_TRUE(w.HandleEvent(resize));
  EXPECT_EQ(Input::Get().screenSize(), Vector2Int(720, 1280));

  // Two fingers at once get pointers 1 and 2; a lifted finger frees its number.
  w.HandleEvent(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.75f));
  w.HandleEvent(Finger(SDL_FINGERDOWN, 502, 0.5f, 0.5f));
  eng.Step();
  auto& in = Input::Get();
  ASSERT_TRUE(in.IsPointerPressed(1));
  ASSERT_TRUE(in.IsPointerPressed(2));
  EXPECT_FLOAT_EQ(in.Pointer(1)->position.x, 180);
  EXPECT_FLOAT_EQ(in.Pointer(1)->position.y, 320);  // a quarter up from the bottom
  w.HandleEvent(Finger(SDL_FINGERUP, 501, 0.25f, 0.75f));
  w.HandleEvent(Finger(SDL_FINGERDOWN, 503, 0.1f, 0.1f));
  w.HandleEvent(Finger(SDL_FINGERMOTION, 502, 0.6f, 0.5f));
  eng.Step();
  EXPECT_TRUE(in.IsPointerPressed(1));  // finger 503 took the freed number
  EXPECT_FLOAT_EQ(in.Pointer(1)->position.y, 1152);
  EXPECT_FLOAT_EQ(in.Pointer(2)->position.x, 432);
  // A motion of an unknown finger is ignored.
  w.HandleEvent(Finger(SDL_FINGERMOTION, 999, 0.9f, 0.9f));
  eng.Step();
  EXPECT_EQ(in.pointers().size(), 2u);

  // The mouse is pointer 0; moves count only while the button is down.
  w.HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 10));
  w.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 0));
  eng.Step();
  ASSERT_TRUE(in.GetPointerDown(0));
  EXPECT_FLOAT_EQ(in.Pointer(0)->position.x, 100.5f);
  EXPECT_FLOAT_EQ(in.Pointer(0)->position.y, 1279.5f);
  w.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 0));
  eng.Step();
  EXPECT_TRUE(in.GetPointerUp(0));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(w.HandleEvent(quit));
}

TEST(WindowInput, MinimisedHiddenOrBackgroundIsTheApplicationPauseOnceUntilRestored) {
  Window w;
  std::vector<bool> seen;
  w.SetPauseHandler([&](bool pause) { seen.push_back(pause); });
  auto windowEvent = [](Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
  };
  auto appEvent = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  w.HandleEvent(windowEvent(SDL_WINDOWEVENT_SHOWN));       // opening shows the window: no resume
  w.HandleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // another window in front: still running
  w.HandleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  w.HandleEvent(windowEvent(SDL_WINDOWEVENT_HIDDEN));  // already paused
  EXPECT_TRUE(w.applicationPaused());
  w.HandleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
  w.HandleEvent(appEvent(SDL_APP_WILLENTERBACKGROUND));
  w.HandleEvent(appEvent(SDL_APP_DIDENTERBACKGROUND));
  w.HandleEvent(appEvent(SDL_APP_DIDENTERFOREGROUND));
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(w.applicationPaused());
}

TEST(Window, OpensAndShowsTheSoftwareRenderersPicture) {
#if defined(VORN_TEST_ASAN)
  // The system's X and GL libraries keep allocations of their own for the life of the process.
  __lsan::ScopedDisabler systemLibrariesKeepTheirOwn;
#endif
  vorn_test::VirtualDisplay display;
  if (!display.ok() || !Window::DisplayAvailable()) GTEST_SKIP() << "no display and no Xvfb";
  Engine eng;
  auto* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->backgroundColor = Color::Blue();
  auto* sr = GameObject::Create("Card")->AddComponent<SpriteRenderer>();
  sr->SetSprite(std::make_shared<Sprite>("menorycards_3", "MenoryCards", Rect{0, 0, 200, 200}));

  int frames = 0;
  WindowOptions opts;
  opts.width = 180;
  opts.height = 320;
  RasterImage shown;
  // One frame through the loop, then stop.
  ASSERT_EQ(WindowedLoop::Run(opts,
                              [&](double dt) {
                                eng.Step(dt > 0 ? dt : Engine::kFrameSeconds);
                                return ++frames < 2;
                              }),
            0);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(Input::Get().screenSize(), Vector2Int(180, 320));

  // The same picture in a window we keep open, read back from it.
  Window w;
  ASSERT_TRUE(w.Open(opts));
  eng.Step();
  const RasterImage& img = RenderService::Get().RenderImage();
  w.Present(img);
  shown = w.ReadBack();
  ASSERT_EQ(shown.width(), 180);
  ASSERT_EQ(shown.height(), 320);
  EXPECT_EQ(shown.AtScreen(5, 5), (Color32{0, 0, 255, 255}));
  // A point on the card's body away from its label: 1 unit = 32 px, the card 2 units wide.
  EXPECT_EQ(shown.AtScreen(110, 140), SoftwareRenderer::SpriteColor("menorycards_3"));
  EXPECT_EQ(shown.AtScreen(110, 140), img.AtScreen(110, 140));
  // Drawn straight into the screen texture, over whatever it held, as the loop draws: the same
  // picture. Nothing is presented while the texture is locked.
  RasterImage* target = w.LockPicture(180, 320);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(w.LockPicture(180, 320), nullptr);
  target->Fill({9, 9, 9, 9});
  RenderService::Get().RenderInto(*target);
  w.Present(img);
  w.UnlockPicture();
  w.ShowPicture();
  EXPECT_EQ(w.ReadBack().bytes(), shown.bytes());
  // A resolution request resizes the open window.
  Screen::SetResolution(200, 300, true);
  EXPECT_EQ(Input::Get().screenSize(), Vector2Int(200, 300));
  EXPECT_EQ(w.size(), Vector2Int(200, 300));
  w.Close();
}

TEST(Screen, HeadlessResolutionIsTheDrawnSize) {
  Engine eng;
  Screen::SetResolution(480, 800, true);
  EXPECT_EQ(Screen::width(), 480);
  EXPECT_EQ(Screen::height(), 800);
  Screen::SetResolution(0, 800, true);  // refused
  EXPECT_EQ(Screen::width(), 480);
  EXPECT_GT(SystemInfo::systemMemorySize(), 0);
}

TEST(Screenshot, WritesTheFrameAsPng) {
  Engine eng;
  Input::Get().SetScreenSize({720, 1280});
  auto* camObj = GameObject::Create("Main Camera");
  camObj->transform()->SetPosition({0, 10, 0});
  camObj->transform()->SetEulerAngles({90, 0, 0});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->backgroundColor = Color::Black();
  auto* sr = GameObject::Create("Ball")->AddComponent<SpriteRenderer>();
  sr->transform()->SetEulerAngles({90, 0, 0});  // lying flat, seen from above
  sr->SetSprite(std::make_shared<Sprite>("qiu_1", "Pool", Rect{0, 0, 100, 100}));
  eng.Step();
  auto path = (std::filesystem::temp_directory_path() / ("vorn_shot_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(Screenshot::Write(path));
  auto img = PngCodec::ReadFile(path);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width(), 720);
  EXPECT_EQ(img->AtScreen(10, 10), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(img->AtScreen(360 - 40, 640 - 40), SoftwareRenderer::SpriteColor("qiu_1"));
  std::filesystem::remove(path);
  EXPECT_FALSE(Screenshot::Write("/nonexistent-dir/shot.png"));
}

}  // namespace

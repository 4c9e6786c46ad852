/*
 * Takes the screen size from Input and passes resolution requests to the window's handler, or to
 * Input when there is none. Without a current engine, fixed sizes are reported.
 */
#include "engine/platform/Screen.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

int Screen::width() { return Engine::Current() ? Input::Get().screenSize().x : 720; }

int Screen::height() { return Engine::Current() ? Input::Get().screenSize().y : 1280; }

void Screen::SetResolution(int w, int h, bool full) {
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    Log::Warning("Screen resolution " + std::to_string(w) + "x" + std::to_string(h) + " refused");
    return;
  }
  // Recorded for each accepted request, even when neither a handler nor an engine takes it up.
  fullScreen_ = full;
  if (handler_)
    handler_(w, h, full);
  else if (Engine::Current())
    Input::Get().SetScreenSize({w, h});
}

int SystemInfo::systemMemorySize() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long kb = 0;
  std::string unit;
  // Reads name, number and unit in turn: "MemTotal: 16384000 kB" gives 16000.
  while (in >> key >> kb >> unit)
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
  return 0;
}

}  // namespace engine

#pragma once
// Timed input lines for the headless harness, one per line: "<seconds> <verb> <args...>".
// "tap <x> <y>" is handled here (a press and release at a screen point), and so is a held
// pointer: "press <x> <y>" puts pointer 0 down, "drag <x> <y>" moves it across frames and "lift"
// releases it where it is. Other verbs ("click",
// "touch", "stick", "release") are handled by whoever registers them, such as the UI or the
// controller forms. Lines fire on the first frame whose run time (unscaled, so a pause does not
// hold the script back) reaches their seconds. A line whose time is not finite, or a tap at a point
// a float cannot hold, is skipped with a warning naming its line.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/MathTypes.h"

namespace engine {

class ScriptRunner : public EngineService {
 public:
  using Handler = std::function<bool(const std::vector<std::string>& args)>;
  static ScriptRunner& Get();  // of the current engine; hooks itself into the frame loop

  // Verb handlers are process-wide so layers can register them before the engine starts.
  static void RegisterVerb(const std::string& verb, Handler handler);
  static void UnregisterVerb(const std::string& verb);

  static constexpr size_t kMaxFileBytes = 16u << 20;

  // Parses a script; false with `error` set (line number and reason) on a malformed line. A line
  // whose time is not finite, or a tap at a point a float cannot hold, is skipped with a warning.
  bool Load(const std::string& text, std::string* error);
  bool LoadFile(const std::string& path, std::string* error);
  size_t pending() const { return lines_.size() - next_; }
  void Update();

 private:
  struct Line {
    double seconds;
    std::string verb;
    std::vector<std::string> args;
    int number;
    Vector2 point;  // of a tap, press or drag
  };
  static constexpr int kHeldPointer = 0;  // the mouse's id, as a finger held by a script
  bool HoldPointer(const Line& line);     // press, drag or lift; false when it cannot apply
  bool held_ = false;
  Vector2 heldAt_{0, 0};
  std::vector<Line> lines_;
  size_t next_ = 0;
  bool hooked_ = false;
};

}  // namespace engine

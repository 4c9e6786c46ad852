/*
 * Parses a timed text script and plays it back as pointer input and named commands. Load turns the
 * text into a list sorted by time, and Update, run by the system that Get adds to the frame loop,
 * fires the lines that are due and moves next_ past them. Taps go straight to Input, held-pointer
 * lines go through HoldPointer, and other verbs are looked up in a shared handler table. A line
 * that cannot be applied logs a warning and playback goes on.
 */
#include "engine/input/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/platform/FileReader.h"

namespace engine {

namespace {
// Built on first use, so registering a verb works even from a static initialiser in another source
// file.
std::map<std::string, ScriptRunner::Handler>& Verbs() {
  static std::map<std::string, ScriptRunner::Handler> verbs;
  return verbs;
}
enum class Number { Ok, OutOfRange, NotANumber };

// Verbs whose two arguments are a screen point, checked at load.
bool TakesPoint(const std::string& verb) { return verb == "tap" || verb == "press" || verb == "drag"; }

// A whole word as a number. OutOfRange for values the type cannot hold (1e39 as a float, 1e-50
// underflowing to zero); NaN and infinities pass, for the caller to judge.
template <class T> Number ParseNumber(const std::string& s, T& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first character it cannot use, so "1.5x" ends early and is NotANumber.
  // This test comes before the range test because "1e39" is consumed whole and only its value
  // fails.
  if (end != s.data() + s.size() || s.empty()) return Number::NotANumber;
  if (ec == std::errc::result_out_of_range) return Number::OutOfRange;
  return ec == std::errc() ? Number::Ok : Number::NotANumber;
}
}  // namespace

ScriptRunner& ScriptRunner::Get() {
  Engine& e = Engine::Get();
  ScriptRunner& r = e.Service<ScriptRunner>();
  // The flag keeps repeated calls from adding a second system, which would run Update twice a
  // frame. The lambda holds the runner by reference, so the runner has to outlive that system.
  if (!r.hooked_) {
    r.hooked_ = true;
    e.AddSystem(FramePhase::EarlyUpdate, -2000, [&r] { r.Update(); });
  }
  return r;
}

void ScriptRunner::RegisterVerb(const std::string& verb, Handler handler) { Verbs()[verb] = std::move(handler); }
void ScriptRunner::UnregisterVerb(const std::string& verb) { Verbs().erase(verb); }

// Lines collect in a local list that replaces lines_ only at the end, so a malformed line leaves
// the previous script and its position as they were.
bool ScriptRunner::Load(const std::string& text, std::string* error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  std::vector<Line> lines;
  while (std::getline(in, raw)) {
    // Counted before blank and '#' lines are dropped, so messages give the line's place in the
    // text, starting at 1.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream ls(raw);
    std::vector<std::string> words;
    for (std::string w; ls >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') continue;
    Line line{0, "", {}, number, {0, 0}};
    const std::string where = "script line " + std::to_string(number) + ": ";
    double seconds = 0;
    // A lone word counts as NotANumber, which guarantees that words[1] exists once the checks
    // below have passed.
    Number time = words.size() >= 2 ? ParseNumber(words[0], seconds) : Number::NotANumber;
    if (time == Number::OutOfRange || (time == Number::Ok && !std::isfinite(seconds))) {
      // Such a line could never fire in order; every line after it would wait on it.
      Log::Warning(where + "the time '" + words[0] + "' is not a finite number; the line is skipped");
      continue;
    }
    if (time != Number::Ok || seconds < 0) {
      if (error) *error = "line " + std::to_string(number) + ": expected '<seconds> <verb> ...'";
      return false;
    }
    line.seconds = seconds;
    line.verb = words[1];
    line.args.assign(words.begin() + 2, words.end());
    if (TakesPoint(line.verb)) {
      // A wrong argument count is treated like an unreadable number: "tap 10" fails the whole
      // load, while "tap 10 1e39" loses only its own line.
      Number x = line.args.size() == 2 ? ParseNumber(line.args[0], line.point.x) : Number::NotANumber;
      Number y = line.args.size() == 2 ? ParseNumber(line.args[1], line.point.y) : Number::NotANumber;
      if (x == Number::NotANumber || y == Number::NotANumber) {
        if (error) *error = "line " + std::to_string(number) + ": " + line.verb + " needs <x> <y>";
        return false;
      }
      if (x != Number::Ok || y != Number::Ok || !std::isfinite(line.point.x) || !std::isfinite(line.point.y)) {
        Log::Warning(where + "the point (" + line.args[0] + ", " + line.args[1] +
                     ") is not a screen position a float can hold; the line is skipped");
        continue;
      }
    }
    lines.push_back(std::move(line));
  }
  // Stable, so lines with equal times fire in the order written, such as a press and a lift both
  // at 2.
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.seconds < b.seconds; });
  lines_ = std::move(lines);
  next_ = 0;
  return true;
}

bool ScriptRunner::LoadFile(const std::string& path, std::string* error) {
  std::string text;
  if (FileReader::Result r = FileReader::ReadText(path, text, kMaxFileBytes); !r) {
    if (error) *error = "cannot read script file: " + r.error;
    return false;
  }
  return Load(text, error);
}

// Tracks whether the scripted pointer is down: press needs it up, drag and lift need it down.
// Input is fed only when the change is allowed.
bool ScriptRunner::HoldPointer(const Line& line) {
  Input& input = Input::Get();
  if (line.verb == "press") {
    if (held_) return false;  // one held pointer at a time; lift it first
    held_ = true;
    heldAt_ = line.point;
    input.Feed({kHeldPointer, PointerPhase::Down, line.point});
    return true;
  }
  if (!held_) return false;  // a drag or lift with nothing pressed
  if (line.verb == "drag") {
    heldAt_ = line.point;
    input.Feed({kHeldPointer, PointerPhase::Move, line.point});
    return true;
  }
  // Only "lift" gets this far, as Update passes no other verb. It carries no point, so the release
  // uses the last press or drag: press 10 20, drag 30 40, lift ends at (30, 40).
  held_ = false;
  input.Feed({kHeldPointer, PointerPhase::Up, heldAt_});
  return true;
}

void ScriptRunner::Update() {
  double now = Engine::Get().time().unscaledTime;  // script time runs on during a pause
  // A slow frame fires all the lines that fell due in it, in order. The margin lets a line at 1.0
  // fire when rounding leaves the clock at 0.9999995.
  while (next_ < lines_.size() && lines_[next_].seconds <= now + 1e-6) {
    // Advanced before dispatch, so a line is tried once even when its handler refuses it.
    const Line& line = lines_[next_++];
    Trace::Emit("script", {{"line", line.number}, {"verb", line.verb}});
    if (line.verb == "tap") {
      Input::Get().FeedTap(line.point);
      continue;
    }
    if (line.verb == "press" || line.verb == "drag" || line.verb == "lift") {
      if (!HoldPointer(line))
        Log::Warning("script line " + std::to_string(line.number) + ": '" + line.verb + "' did not apply");
      continue;
    }
    // Looked up when the line fires, not at load, so a handler may be registered after the script
    // is loaded.
    auto it = Verbs().find(line.verb);
    if (it == Verbs().end()) {
      Log::Warning("script line " + std::to_string(line.number) + ": nothing handles '" + line.verb + "' yet");
      continue;
    }
    if (!it->second(line.args))
      Log::Warning("script line " + std::to_string(line.number) + ": '" + line.verb + "' did not apply");
  }
}

}  // namespace engine

#include "engine/input/ScriptRunner.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
std::map<std::string, ScriptRunner::Handler>& Verbs() {
  static std::map<std::string, ScriptRunner::Handler> verbs;
  return verbs;
}
bool ParseDouble(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

ScriptRunner& ScriptRunner::Get() {
  Engine& e = Engine::Get();
  ScriptRunner& r = e.Service<ScriptRunner>();
  if (!r.hooked_) {
    r.hooked_ = true;
    e.AddSystem(FramePhase::EarlyUpdate, -2000, [&r] { r.Update(); });
  }
  return r;
}

void ScriptRunner::RegisterVerb(const std::string& verb, Handler handler) { Verbs()[verb] = std::move(handler); }
void ScriptRunner::UnregisterVerb(const std::string& verb) { Verbs().erase(verb); }

bool ScriptRunner::Load(const std::string& text, std::string* error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  std::vector<Line> lines;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream ls(raw);
    std::vector<std::string> words;
    for (std::string w; ls >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') continue;
    Line line{0, "", {}, number};
    if (words.size() < 2 || !ParseDouble(words[0], line.seconds) || line.seconds < 0) {
      if (error) *error = "line " + std::to_string(number) + ": expected '<seconds> <verb> ...'";
      return false;
    }
    line.verb = words[1];
    line.args.assign(words.begin() + 2, words.end());
    if (line.verb == "tap") {
      double x, y;
      if (line.args.size() != 2 || !ParseDouble(line.args[0], x) || !ParseDouble(line.args[1], y)) {
        if (error) *error = "line " + std::to_string(number) + ": tap needs <x> <y>";
        return false;
      }
    }
    lines.push_back(std::move(line));
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.seconds < b.seconds; });
  lines_ = std::move(lines);
  next_ = 0;
  return true;
}

bool ScriptRunner::LoadFile(const std::string& path, std::string* error) {
  std::ifstream f(path);
  if (!f) {
    if (error) *error = "cannot read script file '" + path + "'";
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return Load(ss.str(), error);
}

void ScriptRunner::Update() {
  double now = Engine::Get().time().unscaledTime;  // script time runs on during a pause
  while (next_ < lines_.size() && lines_[next_].seconds <= now + 1e-6) {
    const Line& line = lines_[next_++];
    Trace::Emit("script", {{"line", line.number}, {"verb", line.verb}});
    if (line.verb == "tap") {
      Input::Get().FeedTap({std::stof(line.args[0]), std::stof(line.args[1])});
      continue;
    }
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

/*
 * Builds one JSON line per event, stamped with the engine's time (0 without an engine), and passes
 * it to the sink if one is set, otherwise to stdout.
 */
#include "engine/core/Trace.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

namespace {
bool gEnabled = false;
std::function<void(const std::string&)>& Sink() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static std::function<void(const std::string&)> sink;
  return sink;
}
}  // namespace

void Trace::Enable(bool on) { gEnabled = on; }
bool Trace::enabled() { return gEnabled; }

void Trace::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

void Trace::Emit(const std::string& ev, nlohmann::ordered_json fields) {
  if (!gEnabled) return;
  nlohmann::ordered_json line;
  line["ev"] = ev;
  Engine* e = Engine::Current();
  double t = e ? e->time().time : 0.0;
  // Rounded to milliseconds: 1.23456 becomes 1.235.
  line["t"] = std::round(t * 1000.0) / 1000.0;
  // A field named "ev" or "t" replaces the value set above.
  if (fields.is_object())
    for (auto& [k, v] : fields.items()) line[k] = v;
  // Invalid UTF-8 is written as U+FFFD; the default handler would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (Sink()) {
    Sink()(text);
  } else {
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

}  // namespace engine

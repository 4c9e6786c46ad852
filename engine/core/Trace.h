#pragma once
// One JSON object per line on stdout for what a tester follows (procedure changes, forms,
// entities, dialogs, matches, toasts, errors). Off unless the program enables it (--trace).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
 public:
  static void Enable(bool on);
  static bool enabled();
  // Writes {"ev": ev, "t": game seconds, ...fields}. Fields must be a JSON object (or null).
  static void Emit(const std::string& ev, nlohmann::ordered_json fields = nullptr);
  // Where lines go (default: stdout); tests capture them.
  static void SetSink(std::function<void(const std::string& line)> sink);
};

}  // namespace engine

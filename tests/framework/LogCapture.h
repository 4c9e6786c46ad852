/*
 * Subscribes to the engine log on construction and unsubscribes on destruction, so tests can
 * search the stored messages or count them by level.
 */
#pragma once
// Collects the engine's log lines for the lifetime of the object.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Vorn::Testing {

struct LogCapture {
  struct Line {
    engine::LogLevel level;
    std::string message;
    std::string stack;
  };
  std::vector<Line> lines;
  int id = 0;
  LogCapture() {
    // The callback holds this, so the object has to stay where it was built.
    id = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& m, const std::string& s) {
      lines.push_back({level, m, s});
    });
  }
  ~LogCapture() { engine::Log::Unsubscribe(id); }
  bool Contains(const std::string& text) const {
    for (const auto& l : lines)
      if (l.message.find(text) != std::string::npos) return true;
    return false;
  }
  int Count(engine::LogLevel level) const {
    int n = 0;
    // The comparison adds 1 or 0.
    for (const auto& l : lines) n += l.level == level;
    return n;
  }
};

}  // namespace Vorn::Testing

#pragma once
// The engine's log stream: lines at three levels, and subscribers that see every line with its
// level and stack text. Without subscribers lines go to stderr. An optional filter rewrites each
// line and stack text before anyone sees them (the framework masks personal data with it).
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
 public:
  using Handler = std::function<void(LogLevel level, const std::string& message, const std::string& stack)>;
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Exception(const std::string& message, const std::string& stack = "");
  static void Write(LogLevel level, const std::string& message, const std::string& stack = "");

  using Filter = std::function<std::string(const std::string& text)>;
  // Replaces the filter (none: lines pass unchanged).
  static void SetFilter(Filter filter);

  // Returns an id for Unsubscribe.
  static int Subscribe(Handler handler);
  static void Unsubscribe(int id);
  // Whether lines also go to stderr (default: only when nobody subscribed).
  static void SetEcho(bool echo);
  // Counts since start (or the last ResetCounts), for "ended with an error" and for tests.
  static int ErrorCount();
  static void ResetCounts();
};

}  // namespace engine

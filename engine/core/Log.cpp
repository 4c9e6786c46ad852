/*
 * Passes messages through an optional filter to stderr and to subscribed handlers. All settings
 * sit in one shared state behind a mutex; Write copies what it needs under the lock and calls out
 * after releasing it, so a handler can log or subscribe without deadlock.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Handler> handlers;
  Log::Filter filter;
  int nextId = 1;
  int errors = 0;
  int echo = -1;  // -1: only when nobody subscribed
  bool dispatching = false;
};
// A local static is built on first use, so logging works even from other static initialisers.
LogState& State() {
  static LogState s;
  return s;
}
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "?";
}
}  // namespace

void Log::Info(const std::string& m) { Write(LogLevel::Info, m); }
void Log::Warning(const std::string& m) { Write(LogLevel::Warning, m); }
void Log::Error(const std::string& m) { Write(LogLevel::Error, m); }
void Log::Exception(const std::string& m, const std::string& stack) { Write(LogLevel::Exception, m, stack); }

void Log::Write(LogLevel level, const std::string& rawMessage, const std::string& rawStack) {
  std::map<int, Handler> handlers;
  Filter filter;
  bool echo;
  {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Counted before the early return below, so errors nobody hears still count.
    if (level == LogLevel::Error || level == LogLevel::Exception) s.errors++;
    // A handler that logs must not recurse into the handlers.
    if (!s.dispatching) handlers = s.handlers;
    filter = s.filter;
    // By default the first subscriber silences stderr and removing the last one brings it back;
    // after SetEcho the choice no longer depends on subscribers.
    echo = s.echo < 0 ? s.handlers.empty() : s.echo != 0;
  }
  // Leaves before the filter runs, sparing its cost when nobody would see the result.
  if (!echo && handlers.empty()) return;
  const std::string message = filter ? filter(rawMessage) : rawMessage;
  const std::string stack = filter && !rawStack.empty() ? filter(rawStack) : rawStack;
  if (echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
  if (handlers.empty()) return;
  State().dispatching = true;
  // Handlers run in order of subscription, from the copy: one unsubscribed meanwhile still gets
  // this message.
  for (auto& [id, h] : handlers) h(level, message, stack);
  State().dispatching = false;
}

void Log::SetFilter(Filter filter) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.filter = std::move(filter);
}

int Log::Subscribe(Handler handler) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Ids only count up, so an old id cannot remove a later subscriber.
  int id = s.nextId++;
  s.handlers[id] = std::move(handler);
  return id;
}

void Log::Unsubscribe(int id) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.handlers.erase(id);
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.echo = echo ? 1 : 0;
}

int Log::ErrorCount() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.errors;
}

void Log::ResetCounts() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.errors = 0;
}

}  // namespace engine

// Feeds arbitrary text to the script runner as a --script file would, then runs it for a few
// frames: no line may crash or throw, however bad its numbers, and a script that loads runs its
// lines in time order.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Warnings for bad lines are expected; keep them off stderr.
  static const int quiet = engine::Log::Subscribe([](engine::LogLevel, const std::string&, const std::string&) {});
  (void)quiet;
  engine::Engine eng;
  engine::ScriptRunner& runner = engine::ScriptRunner::Get();
  std::string error;
  if (!runner.Load(std::string(reinterpret_cast<const char*>(data), size), &error)) return 0;
  const size_t lines = runner.pending();
  eng.StepFrames(3);
  if (runner.pending() > lines) std::abort();
  return 0;
}

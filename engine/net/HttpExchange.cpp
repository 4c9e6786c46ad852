/*
 * Loads the HTTP module on the first call to Make and creates exchanges through the factory
 * function found in it. The outcome of that one attempt, a function pointer or a reason, is kept
 * in statics for later callers.
 */
#include "engine/net/HttpExchange.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {
using MakeFn = HttpExchange* (*)();

// The module beside the program (an installed layout), else where the build put it.
std::vector<std::string> ModuleFiles() {
  std::vector<std::string> files;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) files.push_back((exe.parent_path() / VORN_HTTP_MODULE_NAME).string());
#ifdef VORN_HTTP_MODULE
  files.push_back(VORN_HTTP_MODULE);
#endif
  return files;
}
}  // namespace

std::unique_ptr<HttpExchange> HttpExchange::Make(std::string& error) {
  static std::mutex mutex;
  static MakeFn make = nullptr;
  static std::string why;
  static bool tried = false;
  {
    std::lock_guard lock(mutex);
    if (!tried) {
      // Set before the attempt, so a failed load is not repeated: later calls return the same
      // reason.
      tried = true;
      // Static because `make` and the code of the exchanges it returns live inside this library.
      static SharedLibrary module;
      bool opened = false;
      for (const std::string& file : ModuleFiles())
        if (std::filesystem::exists(file) && module.Open({file.c_str()}, why)) {
          opened = true;
          break;
        }
      if (!opened && why.empty()) why = std::string("no ") + VORN_HTTP_MODULE_NAME + " beside the program";
      if (opened && !module.Find(make, "VornMakeHttpExchange", why)) make = nullptr;
      if (!make) why = "the HTTP module cannot be loaded: " + why;
    }
  }
  // Read without the lock: each caller has passed through the mutex above, and nothing writes
  // `make` after the first attempt.
  if (!make) {
    error = why;
    return nullptr;
  }
  return std::unique_ptr<HttpExchange>(make());
}

}  // namespace engine

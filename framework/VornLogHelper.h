#pragma once
// Hooks the engine's log stream once at start: error and exception lines go to the platform
// component as custom exceptions, and, with the custom flag "LogLocalWriter", every line is
// appended to a local log file under the persistent data folder's "Logs" folder.
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace Vorn {

class VornLogHelper {
 public:
  // What the platform component offers the logger: its debug flag and its exception report.
  // The platform component sets these when it starts; without them nothing is forwarded.
  using DebugFlagSource = std::function<bool()>;
  using ExceptionReporter =
      std::function<void(const std::string& name, const std::string& reason, const std::string& stackTrace)>;
  static void SetPlatformBridge(DebugFlagSource isDebug, ExceptionReporter recordCustomException);
  static bool PlatformIsDebug();

  // Called once when the scene starts; a second call changes nothing.
  static void LogMessageReceived();
  // Opens the local log file; false when it cannot be created (logging goes on without it).
  static bool InitFileStream();
  static std::string LocalLogPath() { return mLocalPath; }
  // Removes the hook and closes the file (end of the process, and tests).
  static void Shutdown();

  // Replaces the values of keys that carry a person's data (user names, user, account and device
  // ids, login codes, tokens, purchase records) with "***", in JSON members ("key":"value") and
  // form fields (key=value).
  static std::string MaskPersonalData(const std::string& text);

 private:
  static void OnLog(int level, const std::string& message, const std::string& stackTrace);

  static std::unique_ptr<std::ofstream> mLocalWriter;
  static std::string mLocalPath;
  static int mHookId;
  static bool mReporting;
  static DebugFlagSource mIsDebug;
  static ExceptionReporter mReporter;
};

}  // namespace Vorn

#pragma once
// Hooks the engine's log stream once at start: personal data is masked in every line, error and
// exception lines go to the platform component as custom exceptions, and, with the custom flag
// "LogLocalWriter", every line is appended to a local log file under the persistent data folder's
// "Logs" folder.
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

  // A person's data replaced with "***" (PersonalDataMask). Once the hook is registered the
  // engine's log applies this to every line, so it reaches no sink in clear.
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

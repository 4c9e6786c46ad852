/*
 * Masks the engine's log and passes its lines on to the exception reporter and the local file.
 * LogMessageReceived installs the mask and subscribes OnLog, which then runs for the lines the
 * engine delivers. All state is static: the hook id marks the subscription, the writer is null
 * until a file opens, and the bridge functions stay empty until SetPlatformBridge is called.
 */
#include "framework/VornLogHelper.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "framework/EnginePathExtension.h"
#include "framework/GameEntryBase.h"
#include "framework/PersonalDataMask.h"
#include "framework/VornApplication.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornString.h"

namespace Vorn {

std::unique_ptr<std::ofstream> VornLogHelper::mLocalWriter;
std::string VornLogHelper::mLocalPath;
int VornLogHelper::mHookId = 0;
bool VornLogHelper::mReporting = false;
VornLogHelper::DebugFlagSource VornLogHelper::mIsDebug;
VornLogHelper::ExceptionReporter VornLogHelper::mReporter;

namespace {

// Asked again for each line, so clearing the flag stops the writing without closing the file; a
// null configuration component counts as off.
bool IsLocalWriterOn() { return GameEntryBase::VornConfig != nullptr && GameEntryBase::VornConfig->IsLogLocalWriter(); }

}  // namespace

void VornLogHelper::SetPlatformBridge(DebugFlagSource isDebug, ExceptionReporter recordCustomException) {
  mIsDebug = std::move(isDebug);
  mReporter = std::move(recordCustomException);
}

bool VornLogHelper::PlatformIsDebug() { return mIsDebug && mIsDebug(); }

std::string VornLogHelper::MaskPersonalData(const std::string& text) { return PersonalDataMask::Apply(text); }

void VornLogHelper::LogMessageReceived() {
  // Every line of the engine's log is masked before anyone sees it: the local file, stderr, the
  // trace and the exception reports alike.
  engine::Log::SetFilter(&PersonalDataMask::Apply);
  // Comes before the hook test, so a later call can still open a file that was switched off or
  // failed to open, without subscribing twice.
  if (IsLocalWriterOn() && !mLocalWriter) InitFileStream();
  if (mHookId != 0) return;
  mHookId = engine::Log::Subscribe([](engine::LogLevel level, const std::string& message, const std::string& stack) {
    OnLog(static_cast<int>(level), message, stack);
  });
}

bool VornLogHelper::InitFileStream() {
  engine::DateTime now = engine::Clock::LocalNow();
  std::string fileName = VornApplication::productName() + "_Log_" +
                         fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour,
                                     now.minute, now.second) +
                         ".txt";
  std::string folder = EnginePathExtension::Combine({VornApplication::GetPersistentDataPath(), "Logs"});
  std::string path = EnginePathExtension::Combine({folder, fileName});
  if (path.empty()) return false;
  std::error_code ec;
  // The error code is not looked at because the open test below decides: a missing folder makes
  // the open fail too.
  std::filesystem::create_directories(folder, ec);
  auto writer = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!writer->is_open()) return false;
  // Replaced only after a successful open, so a failure leaves the former writer and path as they
  // were.
  mLocalWriter = std::move(writer);
  mLocalPath = path;
  return true;
}

void VornLogHelper::Shutdown() {
  engine::Log::SetFilter(nullptr);
  if (mHookId != 0) engine::Log::Unsubscribe(mHookId);
  // Zero means not hooked, which lets a later LogMessageReceived subscribe again.
  mHookId = 0;
  mLocalWriter.reset();
  mLocalPath.clear();
}

void VornLogHelper::OnLog(int level, const std::string& message, const std::string& stackTrace) {
  auto lv = static_cast<engine::LogLevel>(level);
  // A report needs the platform component, a reporter and no report already running; other levels
  // go to the file alone.
  if ((lv == engine::LogLevel::Error || lv == engine::LogLevel::Exception) && GameEntryBase::Platform != nullptr &&
      mReporter && !mReporting) {
    // The report may log an error itself; that line is not forwarded again.
    mReporting = true;
    auto [name, reason] = VornString::GetMessageParts(message);
    mReporter(name, reason, stackTrace);
    mReporting = false;
  }
  if (IsLocalWriterOn() && mLocalWriter) {
    *mLocalWriter << message << '\n' << stackTrace << '\n';  // masked by the log's filter
    // Flushed after each entry, so the lines before a crash have already left the stream's buffer.
    mLocalWriter->flush();
    if (!*mLocalWriter) mLocalWriter->clear();  // a failed write is dropped, logging goes on
  }
}

}  // namespace Vorn

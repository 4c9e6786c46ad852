/*
 * Tests the debug logger and the log hook behind it: which calls write in which mode, how lines
 * are formatted and masked, and what is passed on to the platform or written to a local file. The
 * logger reads its switches from static pointers in GameEntryBase and from a bridge of two
 * callbacks, which the fixture sets and clears around each test. Hook tests start the hook with
 * LogMessageReceived, write through the engine log, and then look at the recorded reports or the
 * file.
 */
#include "framework/VornDebug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LogCapture.h"
#include "framework/GameEntryBase.h"
#include "framework/VornApplication.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornLogHelper.h"

namespace Vorn {
namespace {

using engine::LogLevel;

// Registers a configuration and a stand-in platform; the platform's debug flag and exception
// report go through the logger's bridge.
class VornDebugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameEntryBase::VornConfig = &config_;
    // The address of an int serves merely as a non-null pointer. Nothing may be called through it;
    // the debug flag and the reports travel through the bridge instead.
    GameEntryBase::Platform = reinterpret_cast<PlatformComponentBase*>(&platformStandIn_);
    VornLogHelper::SetPlatformBridge([this] { return platformDebug_; },
                                     [this](const std::string& n, const std::string& r, const std::string& s) {
                                       reports_.push_back({n, r, s});
                                       // The platform logs its report at the error level itself.
                                       VornDebug::Error("report " + n);
                                     });
  }
  void TearDown() override {
    // The bridge callbacks capture this fixture, so the hook is stopped and the callbacks are
    // removed before the fixture is destroyed.
    VornLogHelper::Shutdown();
    VornLogHelper::SetPlatformBridge(nullptr, nullptr);
    GameEntryBase::VornConfig = nullptr;
    GameEntryBase::Platform = nullptr;
  }
  struct Report {
    std::string name, reason, stack;
  };
  VornConfigComponent config_;
  int platformStandIn_ = 0;
  bool platformDebug_ = false;
  std::vector<Report> reports_;
};

// Both debug switches are off here, so LogE and Log write nothing and only the two Error calls
// leave lines. The stack text follows the fixed " \n \n" separator, which stays even when there is
// no stack.
TEST_F(VornDebugTest, ErrorAlwaysWritesTheStandardLine) {
  Testing::LogCapture log;
  VornDebug::Error("boom");
  VornDebug::Error("with stack", "at A.B()");
  VornDebug::LogE("gated");
  VornDebug::Log("gated too");
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].level, LogLevel::Error);
  EXPECT_EQ(log.lines[0].message, "[Vorn] boom \n \n");
  EXPECT_EQ(log.lines[1].message, "[Vorn] with stack \n \nat A.B()");
}

// Either switch is enough on its own.
TEST_F(VornDebugTest, DebugSwitchFollowsShowAllLogOrPlatformFlag) {
  EXPECT_FALSE(VornDebug::IsDeBug());
  config_.SetCustomBool("ShowAllLog", true);
  EXPECT_TRUE(VornDebug::IsDeBug());
  config_.SetCustomBool("ShowAllLog", false);
  platformDebug_ = true;
  EXPECT_TRUE(VornDebug::IsDeBug());
  // The bridge would still answer true, but without a registered platform its flag does not count.
  GameEntryBase::Platform = nullptr;
  EXPECT_FALSE(VornDebug::IsDeBug());
}

TEST_F(VornDebugTest, GatedCallsWriteAtTheirLevels) {
  platformDebug_ = true;
  Testing::LogCapture log;
  VornDebug::LogE("e");
  VornDebug::LogWarning("w");
  VornDebug::LogError("not an error level");
  VornDebug::Info("tag", "value");
  VornDebug::LogD("{0}+{1}", 1, 2);
  ASSERT_EQ(log.lines.size(), 5u);
  EXPECT_EQ(log.lines[0].level, LogLevel::Error);
  EXPECT_EQ(log.lines[1].level, LogLevel::Warning);
  // LogError writes at the info level despite its name; LogE is the gated call that writes an
  // error.
  EXPECT_EQ(log.lines[2].level, LogLevel::Info);
  EXPECT_EQ(log.lines[3].message, "[Vorn] tag=value \n \n");
  EXPECT_EQ(log.lines[4].message, "[Vorn] 1+2 \n \n");
}

// Arguments count up to the first null. In the first case 1 and 2 are used and the 4 after the
// null is dropped; in the second the count is zero, so the template comes back unformatted.
TEST_F(VornDebugTest, GetMessageCountsArgumentsFromTheFirst) {
  EXPECT_EQ(VornDebug::GetMessage("{0}-{1}", 1, 2, nullptr, 4), "1-2");
  EXPECT_EQ(VornDebug::GetMessage("{0}-{1}", nullptr, 2), "{0}-{1}");
  EXPECT_EQ(VornDebug::GetMessage("{0}{1}{2}{3}", "a", "b", "c", "d"), "abcd");
  EXPECT_EQ(VornDebug::GetMessage("{0}{1}{2}", "a", "b", "c"), "abc");
  EXPECT_EQ(VornDebug::GetMessage("{0}", "a"), "a");
  std::string text;
  VornDebug::OutLogMessage("", text);
  EXPECT_EQ(text, "\n");
}

// Of the three entries, the warning is left out. An error's text is split at the colon into name
// and reason, while an exception is named "Exception" and keeps its whole message as the reason.
TEST_F(VornDebugTest, HookForwardsErrorsOnceToThePlatform) {
  VornLogHelper::LogMessageReceived();
  VornLogHelper::LogMessageReceived();  // a second start changes nothing
  engine::Log::Error("NullReference: object missing");
  engine::Log::Warning("Careful: not forwarded");
  engine::Log::Exception("Crash", "at X.Y()");
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[0].name, "NullReference");
  EXPECT_EQ(reports_[0].reason, "object missing");
  EXPECT_EQ(reports_[1].name, "Exception");
  EXPECT_EQ(reports_[1].reason, "Crash");
  EXPECT_EQ(reports_[1].stack, "at X.Y()");
}

// Masking covers JSON fields as well as key=value pairs. String values keep their quotes, the
// numeric uid becomes a bare ***, and fields such as code and gameId pass unchanged.
TEST_F(VornDebugTest, PersonalDataIsMaskedInLines) {
  Testing::LogCapture log;
  VornDebug::Error(R"(login {"mOpenId":"u-778","mUserName":"Ann Lee","code":0,"uid":12345} ok)");
  VornDebug::Error("post mDeviceId=abc123&gameId=7&token=t0k");
  EXPECT_EQ(log.lines[0].message,
            "[Vorn] login {\"mOpenId\":\"***\",\"mUserName\":\"***\",\"code\":0,\"uid\":***} ok \n \n");
  EXPECT_EQ(log.lines[1].message, "[Vorn] post mDeviceId=***&gameId=7&token=*** \n \n");
}

TEST_F(VornDebugTest, LocalLogFileOnlyWithTheFlag) {
  // The seed and the fixture's address make the folder name differ between runs and fixtures;
  // leftovers are removed in any case.
  auto dir = std::filesystem::temp_directory_path() /
             ("vorn_log_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              std::to_string(reinterpret_cast<uintptr_t>(this)));
  std::filesystem::remove_all(dir);
  VornApplication::SetPersistentDataPath(dir.string());

  VornLogHelper::LogMessageReceived();
  engine::Log::Info("nothing written");
  EXPECT_FALSE(std::filesystem::exists(dir / "Logs"));
  // Starting a running hook changes nothing, so it is shut down here to let the next start pick up
  // the new flag.
  VornLogHelper::Shutdown();

  config_.SetCustomBool("LogLocalWriter", true);
  VornLogHelper::LogMessageReceived();
  std::string path = VornLogHelper::LocalLogPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).parent_path(), dir / "Logs");
  EXPECT_NE(std::filesystem::path(path).filename().string().find("_Log_"), std::string::npos);
  engine::Log::Info("first line");
  engine::Log::Write(LogLevel::Warning, R"(user {"userId":"p-1"})", "stack");
  // On storage as soon as the hook returns.
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  // Each entry is the message, a newline, the stack and a newline, so an entry without a stack
  // leaves an empty line. Masking applies to the file too. The file is read while the hook is
  // still running, which shows that entries do not wait for a shutdown.
  EXPECT_EQ(all.str(), "first line\n\nuser {\"userId\":\"***\"}\nstack\n");
  VornLogHelper::Shutdown();
  VornApplication::SetPersistentDataPath("");
  std::filesystem::remove_all(dir);
}

// Folders cannot be created under /proc, so opening the log file fails. The path then stays empty,
// but errors must still reach the platform.
TEST_F(VornDebugTest, UnwritableLogFolderLeavesTheHookWorking) {
  VornApplication::SetPersistentDataPath("/proc/vorn-no-such-place");
  config_.SetCustomBool("LogLocalWriter", true);
  VornLogHelper::LogMessageReceived();
  EXPECT_TRUE(VornLogHelper::LocalLogPath().empty());
  engine::Log::Error("Still: forwarded");
  ASSERT_EQ(reports_.size(), 1u);
  VornApplication::SetPersistentDataPath("");
}

}  // namespace
}  // namespace Vorn

/*
 * Tests JniComponent directly, without the platform component around it. Its operations become
 * static calls on the native bridge, where a recording backend takes the place of the device side.
 * The tests cover the class, method and typed arguments sent, the way scripted results come back,
 * and the exception report with frames parsed from a stack trace. The bridge is shared by the
 * whole process, so each test installs its own backend first and takes it out at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlatformTestFixture.h"
#include "framework/platform/JniComponent.h"

namespace Vorn::Testing {
namespace {

using engine::NativeValue;
using Args = std::vector<NativeValue>;

TEST(JniComponent, EachOperationIsOneStaticCallOnItsClass) {
  auto fake = std::make_shared<engine::RecordingNativeBackend>();
  engine::NativeBridge::Get().SetBackend(fake);
  // A service class that differs from the base class, so a mix-up shows.
  JniComponent jni("my.Service");
  const std::string svc = "my.Service";
  const std::string base = kBase;
  struct Row {
    std::function<void()> op;
    std::string cls, method;
    Args args;
  };
  // Enum arguments cross the bridge as plain integers, for example AT_Interstitial as 3 and
  // VornPayType::Sku as 2. A nullopt parameter keeps its place in the list as a null value, as in
  // the CustomMethod row, while ExitGame sends an empty text.
  std::vector<Row> rows = {
      {[&] { jni.InitSdk(0); }, svc, "initSdk", {0}},
      {[&] { jni.HideLogo(); }, svc, "hideLogo", {}},
      {[&] { jni.Vibrate(40); }, svc, "vibrate", {40}},
      {[&] { jni.IsIphoneX(); }, base, "isIphoneX", {}},
      {[&] { jni.GetChannel(); }, base, "getChannel", {}},
      {[&] { jni.Login(2); }, svc, "onLogin", {2}},
      {[&] { jni.IsVisitor(); }, svc, "isVisitor", {}},
      {[&] { jni.CheckAd(AdsType::AT_Interstitial, "p"); }, base, "checkAd", {3, std::string("p")}},
      {[&] { jni.ShowAd(AdsType::AT_RewardVideo, "p1", 0, 0); }, base, "showAd", {4, std::string("p1"), 0, 0}},
      {[&] { jni.CloseAd(2); }, base, "closeAd", {2}},
      {[&] { jni.CheckConfigAd("{}"); }, base, "CheckConfigAd", {std::string("{}")}},
      {[&] { jni.ShowConfigAd("{1}"); }, base, "ShowConfigAd", {std::string("{1}")}},
      {[&] { jni.CloseConfigAd("{2}"); }, base, "CloseConfigAd", {std::string("{2}")}},
      {[&] { jni.ToPay(7, VornPayType::Sku); }, base, "toPay", {7, 2}},
      {[&] { jni.ToShare("t", "c", "u"); }, svc, "toShare", {std::string("t"), std::string("c"), std::string("u")}},
      {[&] { jni.OnEventCount("e", "{}"); }, base, "onEventCount", {std::string("e"), std::string("{}")}},
      {[&] { jni.OnEventUserProperty("e", "p"); }, base, "onEventUserProperty", {std::string("e"), std::string("p")}},
      {[&] { jni.OnUserProperty("e", "p"); }, base, "onUserProperty", {std::string("e"), std::string("p")}},
      {[&] { jni.Rate(5); }, svc, "rate", {5}},
      {[&] { jni.CopyToClipboard("hi"); },
       base,
       "customMethod",
       {std::string("copyTextToClipboard"), std::string("hi")}},
      {[&] { jni.DownloadApp("u"); }, svc, "downloadApp", {std::string("u")}},
      {[&] { jni.GetVersionCode(); }, svc, "getVersionCode", {}},
      {[&] { jni.ExitGame(); }, base, "customMethod", {std::string("ExitGame"), std::string("")}},
      {[&] { jni.OnLoginOut(); }, svc, "OnLoginOut", {}},
      {[&] { jni.CustomMethod("A", std::nullopt); }, base, "customMethod", {std::string("A"), NativeValue()}},
      {[&] { jni.CustomMethodByString("A", "x"); }, base, "customMethodByString", {std::string("A"), std::string("x")}},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    fake->Clear();
    rows[i].op();
    // This must be an ASSERT: without a recorded call, the index 0 below would be out of range.
    // The row number tells apart the rows that share customMethod.
    ASSERT_EQ(fake->calls().size(), 1u) << "row " << i;
    const auto& c = fake->calls()[0];
    EXPECT_EQ(c.className, rows[i].cls) << rows[i].method;
    EXPECT_EQ(c.method, rows[i].method);
    EXPECT_EQ(c.args, rows[i].args) << rows[i].method;
  }
  // Operations that make no call.
  fake->Clear();
  jni.CheckVersion();
  EXPECT_EQ(jni.GetIDFVAndUA(), "");
  EXPECT_TRUE(fake->calls().empty());
  // Removes the recorder, so later tests do not reach this one's backend through the shared
  // bridge.
  engine::NativeBridge::Get().SetBackend(nullptr);
}

TEST(JniComponent, ResultsComeBackUnchangedAndNullTextStaysNull) {
  auto fake = std::make_shared<engine::RecordingNativeBackend>();
  engine::NativeBridge::Get().SetBackend(fake);
  JniComponent jni(kService);
  fake->SetResult("checkAd", true);
  fake->SetResult("CheckConfigAd", true);
  fake->SetResult("getVersionCode", int32_t{42});
  fake->SetResult("getChannel", std::string("store"));
  EXPECT_TRUE(jni.CheckAd(AdsType::AT_Banner_Bottom, "b"));
  EXPECT_TRUE(jni.CheckConfigAd("{}"));
  // No result is scripted for isVisitor, and the missing answer must read as false.
  EXPECT_FALSE(jni.IsVisitor());
  EXPECT_EQ(jni.GetVersionCode(), 42);
  EXPECT_EQ(jni.GetChannel(), std::optional<std::string>("store"));
  // Nothing is scripted here either. The missing text must come back as nullopt and not as an
  // empty string, so that callers can tell the two apart.
  EXPECT_EQ(jni.CustomMethodByString("x", ""), std::nullopt);
  engine::NativeBridge::Get().SetBackend(nullptr);
}

TEST(JniComponent, ExceptionReportCarriesMessageAndParsedFrames) {
  auto fake = std::make_shared<engine::RecordingNativeBackend>();
  engine::NativeBridge::Get().SetBackend(fake);
  JniComponent jni(kService);
  // Name and reason are joined by a colon into the message. Each trace line gives one frame, in
  // the order of the trace, and the number after the file name becomes its line, so Player.cs:42
  // gives 42.
  jni.RecordCustomException("NullReference", "boom",
                            "Game.Player.Move (System.Single dt) (at Assets/Scripts/Player.cs:42)\n"
                            "Game.Loop.Tick () (at Assets/Scripts/Loop.cs:7)\n");
  ASSERT_EQ(fake->exceptions().size(), 1u);
  const auto& [cls, ex] = fake->exceptions()[0];
  EXPECT_EQ(cls, kBase);
  EXPECT_EQ(ex.message, "NullReference:boom");
  ASSERT_EQ(ex.frames.size(), 2u);
  EXPECT_EQ(ex.frames[0].line, 42);
  EXPECT_EQ(ex.frames[1].line, 7);
  EXPECT_FALSE(ex.frames[0].file.empty());

  // No frame at all still reports, with an empty trace.
  jni.RecordCustomException("E", "r", "");
  // The fake is not cleared between reports, so this one is the second entry, at index 1.
  ASSERT_EQ(fake->exceptions().size(), 2u);
  EXPECT_TRUE(fake->exceptions()[1].second.frames.empty());

  // A line number that is no 32-bit decimal ends the report: nothing is handed over.
  jni.RecordCustomException("E", "r", "A.B.C () (at Assets/a.cs:1)\nA.B.D () (at Assets/a.cs:99999999999)\n");
  // 99999999999 is above 2147483647, the largest 32-bit value. The first frame has a good line
  // number, yet it is not sent on its own, so the count stays at 2.
  EXPECT_EQ(fake->exceptions().size(), 2u);
  engine::NativeBridge::Get().SetBackend(nullptr);
}

}  // namespace
}  // namespace Vorn::Testing

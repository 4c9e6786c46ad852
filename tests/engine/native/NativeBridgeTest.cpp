/*
 * Checks the bridge to the native side with a recording backend that keeps each call and gives
 * scripted results. Direct results come back from CallStatic, while scripted answers are queued as
 * messages until DrainMessages takes them. The bridge is one shared instance, so each test
 * installs its own backend and removes it at the end.
 */
#include <gtest/gtest.h>

#include "engine/native/NativeBridge.h"

using namespace engine;

namespace {

TEST(NativeBridge, CallsReachTheBackendWithTypedArgumentsAndResults) {
  auto fake = std::make_shared<RecordingNativeBackend>();
  NativeBridge& bridge = NativeBridge::Get();
  bridge.SetBackend(fake);
  fake->SetResult("checkAd", true);
  NativeValue r = bridge.CallStatic("com.vorn.jni.JniService", "checkAd", {int32_t{4}, std::string("p1")});
  EXPECT_TRUE(NativeBridge::AsBool(r));
  EXPECT_EQ(NativeBridge::AsInt(r, -1), -1);  // wrong type gives the fallback
  ASSERT_EQ(fake->calls().size(), 1u);
  const NativeCall& c = fake->calls()[0];
  EXPECT_EQ(c.className, "com.vorn.jni.JniService");
  EXPECT_EQ(c.method, "checkAd");
  EXPECT_EQ(c.args, (std::vector<NativeValue>{int32_t{4}, std::string("p1")}));
  // No result was set for this method, so the string conversion yields no value.
  EXPECT_FALSE(NativeBridge::AsString(bridge.CallStatic("x", "getChannel")).has_value());
  bridge.SetBackend(nullptr);
}

TEST(NativeBridge, ScriptedAnswersArriveAsQueuedMessagesInOrder) {
  auto fake = std::make_shared<RecordingNativeBackend>();
  NativeBridge& bridge = NativeBridge::Get();
  // Empties the shared queue first, since a message left from earlier would upset the count and
  // order below.
  bridge.DrainMessages();
  bridge.SetBackend(fake);
  fake->OnCallPost("toPay", [](const NativeCall& call) {
    int id = NativeBridge::AsInt(call.args.at(0));
    return std::vector<NativeMessage>{{"PaymentReturnData", "{\"mPayId\":" + std::to_string(id) + "}"}};
  });
  bridge.CallStatic("base", "toPay", {int32_t{7}, int32_t{1}});
  // Posted after the call, so it must come out behind the answer that toPay queued.
  bridge.PostMessage("EnterForeground", "");
  auto msgs = bridge.DrainMessages();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].name, "PaymentReturnData");
  EXPECT_EQ(msgs[0].text, "{\"mPayId\":7}");
  EXPECT_EQ(msgs[1].name, "EnterForeground");
  EXPECT_EQ(bridge.pendingMessages(), 0u);
  bridge.LogException("base", {"Name:Reason", {{"A", "B", "f.cs", 3}}});
  ASSERT_EQ(fake->exceptions().size(), 1u);
  EXPECT_EQ(fake->exceptions()[0].second.frames[0].line, 3);
  bridge.SetBackend(nullptr);
}

}  // namespace

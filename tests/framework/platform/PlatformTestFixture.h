/*
 * Builds and tears down the process-wide state that platform tests share: the component registry,
 * the platform statics, the clock, the native bridge and the log subscription. Set-up clears what
 * an earlier test may have left before it creates the engine and the components. Tests then read
 * the outcome from the recorded native calls, the captured log lines and the component's own
 * fields.
 */
#pragma once
// A headless engine with the platform component on a recording native back end and a manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "engine/time/Clock.h"
#include "framework/GameEntryBase.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornJson.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/PlatformEnvironment.h"

namespace Vorn::Testing {

class PlatformFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GameEntryBase::ClearRegistry();
    PlatformComponentBase::ResetStatics();
    PlatformEnvironment::Reset();
    clock = std::make_shared<engine::ManualClock>();
    engine::Clock::Set(clock);
    eng = std::make_unique<engine::Engine>();
    fake = std::make_shared<engine::RecordingNativeBackend>();
    // The bridge outlives each engine, so messages still queued from an earlier test are dropped
    // before this one starts.
    engine::NativeBridge::Get().DrainMessages();
    engine::NativeBridge::Get().SetBackend(fake);
    auto* go = engine::GameObject::Create("Platform");
    config = go->AddComponent<VornConfigComponent>();
    GameEntryBase::VornConfig = config;
    platform = go->AddComponent<PlatformComponentBase>();
    GameEntryBase::Platform = platform;
    // The callback captures this fixture, so the subscription has to end before the fixture is
    // destroyed.
    logId = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& message, const std::string&) {
      lines.push_back({level, message});
    });
  }

  void TearDown() override {
    engine::Log::Unsubscribe(logId);
    // The engine goes first, while the clock and the native back end are still installed for
    // anything its objects do on the way out.
    eng.reset();
    GameEntryBase::ClearRegistry();
    engine::NativeBridge::Get().DrainMessages();
    engine::NativeBridge::Get().SetBackend(nullptr);
    engine::Clock::Set(nullptr);
    PlatformEnvironment::Reset();
    PlatformComponentBase::ResetStatics();
  }

  // Turns the framework's debug lines on.
  void DebugOn() { platform->IsDebug = true; }

  // With nothing recorded it returns an empty call, so a comparison fails normally instead of
  // reading the back of an empty list.
  const engine::NativeCall& Last() const {
    static engine::NativeCall none;
    return fake->calls().empty() ? none : fake->calls().back();
  }
  // A value that yields no string reads as "<null>", which keeps it distinct from an empty string.
  static std::string S(const engine::NativeValue& v) { return engine::NativeBridge::AsString(v).value_or("<null>"); }
  static OrderedJson J(const std::string& text) {
    OrderedJson j;
    EXPECT_TRUE(VornJson::Parse(text, j)) << text;
    return j;
  }
  // The JSON parameter text of the last custom method.
  OrderedJson LastParam() const { return J(S(Last().args.at(1))); }

  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.second.find(part) != std::string::npos) return true;
    return false;
  }
  int ErrorLines() const {
    int n = 0;
    // The comparison adds 1 or 0 per line; exceptions count as errors too.
    for (auto& l : lines) n += l.first == engine::LogLevel::Error || l.first == engine::LogLevel::Exception;
    return n;
  }

  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Engine> eng;
  std::shared_ptr<engine::RecordingNativeBackend> fake;
  VornConfigComponent* config = nullptr;
  PlatformComponentBase* platform = nullptr;
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  int logId = 0;
};

inline const char* kService = "com.vorn.service.JniService";
inline const char* kBase = "com.vorn.jni.JniService";

}  // namespace Vorn::Testing

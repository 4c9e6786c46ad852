/*
 * Boots the complete start-up inside a test and lets the test drive it frame by frame. `SetUp`
 * installs process-wide hooks that append to `trace` and `logs`; `Boot` builds an engine and scene
 * over `dataDir`, `RunUntil` steps them, and the query methods search what was recorded or walk
 * the live scene. One test may call `Boot` and `Stop` several times. The recorded vectors and the
 * save folder outlive `Stop`, so a later run finds the earlier run's settings, and a test has to
 * clear `trace` or `logs` itself before it asks about the new run alone.
 */
#pragma once
// A headless start-up of the real scene: the framework root, the entry component and the start-up
// procedures over the repository's data (or a copy), a save folder of the test's own, a manual
// clock, a recording native back end, and the trace and the log captured.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/ProcedureComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/native/NativeBridge.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "framework/VornLogHelper.h"
#include "framework/VornSetting.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/PlatformEnvironment.h"
#include "shell/UIExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/StandInForms.h"
#include "shell/entry/StartupScene.h"
#include "shell/procedure/ProcedureCheckVersion.h"
#include "shell/startup/ConfirmForm.h"
#include "tests/framework/TempDir.h"

namespace Vorn::Main::Testing {

namespace fs = std::filesystem;

// Reads in binary mode, so line ends stay as they are and a table can be written back byte for
// byte. A file that cannot be opened gives an empty string and no error.
inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class StartupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data root belongs to a registry shared by the whole process; it is kept here so that
    // `TearDown` can put it back.
    oldDataRoot = engine::AssetRegistry::Get().dataRoot();
    // This is a default: `Boot` reads `dataDir` on each call, so a derived `SetUp` can point it at
    // a changed copy after this one has run.
    dataDir = VORN_SOURCE_DATA_DIR;
    clock = std::make_shared<engine::ManualClock>();
    clock->SetUtcMs(1798243200000);  // 2026-12-26 00:00 UTC
    engine::Clock::Set(clock);
    // Each trace line has to be valid JSON, as `parse` throws otherwise. The lambda holds `this`,
    // so the sink must be detached before the fixture is destroyed.
    engine::Trace::SetSink([this](const std::string& line) { trace.push_back(nlohmann::json::parse(line)); });
    engine::Trace::Enable(true);
    logId = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& message, const std::string&) {
      logs.push_back({level, message});
    });
    StandInForms::RegisterMissing();
  }

  void TearDown() override {
    // The engine goes first, while the clock, the trace sink and the log subscription are still in
    // place for whatever its shutdown does.
    Stop();
    engine::Log::Unsubscribe(logId);
    engine::Trace::Enable(false);
    engine::Trace::SetSink(nullptr);
    engine::Clock::Set(nullptr);
    engine::AssetRegistry::Get().SetDataRoot(oldDataRoot);
    engine::AssetRegistry::Get().SetUpdateRoot("");
  }

  // A new engine and scene over `dataDir`, with the configuration file and `override` applied.
  void Boot(const std::string& overrideJson = "") {
    Stop();
    // On a first `Boot`, `Stop` returns early because no engine exists, so these resets have to be
    // repeated here to clear statics left over from earlier tests.
    Vorn::PlatformComponentBase::ResetStatics();
    Vorn::PlatformEnvironment::Reset();
    eng = std::make_unique<engine::Engine>();
    fake = std::make_shared<engine::RecordingNativeBackend>();
    // Messages still queued from before are thrown away, so that they do not reach the new scene.
    engine::NativeBridge::Get().DrainMessages();
    engine::NativeBridge::Get().SetBackend(fake);
    engine::AssetRegistry::Get().SetDataRoot(dataDir.string());
    StartupScene::Options options;
    options.configText = ReadAll(dataDir / "Config");
    options.overrideText = overrideJson;
    options.settingsFolder = save.str();
    root = StartupScene::Create(options);
    // The component exists once the scene is created, so the path is set here, before the test
    // steps its first frame.
    root->GetComponent<engine::ResourceComponent>()->SetReadWritePath((save.path / "Resources").string());
    ProcedureCheckVersion::OpenURL = [this](const std::string& url) { opened.push_back(url); };
  }

  void Stop() {
    if (!eng) return;
    // The engine is destroyed before the static entries and the settings store are cleared, so
    // code that runs during its destruction still finds them.
    eng.reset();
    GameEntry::ClearEntries();
    UIExtension::Init();
    Vorn::VornSetting::SetStore(nullptr);
    Vorn::VornLogHelper::Shutdown();
    ProcedureCheckVersion::OpenURL = nullptr;
    engine::NativeBridge::Get().DrainMessages();
    engine::NativeBridge::Get().SetBackend(nullptr);
    Vorn::PlatformComponentBase::ResetStatics();
    Vorn::PlatformEnvironment::Reset();
    // The object went with its engine; null tells `Dialogs` that there is no scene to search.
    root = nullptr;
  }

  // Frames until `done` holds; bounded by frames and by a wall-clock deadline for loopback replies.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < maxFrames; ++i) {
      // Checked before the step, so a condition that already holds costs no frame.
      if (done()) return true;
      eng->Step();
      if (std::chrono::steady_clock::now() > deadline) break;
      // From the frame with `i` = 201 on, the thread gives way after each step, so other threads
      // can get on with their work during a long wait.
      if (i > 200) std::this_thread::yield();
    }
    // The last step may have met the condition, whether the loop ended by count or by deadline.
    return done();
  }

  std::vector<std::string> Procedures() const {
    std::vector<std::string> names;
    for (const auto& j : trace)
      if (j.value("ev", "") == "procedure") names.push_back(j.value("name", ""));
    return names;
  }
  // Looks at the history, so it stays true after the procedure has been left; `Current` tells
  // which one is active now.
  bool Reached(const std::string& procedure) const {
    for (const auto& n : Procedures())
      if (n == procedure) return true;
    return false;
  }
  std::string Current() const {
    auto* p = Vorn::GameEntryBase::Procedure ? Vorn::GameEntryBase::Procedure->CurrentProcedure() : nullptr;
    return p ? p->Name() : "";
  }
  // True from the first opening on, even if the form has closed since or an engine has been
  // replaced; clear `trace` before waiting for the form in a second run.
  bool FormOpened(int id) const {
    for (const auto& j : trace)
      if (j.value("ev", "") == "form_open" && j.value("id", 0) == id) return true;
    return false;
  }
  // The confirm dialogs on screen (not yet pressed).
  std::vector<ConfirmForm*> Dialogs() const {
    std::vector<ConfirmForm*> out;
    if (!root) return out;
    for (ConfirmForm* f : root->GetComponentsInChildren<ConfirmForm>(true))
      if (!f->gameObject()->IsPendingDestroy()) out.push_back(f);
    return out;
  }
  // Matches a part of the message at exactly this level; an empty `part` matches any message of
  // that level.
  bool Logged(const std::string& part, engine::LogLevel level) const {
    for (const auto& [l, m] : logs)
      if (l == level && m.find(part) != std::string::npos) return true;
    return false;
  }
  // Native calls whose arguments mention `text`.
  int NativeCallsMentioning(const std::string& text) const {
    // Needs an earlier `Boot`, which creates a new recorder, so calls from previous runs are not
    // counted. The recorder is kept after `Stop` and can still be read then.
    int n = 0;
    for (const auto& call : fake->calls())
      for (const auto& arg : call.args)
        if (engine::NativeBridge::AsString(arg).value_or("").find(text) != std::string::npos) {
          ++n;
          // One match is enough: a call with two matching arguments counts once.
          break;
        }
    return n;
  }

  std::string oldDataRoot;
  fs::path dataDir;
  Vorn::Testing::TempDir save;
  std::shared_ptr<engine::ManualClock> clock;
  // Null while nothing runs; `Stop` uses this to return early, which makes repeated calls
  // harmless.
  std::unique_ptr<engine::Engine> eng;
  std::shared_ptr<engine::RecordingNativeBackend> fake;
  engine::GameObject* root = nullptr;
  std::vector<nlohmann::json> trace;
  std::vector<std::pair<engine::LogLevel, std::string>> logs;
  std::vector<std::string> opened;
  int logId = 0;
};

}  // namespace Vorn::Main::Testing

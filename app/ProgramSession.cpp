#include "app/ProgramSession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "app/GameWiring.h"
#include "app/MatchRequestCheck.h"
#include "app/WindowLoop.h"
#include "engine/app/BaseComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/SoundComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/AppPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/platform/WindowedLoop.h"
#include "engine/render/RenderService.h"
#include "framework/VornApplication.h"
#include "framework/VornLogHelper.h"
#include "framework/VornSetting.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/PlatformEnvironment.h"
#include "match/GamingComponent.h"
#include "match/selection/GameSelectManager.h"
#include "progression/IAPManager.h"
#include "progression/ProgressionInstaller.h"
#include "shell/SoundExtension.h"
#include "shell/UIExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/StandInForms.h"
#include "shell/entry/StartupScene.h"

namespace {

volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void OnStopSignal(int signal) { gStopSignal = signal; }

// "" when the program can keep files in `dir` (made when missing), else why not.
std::string SaveFolderProblem(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) return ec ? ec.message() : "it is not a folder";
  const std::string probe = (std::filesystem::path(dir) / ".partyplay-write-check").string();
  FILE* f = std::fopen(probe.c_str(), "wb");
  if (!f) return std::strerror(errno);
  std::fclose(f);
  std::filesystem::remove(probe, ec);
  return "";
}

std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr) {
  std::string text;
  engine::FileReader::Result r = engine::FileReader::ReadText(path, text);
  if (!r) {
    if (error) *error = r.error;
    return std::nullopt;
  }
  return text;
}

}  // namespace

ProgramSession::ProgramSession(AppOptions options, std::string dataDir)
    : options_(std::move(options)), dataDir_(std::move(dataDir)) {}

ProgramSession::~ProgramSession() = default;

int ProgramSession::Start() {
  std::string error;
  {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(dataDir_) / "DataTables", ec)) {
      std::fprintf(stderr, "partyplay: the data folder %s has no DataTables folder (is it the game's data?)\n",
                   dataDir_.c_str());
      return 2;
    }
  }
  if (!CheckMatchRequest(dataDir_, options_, error)) {
    std::fprintf(stderr, "partyplay: %s\n", error.c_str());
    return 2;
  }
  engine::AppPaths::SetDataPath(dataDir_);
  engine::AssetRegistry::Get().SetDataRoot(dataDir_);
#ifdef VORN_BUILD_DATA_DIR
  engine::AssetRegistry::Get().SetGeneratedRoot(VORN_BUILD_DATA_DIR);  // the binary tables
#endif
  if (!options_.saveDir.empty()) {
    engine::AppPaths::SetPersistentDataPath(options_.saveDir);
    Vorn::VornApplication::SetPersistentDataPath(options_.saveDir);
  }
  // Progress that cannot be kept would be lost without a word: say so once, and stop.
  if (std::string problem = SaveFolderProblem(engine::AppPaths::PersistentDataPath()); !problem.empty()) {
    engine::Log::Error("partyplay: cannot keep the player's progress in the save folder " +
                       engine::AppPaths::PersistentDataPath() + ": " + problem);
    return 2;
  }
  // One running program per save folder: two would write the same files.
  if (!lock_.Acquire(engine::AppPaths::PersistentDataPath(), error)) {
    std::fprintf(stderr, "partyplay: %s\n", error.c_str());
    return 3;
  }

  // The configuration: data/Config, then the --config override.
  Vorn::Main::StartupScene::Options sceneOptions;
  sceneOptions.configText = ReadFile(dataDir_ + "/Config").value_or("");
  if (!options_.configFile.empty()) {
    auto text = ReadFile(options_.configFile, &error);
    if (!text) {
      std::fprintf(stderr, "partyplay: cannot read the configuration file: %s\n", error.c_str());
      return 2;
    }
    sceneOptions.overrideText = *text;
  }
  sceneOptions.settingsFolder = engine::AppPaths::PersistentDataPath();

  engine::Engine::Options engineOptions;
  if (options_.seed) engineOptions.seed = *options_.seed;
  engine_ = std::make_unique<engine::Engine>(engineOptions);

  if (!options_.scriptFile.empty()) {
    if (!engine::ScriptRunner::Get().LoadFile(options_.scriptFile, &error)) {
      std::fprintf(stderr, "partyplay: %s\n", error.c_str());
      return 2;
    }
  }

  engine::Trace::Emit("start", {{"headless", options_.headless},
                                {"seed", engineOptions.seed},
                                {"data", dataDir_},
                                {"saveDir", engine::AppPaths::PersistentDataPath()}});

  // The start-up scene; menu forms that have no template yet get plain stand-ins.
  Vorn::Main::StandInForms::RegisterMissing();
  WireGameLayers();
  if (options_.playGameId) {
    if (!RequestMatch(*options_.playGameId, options_.playMode, options_.playDifficulty.value_or(1),
                      options_.playOpponents.value_or(-1), options_.standIn, error)) {
      std::fprintf(stderr, "partyplay: %s\n", error.c_str());
      return 2;
    }
  }
  root_ = Vorn::Main::StartupScene::Create(sceneOptions);
  if (auto* base = root_->GetComponent<engine::BaseComponent>())
    base->SetShutdownHandler([this](engine::ShutdownType) { quit_ = true; });

  windowed_ = !options_.headless && DisplayAvailable();
  if (!options_.headless && !windowed_) std::fprintf(stderr, "partyplay: no display; running headless\n");
  // Frames are drawn only when someone looks at them: the window or a screenshot. Headless
  // without a screenshot or a draw list, the cameras of the scenes build no frame either.
  engine::RenderService::Get().SetBuildsEveryFrame(windowed_ || !options_.screenshotFile.empty() ||
                                                   !options_.drawListFile.empty());
  engine::Input::Get().SetScreenSize({options_.windowWidth, options_.windowHeight});
  return 0;
}

void ProgramSession::HandleStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int ProgramSession::StopSignal() { return gStopSignal; }

bool ProgramSession::Step() {
  engine_->Step();
  StartRequestedMatch();
  return !quit_ && gStopSignal == 0;
}

int ProgramSession::Run() {
  if (windowed_) {
    // Sound groups play through the speakers when a window is open.
    if (auto* sound = root_->GetComponentInChildren<engine::SoundComponent>(true)) {
      auto speakers = std::make_unique<engine::SdlAudioBackend>();
      if (speakers->Open()) sound->SetAudioBackend(std::move(speakers));
    }
    WindowOptions w;
    w.width = options_.windowWidth;
    w.height = options_.windowHeight;
    engine::GameObject* root = root_;
    w.onApplicationPause = [root](bool pause) { Vorn::Main::StartupScene::ApplicationPause(root, pause); };
    // Until the window closes, the game quits, or for --seconds of real time when given.
    double limit = options_.seconds.value_or(-1.0);
    auto perFrame = [&](double dt) {
      engine_->Step(dt);
      StartRequestedMatch();
      return !quit_ && gStopSignal == 0 && (limit < 0 || engine_->time().unscaledTime < limit);
    };
    // A match whose time runs is stepped every frame (its clocks and computer players move on
    // their own); the forms around it may rest. The --seconds limit ends a rest, too, and a rest
    // wakes four times a second to see a stop signal.
    auto restFor = [&]() -> double {
      auto* gaming = Vorn::Main::GameEntry::Gaming;
      if (gaming != nullptr && gaming->curGameManager != nullptr && engine_->time().timeScale > 0) return 0;
      const double rest = limit < 0 ? 0.25 : std::max(0.0, limit - engine_->time().unscaledTime);
      return std::min(rest, 0.25);
    };
    int status = RunWindowed(w, perFrame, restFor);
    if (engine::Trace::enabled()) {
      const auto& stats = engine::WindowedLoop::LastStats();
      engine::Trace::Emit("window", {{"steps", stats.steps},
                                     {"presented", stats.presented},
                                     {"rests", stats.rests},
                                     {"rested", stats.restedSeconds}});
    }
    return status;
  }
  const double seconds = options_.seconds.value_or(10.0);
  const auto frames = static_cast<long long>(seconds / engine::Engine::kFrameSeconds + 0.5);
  // As fast as the machine allows, except while a web request is in flight: then game time goes no
  // faster than the wall clock since the wait began, so the request's answer (or its time-out)
  // comes at the game time it would in a window, not after every wait of the caller has run out.
  bool waiting = false;
  std::chrono::steady_clock::time_point wallStart;
  double gameStart = 0;
  for (long long i = 0; i < frames; ++i) {
    if (const int requests = engine::WebRequestComponent::InFlight(); requests > 0) {
      const double now = engine_->time().unscaledTime;
      if (!waiting) {
        waiting = true;
        wallStart = std::chrono::steady_clock::now();
        gameStart = now;
        engine::Trace::Emit("net_wait", {{"waiting", true}, {"requests", requests}});
      }
      const auto ahead = std::chrono::duration<double>(now + engine::Engine::kFrameSeconds - gameStart);
      engine::WebRequestComponent::WaitForAnswer(
          wallStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(ahead));
    } else if (waiting) {
      waiting = false;
      engine::Trace::Emit("net_wait", {{"waiting", false}});
    }
    if (!Step()) break;
  }
  return 0;
}

void ProgramSession::Close() {
  engine_.reset();
  root_ = nullptr;
  Vorn::Main::ProgressionInstaller::Uninstall();
  Vorn::Main::GameSelectManager::ResetInstance();
  Vorn::Main::IAPManager::Reset();
  Vorn::Main::GameEntry::ClearEntries();
  Vorn::Main::SoundExtension::Reset();
  Vorn::Main::UIExtension::Init();
  Vorn::VornSetting::SetStore(nullptr);
  Vorn::VornLogHelper::Shutdown();
  Vorn::PlatformComponentBase::ResetStatics();
  Vorn::PlatformEnvironment::Reset();
  lock_.Release();
}

int ProgramSession::Finish(int status) {
  if (gStopSignal != 0)
    engine::Log::Info("partyplay: stopped by signal " + std::to_string(static_cast<int>(gStopSignal)) +
                      "; the progress is saved");
  if (!options_.screenshotFile.empty() && !engine::Screenshot::Write(options_.screenshotFile)) status = 1;
  if (!options_.drawListFile.empty() && !engine::Screenshot::WriteDrawList(options_.drawListFile)) status = 1;

  if (auto* entry = root_->GetComponent<Vorn::Main::GameEntry>()) entry->OnApplicationQuit();
  if (Vorn::GameEntryBase::Setting) Vorn::GameEntryBase::Setting->Save();

  int errors = engine::Log::ErrorCount();
  engine::Trace::Emit("end", {{"frames", engine_->time().frameCount}, {"errors", errors}});
  return errors > 0 ? 1 : status;
}

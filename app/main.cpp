// partyplay: starts the engine, builds the start-up scene (the framework root and the entry
// component, which runs the start-up procedures up to the home form), runs the frame loop
// (headless on a fixed 1/60 s step, or in a window) and exits. Status 0 when the run ended
// normally, 1 when an error was logged, 2 on a bad command line, a data folder without tables or
// a save folder that cannot be written (nothing is stored then), 3 when another running program
// holds the save folder.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/GameWiring.h"
#include "app/MatchRequestCheck.h"
#include "app/WindowLoop.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/app/SoundComponent.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/render/RenderService.h"
#include "engine/app/BaseComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "framework/VornApplication.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/StandInForms.h"
#include "shell/entry/StartupScene.h"

namespace {

std::string DefaultDataDir(const char* argv0) {
  // Next to the program first (an installed layout), then the source tree it was built from.
  std::error_code ec;
  auto exe = std::filesystem::weakly_canonical(argv0, ec);
  auto beside = exe.parent_path() / "data";
  if (!ec && std::filesystem::is_directory(beside / "DataTables", ec)) return beside.string();
  return VORN_SOURCE_DATA_DIR;
}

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

// A fresh folder for the demo's settings, so it never touches the player's own.
std::string MakeDemoFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "partyplay-demo-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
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

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(argc, argv, options, error)) {
    if (error == "help") {
      std::fputs(AppUsage().c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "partyplay: %s\n(partyplay --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options.demo) {
    // The start-up, then a match the computer players fight out (the human seat never taps).
    options.headless = true;
    if (!options.playGameId) {
      options.playGameId = 1;
      options.playMode = "OnePlayer";
      options.playDifficulty = 3;
      options.playOpponents = 3;
    }
    if (!options.seconds) options.seconds = 30;
  }
  std::string demoFolder;
  if (options.demo && options.saveDir.empty()) {
    demoFolder = MakeDemoFolder();
    options.saveDir = demoFolder;
  }
  struct RemoveDemoFolder {
    const std::string& dir;
    ~RemoveDemoFolder() {
      std::error_code ec;
      if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
  } removeDemoFolder{demoFolder};

  engine::Trace::Enable(options.trace);
  int logHook = engine::Log::Subscribe([](engine::LogLevel level, const std::string& message, const std::string&) {
    if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception)
      engine::Trace::Emit("error", {{"message", message}});
    if (!engine::Trace::enabled() || level != engine::LogLevel::Info)
      std::fprintf(stderr, "%s\n", message.c_str());
  });

  std::string dataDir = options.dataDir.empty() ? DefaultDataDir(argv[0]) : options.dataDir;
  {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(dataDir) / "DataTables", ec)) {
      std::fprintf(stderr, "partyplay: the data folder %s has no DataTables folder (is it the game's data?)\n",
                   dataDir.c_str());
      return 2;
    }
  }
  if (!CheckMatchRequest(dataDir, options, error)) {
    std::fprintf(stderr, "partyplay: %s\n", error.c_str());
    return 2;
  }
  engine::AppPaths::SetDataPath(dataDir);
  engine::AssetRegistry::Get().SetDataRoot(dataDir);
#ifdef VORN_BUILD_DATA_DIR
  engine::AssetRegistry::Get().SetGeneratedRoot(VORN_BUILD_DATA_DIR);  // the binary tables
#endif
  if (!options.saveDir.empty()) {
    engine::AppPaths::SetPersistentDataPath(options.saveDir);
    Vorn::VornApplication::SetPersistentDataPath(options.saveDir);
  }
  // Progress that cannot be kept would be lost without a word: say so once, and stop.
  if (std::string problem = SaveFolderProblem(engine::AppPaths::PersistentDataPath()); !problem.empty()) {
    engine::Log::Error("partyplay: cannot keep the player's progress in the save folder " +
                       engine::AppPaths::PersistentDataPath() + ": " + problem);
    engine::Log::Unsubscribe(logHook);
    return 2;
  }
  // One running program per save folder: two would write the same files.
  engine::SaveFolderLock saveFolderLock;
  if (!saveFolderLock.Acquire(engine::AppPaths::PersistentDataPath(), error)) {
    std::fprintf(stderr, "partyplay: %s\n", error.c_str());
    engine::Log::Unsubscribe(logHook);
    return 3;
  }

  // The configuration: data/Config, then the --config override.
  Vorn::Main::StartupScene::Options sceneOptions;
  sceneOptions.configText = ReadFile(dataDir + "/Config").value_or("");
  if (!options.configFile.empty()) {
    auto text = ReadFile(options.configFile, &error);
    if (!text) {
      std::fprintf(stderr, "partyplay: cannot read the configuration file: %s\n", error.c_str());
      return 2;
    }
    sceneOptions.overrideText = *text;
  }
  sceneOptions.settingsFolder = engine::AppPaths::PersistentDataPath();

  engine::Engine::Options engineOptions;
  if (options.seed) engineOptions.seed = *options.seed;
  engine::Engine eng(engineOptions);

  if (!options.scriptFile.empty()) {
    if (!engine::ScriptRunner::Get().LoadFile(options.scriptFile, &error)) {
      std::fprintf(stderr, "partyplay: %s\n", error.c_str());
      return 2;
    }
  }

  engine::Trace::Emit("start", {{"headless", options.headless},
                                {"seed", engineOptions.seed},
                                {"data", dataDir},
                                {"saveDir", engine::AppPaths::PersistentDataPath()}});

  // The start-up scene; menu forms that have no template yet get plain stand-ins.
  Vorn::Main::StandInForms::RegisterMissing();
  WireGameLayers();
  if (options.playGameId) {
    if (!RequestMatch(*options.playGameId, options.playMode, options.playDifficulty.value_or(1),
                      options.playOpponents.value_or(-1), error)) {
      std::fprintf(stderr, "partyplay: %s\n", error.c_str());
      return 2;
    }
  }
  engine::GameObject* root = Vorn::Main::StartupScene::Create(sceneOptions);
  bool quit = false;
  if (auto* base = root->GetComponent<engine::BaseComponent>())
    base->SetShutdownHandler([&quit](engine::ShutdownType) { quit = true; });

  bool windowed = !options.headless && DisplayAvailable();
  if (!options.headless && !windowed) std::fprintf(stderr, "partyplay: no display; running headless\n");
  // Frames are drawn only when someone looks at them: the window or a screenshot.
  if (windowed || !options.screenshotFile.empty()) engine::RenderService::Get();
  engine::Input::Get().SetScreenSize({options.windowWidth, options.windowHeight});

  int status = 0;
  if (windowed) {
    // Sound groups play through the speakers when a window is open.
    if (auto* sound = root->GetComponentInChildren<engine::SoundComponent>(true)) {
      auto speakers = std::make_unique<engine::SdlAudioBackend>();
      if (speakers->Open()) sound->SetAudioBackend(std::move(speakers));
    }
    WindowOptions w;
    w.width = options.windowWidth;
    w.height = options.windowHeight;
    w.onApplicationPause = [root](bool pause) { Vorn::Main::StartupScene::ApplicationPause(root, pause); };
    // Until the window closes, the game quits, or for --seconds of real time when given.
    double limit = options.seconds.value_or(-1.0);
    status = RunWindowed(w, [&](double dt) {
      eng.Step(dt);
      StartRequestedMatch();
      return !quit && (limit < 0 || eng.time().unscaledTime < limit);
    });
  } else {
    const double seconds = options.seconds.value_or(10.0);
    const auto frames = static_cast<long long>(seconds / engine::Engine::kFrameSeconds + 0.5);
    for (long long i = 0; i < frames && !quit; ++i) {
      eng.Step();
      StartRequestedMatch();
    }
  }
  if (!options.screenshotFile.empty() && !engine::Screenshot::Write(options.screenshotFile)) status = 1;

  if (auto* entry = root->GetComponent<Vorn::Main::GameEntry>()) entry->OnApplicationQuit();
  if (Vorn::GameEntryBase::Setting) Vorn::GameEntryBase::Setting->Save();

  int errors = engine::Log::ErrorCount();
  engine::Trace::Emit("end", {{"frames", eng.time().frameCount}, {"errors", errors}});
  engine::Log::Unsubscribe(logHook);
  return errors > 0 ? 1 : status;
}

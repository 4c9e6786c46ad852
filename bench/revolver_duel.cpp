// A RevolverDuel match of four computer-driven seats, headless, restarted whenever it ends.
// Reports simulated game seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/BaseComponent.h"
#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "games/aim/RevolverDuel/RevolverDuelAI.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelTemplates.h"
#include "match/GamingComponent.h"
#include "match/MatchContext.h"

using namespace Vorn::Main;

namespace {

// Builds the framework's components by hand, publishes them through the static MatchContext,
// enters a one-player game and then steps the engine in fixed blocks of frames. Setup is outside
// the timed loop, and a match still running when an iteration ends carries on into the next. Ended
// matches are restarted in place with the same manager and seats.
void BM_RevolverDuelComputerMatch(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine eng{engine::Engine::Options{7, 1.0 / 60.0}};
  engine::GameObject* fw = engine::GameObject::Create("Framework");
  auto* events = fw->AddComponent<engine::EventComponent>();
  auto* entities = fw->AddComponent<engine::EntityComponent>();
  entities->AddEntityGroup("Game");
  entities->AddEntityGroup("Effect");
  auto* ui = fw->AddComponent<engine::UIComponent>();
  ui->AddUIGroup("First", 1);
  auto* settings = fw->AddComponent<engine::SettingComponent>();
  auto* base = fw->AddComponent<engine::BaseComponent>();
  auto* gaming = fw->AddComponent<GamingComponent>();
  MatchContext::Reset();
  MatchContext::Event = events;
  MatchContext::Entity = entities;
  MatchContext::UI = ui;
  MatchContext::Setting = settings;
  MatchContext::Base = base;
  MatchContext::Gaming = gaming;
  MatchContext::MainCamera = engine::GameObject::Create("Main Camera")->transform();
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  RevolverDuelTemplates::Register();

  // Three computer seats plus the human one make the four; this is set before EnterGame.
  settings->SetInt("GameAINum1_OnePlayer", 3);
  auto data = std::make_shared<GamingData>();
  data->playerCountType = PlayerCountType::OnePlayer;
  data->gameAIType = GameAIType::Hard;
  gaming->SetCurGamingData(data);
  gaming->EnterGame();
  RevolverDuelManager* manager = RevolverDuelManager::Instance();
  // The human seat is tapped by a computer player of its own.
  RevolverDuelPlayerEntity* human = manager->GetPlayer(1);
  // Added after EnterGame, since it needs the player entity that the manager hands out, and only
  // once: restarts reuse this driver.
  auto* driver = human->gameObject()->AddComponent<RevolverDuelAI>();
  driver->OnInit(GameAIType::Hard, human);
  driver->OnStartGame();

  // One iteration is 3600 frames, or 60 simulated seconds at the engine's 1/60 step.
  constexpr int kFrames = 60 * 60;
  long matches = 0;
  bool wasGaming = false;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      eng.Step();
      // Only a change from playing to not playing counts as an end, so frames before the first
      // match begins trigger no restart.
      if (wasGaming && !manager->isGaming) {
        ++matches;
        manager->GameRestart();
      }
      // Read after any restart, so one ending is not counted twice.
      wasGaming = manager->isGaming;
    }
  }
  // Ten iterations give 10 * 3600 / 60 = 600 simulated seconds, which kIsRate divides by the
  // measured time. The 60 must match the engine's step.
  state.counters["SimSecondsPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames / 60.0, benchmark::Counter::kIsRate);
  state.counters["Matches"] = static_cast<double>(matches);
  // The game exits while its components and templates still exist; the last reset drops the
  // context's pointers to destroyed objects.
  gaming->ExitGame();
  RevolverDuelTemplates::Unregister();
  eng.DestroyAllObjects();
  MatchContext::Reset();
}

BENCHMARK(BM_RevolverDuelComputerMatch)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Builds a small framework by hand, publishes it through MatchContext, and lets tests drive
 * RevolverDuel matches frame by frame. SetUp wires the components, templates and listeners;
 * StartMatch then enters a match and steps through its countdown. After that, tests move by match
 * time rather than by frame count. Sounds, bullet counts and end teams collect in the fixture's
 * lists for the tests to compare. TearDown leaves the match before it takes away what the match
 * was built on.
 */
#include "RevolverDuelFixture.h"

#include <cmath>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "games/aim/RevolverDuel/RevolverDuelBulletCountChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelTemplates.h"
#include "match/GameEndEventArgs.h"

namespace Vorn::Main {

void RevolverDuelFixture::SetUp() {
  engine::Random::InitState(7);
  engine::GameObject* fw = engine::GameObject::Create("Framework");
  events = fw->AddComponent<engine::EventComponent>();
  entities = fw->AddComponent<engine::EntityComponent>();
  entities->AddEntityGroup("Game");
  entities->AddEntityGroup("Effect");
  ui = fw->AddComponent<engine::UIComponent>();
  ui->AddUIGroup("First", 1);
  settings = fw->AddComponent<engine::SettingComponent>();
  auto* base = fw->AddComponent<engine::BaseComponent>();
  gaming = fw->AddComponent<GamingComponent>();

  // The context is shared by the whole process, so it is cleared before this test's pointers go
  // in.
  MatchContext::Reset();
  MatchContext::Event = events;
  MatchContext::Entity = entities;
  MatchContext::UI = ui;
  MatchContext::Setting = settings;
  MatchContext::Base = base;
  MatchContext::Gaming = gaming;
  MatchContext::MainCamera = engine::GameObject::Create("Main Camera")->transform();
  MatchContext::Progression = &progression;

  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  RevolverDuelTemplates::Register();
  // The hook is static and captures this fixture, so it must be cleared in TearDown before the
  // fixture goes away.
  RevolverDuelManager::PlaySoundHook = [this](int id) { sounds.push_back(id); };
  events->Subscribe(RevolverDuelBulletCountChangeEventArgs::EventId(), this, &RevolverDuelFixture::OnCount);
  events->Subscribe(GameEndEventArgs::EventId(), this, &RevolverDuelFixture::OnEnd);
}

void RevolverDuelFixture::TearDown() {
  gaming->ExitGame();
  RevolverDuelManager::PlaySoundHook = nullptr;
  RevolverDuelTemplates::Unregister();
  eng.DestroyAllObjects();
  MatchContext::Reset();
}

void RevolverDuelFixture::OnCount(void*, const engine::GameEventArgs& e) {
  // A cast to a reference throws std::bad_cast if another event type arrives under this id, so a
  // mismatch can't pass unnoticed.
  const auto& c = dynamic_cast<const RevolverDuelBulletCountChangeEventArgs&>(e);
  countEvents.emplace_back(c.playerIndex, c.bulletCount);
}

void RevolverDuelFixture::OnEnd(void*, const engine::GameEventArgs& e) {
  endTeams.push_back(dynamic_cast<const GameEndEventArgs&>(e).teamIndex);
}

// A failed ASSERT returns only from this helper, and the calling test carries on.
void RevolverDuelFixture::StartMatch(PlayerCountType mode, GameAIType ai, int computers) {
  // The number of computers travels through the settings under a key made from the mode, such as
  // GameAINum1_FourPlayer, so it is written before EnterGame.
  settings->SetInt("GameAINum1_" + ToString(mode), computers);
  auto data = std::make_shared<GamingData>();
  data->gameID = GameID::RevolverDuel;
  data->playerCountType = mode;
  data->gameAIType = ai;
  gaming->SetCurGamingData(data);
  ASSERT_TRUE(gaming->EnterGame());
  ASSERT_NE(manager(), nullptr);
  // The limit of 400 frames turns a countdown that never ends into a failure instead of a hang.
  for (int i = 0; i < 400 && !manager()->isGaming; ++i) eng.Step();
  ASSERT_TRUE(manager()->isGaming);
}

double RevolverDuelFixture::MatchTime() const { return engine::Time::timeAsDouble() - manager()->GetGameStartTime(); }

// The frame count comes from the current match time at 60 frames a second, so rounding does not
// build up over several calls: from 0.5 to 0.7 s is 12 frames. A time already past gives a
// negative count and steps nothing.
void RevolverDuelFixture::StepToMatchTime(double seconds) {
  int frames = static_cast<int>(std::lround((seconds - MatchTime()) * 60.0));
  for (int i = 0; i < frames; ++i) eng.Step();
}

}  // namespace Vorn::Main

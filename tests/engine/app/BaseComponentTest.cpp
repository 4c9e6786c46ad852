/*
 * Checks that pausing stops a repeating game timer, that a speed set during the pause takes effect
 * on resume, and that a shutdown request reaches its handler within the call.
 */
#include <gtest/gtest.h>

#include "engine/app/BaseComponent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {

struct Ticker : engine::Behaviour {
  int calls = 0;
  void Awake() override {
    InvokeRepeating("tick", 0.5f, 0.5f, [this] { ++calls; });
  }
};

TEST(BaseComponent, PauseStopsGameTimersAndResumeRestoresTheSpeed) {
  engine::Engine eng;
  engine::GameObject* fw = engine::GameObject::Create("Framework");
  auto* base = fw->AddComponent<engine::BaseComponent>();
  auto* ticker = fw->AddComponent<Ticker>();
  // Ticks fall at 0.5 s and 1.0 s; the extra 0.05 s keeps the check off a tick's edge.
  eng.StepSeconds(1.05);
  EXPECT_EQ(ticker->calls, 2);
  base->PauseGame();
  eng.StepSeconds(2);
  EXPECT_EQ(ticker->calls, 2);
  base->SetGameSpeed(2);  // kept for the resume
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  base->ResumeGame();
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
  // Half a second at speed 2 is one game second, from 1.05 to 2.05, which holds the ticks at 1.5
  // and 2.0.
  eng.StepSeconds(0.5);
  EXPECT_EQ(ticker->calls, 4);
  engine::ShutdownType asked = engine::ShutdownType::None;
  base->SetShutdownHandler([&](engine::ShutdownType t) { asked = t; });
  base->Shutdown(engine::ShutdownType::Quit);
  EXPECT_EQ(asked, engine::ShutdownType::Quit);
  eng.DestroyAllObjects();
}

}  // namespace

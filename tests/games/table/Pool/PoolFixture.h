#pragma once
// Pool on the game fixture: the game's templates and tuning from the data folder, a real top-down
// camera (people shoot by pointer input at screen points), and the table's pieces by seat. Shots
// go through the shot controller (a held pointer) or the computer's strike; balls are placed on the
// table or dropped into a pocket by moving them there, as the physics would.
#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "games/table/Pool/PoolBall.h"
#include "games/table/Pool/PoolCueBall.h"
#include "games/table/Pool/PoolManager.h"
#include "games/table/Pool/PoolPlayerController.h"
#include "games/table/Pool/PoolRefereeController.h"
#include "games/table/Pool/PoolShootController.h"
#include "games/table/Pool/PoolTargetBallController.h"
#include "games/table/Pool/PoolTemplates.h"
#include "games/table/Pool/PoolTuning.h"
#include "match/GameTrunViewData.h"
#include "match/MatchFormId.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class PoolFixture : public GameFixture {
 protected:
  PoolFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->orthographic = true;
    lens->orthographicSize = 6.5f;
    camera->transform()->SetPosition({0, 10, 0});
    camera->transform()->SetLocalEulerAngles({90, 0, 0});
    PoolTemplates::Register(Tuning());
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs&) { ++ends; });
    OnEvent<ScoreChangeEventArgs>([this](const ScoreChangeEventArgs& e) {
      if (e.score > 0) pots.push_back(e.playerIndex);
    });
  }
  void TearDown() override {
    GameFixture::TearDown();
    PoolTemplates::Unregister();
  }
  virtual PoolTuning Tuning() const { return PoolTuning::Load(); }

  void Start(PlayerCountType mode, GameAIType ai = GameAIType::Hard, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::Pool, mode, ai, computers));
    eng.StepFrames(2);
  }
  PoolManager* manager() const { return PoolManager::Instance(); }
  PoolTargetBallController* rack() const { return manager()->_targetBallController; }
  PoolShootController* shooter() const { return manager()->m_shootController; }
  PoolPlayerController* turns() const { return manager()->m_playerController; }
  engine::GameObject* cue() const { return manager()->_cueBall; }
  int Turn() const {
    return manager()->CurrentPlayerData() != nullptr ? manager()->CurrentPlayerData()->PlayerIndex : 0;
  }
  int Score(int seat) const { return manager()->Players().at(seat).Score; }
  std::vector<engine::GameObject*> BallsOf(int seat) const {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* b : rack()->Balls())
      if (b->GetComponent<PoolBall>()->PlayerIndex() == seat) out.push_back(b);
    return out;
  }

  engine::Vector2 Screen(engine::Vector3 world) const {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // A person's shot: presses at world point `pointer` on the table, holds it two frames, lets go.
  void ShootFrom(engine::Vector3 pointer) {
    engine::Input& input = engine::Input::Get();
    input.Feed({0, engine::PointerPhase::Down, Screen(pointer)});
    eng.StepFrames(1);
    input.Feed({0, engine::PointerPhase::Move, Screen(pointer)});
    eng.StepFrames(2);
    input.Feed({0, engine::PointerPhase::Up, Screen(pointer)});
    eng.StepFrames(2);
  }
  // A person's shot towards world point `target` with the pointer `pull` units behind the ball.
  void ShootAt(engine::Vector3 target, float pull) {
    const engine::Vector3 c = cue()->transform()->position();
    engine::Vector3 d = target - c;
    d.y = 0;
    d = d / std::sqrt(d.x * d.x + d.z * d.z);
    ShootFrom(c - d * pull);
  }
  // A weak shot into the empty cloth below the cue ball's spot: touches nothing.
  void ShootNowhere() { ShootAt(cue()->transform()->position() + engine::Vector3(0, 0, -1), 0.5f); }
  // Frames until the struck shot's turn check has run and the next shot is awaited.
  // (A few frames more: the shot controller comes back idle on its first frame enabled.)
  bool UntilShotDone(double seconds = 20) {
    const bool done = StepUntil(
        [&] {
          return !manager()->IsGaming() ||
                 (!shooter()->IsShoot && turns()->State() == PoolPlayerController::PlayerControllerState::Shooting &&
                  !manager()->IsBallsMoving_Calculate());
        },
        seconds);
    eng.StepFrames(3);
    return done;
  }
  // Puts a ball at (x, z) on the table, still.
  void Place(engine::GameObject* ball, float x, float z) {
    ball->transform()->SetPosition({x, manager()->BallRadius(), z});
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 0, 0});
  }
  // Moves every target ball out of the way, onto the top end of the table in rows.
  void ClearTheMiddle() {
    int i = 0;
    for (engine::GameObject* b : rack()->Balls()) {
      Place(b, -2.2f + 0.55f * static_cast<float>(i % 9), 4.2f - 0.6f * static_cast<float>(i / 9));
      ++i;
    }
    eng.StepFrames(1);
  }
  // Drops a ball into the middle right pocket, as a roll into it would.
  void Pot(engine::GameObject* ball) {
    ball->transform()->SetPosition(manager()->tuning().pockets[3]);
    eng.StepFrames(2);
  }
  int TurnBanners() const { return manager()->TurnChanges(); }

  int ends = 0;
  std::vector<int> pots;
};

}  // namespace Vorn::Main

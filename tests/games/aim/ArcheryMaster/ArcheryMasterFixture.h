#pragma once
// ArcheryMaster on the game fixture: the game's templates and tuning from the data folder, the
// match's end teams as they are delivered, and the game's pieces by seat. Drags go through the
// manager's touch-area calls at screen points of the seat's camera, as the HUD sends them.
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Transform.h"
#include "games/aim/ArcheryMaster/ArcheryMasterAI.h"
#include "games/aim/ArcheryMaster/ArcheryMasterArrowEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterCameraFollow.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTemplates.h"
#include "match/events/GameEndEventArgs.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class ArcheryMasterFixture : public GameFixture {
 protected:
  explicit ArcheryMasterFixture(uint32_t seed = 7) : GameFixture(Options{seed}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    ArcheryMasterTemplates::Register();
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) {
      endTeams.push_back(e.teamIndex);
      endTimes.push_back(MatchTime());
    });
  }
  void TearDown() override {
    GameFixture::TearDown();
    ArcheryMasterTemplates::Unregister();
  }

  // Enters ArcheryMaster and runs the countdown and the first round's start, so the archers are in
  // play on return. OnePlayer matches have one computer archer of level `ai`.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::Medium) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::ArcheryMaster, mode, ai, mode == PlayerCountType::OnePlayer ? 1 : 0));
    eng.StepFrames(2);  // the start and first round events are delivered
  }
  ArcheryMasterManager* manager() const { return ArcheryMasterManager::Instance(); }
  ArcheryMasterPlayerEntity* Player(int seat) const { return manager()->GetPlayer(seat); }
  engine::Vector2 Position(int seat) const {
    const engine::Vector3 p = Player(seat)->transform()->position();
    return {p.x, p.y};
  }

  // A finger pressed on the seat's archer and dragged to `finger` (world units from the archer).
  void Drag(int seat, engine::Vector2 finger) {
    ArcheryMasterPlayerEntity* archer = Player(seat);
    const engine::Vector2 a = Position(seat);
    manager()->OnPointerDown(seat, archer->ScreenOf(a));
    manager()->OnPlayerDrag(seat, archer->ScreenOf(a + finger));
  }
  void Loose(int seat, engine::Vector2 finger) {
    Drag(seat, finger);
    manager()->OnPointerUp(seat);
  }
  // A drag that looses the seat's arrow onto `target` (a world point), at the slowest push that
  // reaches it: the push is (archer - finger) x 5, straight back along the drag.
  void LooseAt(int seat, engine::Vector2 target) {
    const engine::Vector2 fire = Player(seat)->GetFirePoint();
    engine::Vector2 best{0, 0};
    for (float t = 0.8f; t <= 6; t += 0.05f) {
      const engine::Vector2 v = ArcheryMasterAI::CalculateInitialVelocity(fire, target, t);
      if (best == engine::Vector2(0, 0) || glm::length(v) < glm::length(best)) best = v;
    }
    ASSERT_LE(glm::length(best), 31.5f) << "out of a finger's reach";
    Loose(seat, best * -0.2f);
  }
  engine::Vector2 PartPoint(int seat, int part) const {
    const engine::Vector3 p = Player(seat)->GetPlayerPart()[static_cast<size_t>(part - 1)]->position();
    return {p.x, p.y};
  }

  // Frames until the round after the current one has started (both cameras home), at most
  // `seconds`; false when it never did.
  bool StepToNextRound(double seconds = 12) {
    const int round = manager()->roundCount();
    return StepUntil([&] { return manager()->roundCount() > round || !manager()->IsGaming(); }, seconds);
  }

  std::vector<int> endTeams;
  std::vector<double> endTimes;
};

}  // namespace Vorn::Main

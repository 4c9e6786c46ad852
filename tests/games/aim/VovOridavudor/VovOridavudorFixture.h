#pragma once
// VovOridavudor on the game fixture: the game's templates and tuning and the packaged level and
// gate tables from the data folder, the end teams as they are delivered, and the game's pieces.
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "games/aim/VovOridavudor/VovOridavudorAI.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorPlayerEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorPrincessEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorSplitEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorTemplates.h"
#include "match/events/GameEndEventArgs.h"
#include "match/kit/MatchEntities.h"
#include "shell/datatable/VornVovOrIdavudorLevelInfo.h"
#include "shell/datatable/VornVovOrIdavudorSplitInfo.h"
#include "support/GameFixture.h"
#include "support/PackagedRows.h"

namespace Vorn::Main {

class VovOridavudorFixture : public GameFixture {
 protected:
  VovOridavudorFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    // A real camera on the host's camera object, so kings have screen points for the pads.
    camera->AddComponent<engine::Camera>()->orthographic = true;
    camera->SetTag("MainCamera");
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    UsePackagedRows<VornVovOrIdavudorLevelInfo>("VovOrIdavudorLevelInfo");
    UsePackagedRows<VornVovOrIdavudorSplitInfo>("VovOrIdavudorSplitInfo");
    VovOridavudorTemplates::Register();
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    VovOridavudorTemplates::Unregister();
    ClearRows<VornVovOrIdavudorLevelInfo>();
    ClearRows<VornVovOrIdavudorSplitInfo>();
  }

  // Enters the game and runs the countdown, so the match is running on return. One-player
  // matches get side 2's computer at `ai`.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::Hard) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::VovOrIdavudor, mode, ai, mode == PlayerCountType::OnePlayer ? 1 : 0));
  }
  VovOridavudorManager* manager() const { return VovOridavudorManager::Instance(); }
  VovOridavudorPlayerEntity* King(int side) const { return manager()->GetPlayer(side); }
  VovOridavudorPrincessEntity* Princess() const { return manager()->princessEntity; }
  float PrincessZ() const { return Princess()->transform()->position().z; }
  VovOridavudorSoldierEntity* Soldier(int id) const { return MatchEntities::Get<VovOridavudorSoldierEntity>(id); }
  VovOridavudorSplitEntity* Gate(int id) const { return MatchEntities::Get<VovOridavudorSplitEntity>(id); }
  // Stops side 2's computer (one-player matches), so a test alone moves the field.
  void StillComputer() {
    if (VovOridavudorPlayerEntity* king = King(2); king != nullptr && king->ai() != nullptr)
      king->ai()->isGaming = false;
  }
  // Hides every gate (no split) and bar (no deflection): soldiers march straight.
  void ClearGates() {
    for (int side = 1; side <= 2; ++side) manager()->HideSplit(side);
    for (int id : std::vector<int>(manager()->obstacleIds())) MatchEntities::Hide(id);
  }

  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

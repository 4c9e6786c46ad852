#pragma once
// RevolverDuel on the game fixture: the game's templates and tuning from the data folder, bullet
// counts and end teams as they are delivered, and the game's pieces by seat.
#include <utility>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "games/aim/RevolverDuel/RevolverDuelBulletCountChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelTemplates.h"
#include "match/events/GameEndEventArgs.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class RevolverDuelFixture : public GameFixture {
 protected:
  RevolverDuelFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    RevolverDuelTemplates::Register();
    OnEvent<RevolverDuelBulletCountChangeEventArgs>([this](const RevolverDuelBulletCountChangeEventArgs& e) {
      countEvents.emplace_back(e.playerIndex, e.bulletCount);
    });
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    RevolverDuelTemplates::Unregister();
  }

  // Enters RevolverDuel with `computers` computer seats of difficulty `ai` and runs the countdown,
  // so the match is running on return.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::RevolverDuel, mode, ai, computers));
  }
  RevolverDuelManager* manager() const { return RevolverDuelManager::Instance(); }
  RevolverDuelPlayerEntity* Player(int seat) const { return manager()->GetPlayer(seat); }

  std::vector<std::pair<int, int>> countEvents;  // (seat, bullets left)
  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

#pragma once
// SlapTheFace on the game fixture: the game's templates with the packaged tuning (or one a test
// changes), the end seats as delivered, and the game's parts by seat.
#include <functional>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "games/aim/SlapTheFace/SlapTheFaceManager.h"
#include "games/aim/SlapTheFace/SlapTheFacePlayerEntity.h"
#include "games/aim/SlapTheFace/SlapTheFaceTemplates.h"
#include "games/aim/SlapTheFace/SlapTheFaceTuning.h"
#include "games/aim/SlapTheFace/SlapTheFaceUIItem.h"
#include "games/aim/SlapTheFace/SlapTheFaceView.h"
#include "match/events/GameEndEventArgs.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class SlapTheFaceFixture : public GameFixture {
 protected:
  SlapTheFaceFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    SlapTheFaceTemplates::Register();
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    SlapTheFaceTemplates::Unregister();
  }

  // The packaged tuning changed by `change`, registered in place of it.
  void UseTuning(const std::function<void(SlapTheFaceTuning&)>& change) {
    SlapTheFaceTuning tuning = SlapTheFaceTuning::Load();
    change(tuning);
    SlapTheFaceTemplates::Register(tuning);
  }
  // Every range of the bar takes `damage` hit points.
  void UseDamage(int damage) {
    UseTuning([damage](SlapTheFaceTuning& t) {
      for (SlapTheFacrPointData& range : t.slapPointDatas) range.damage = damage;
    });
  }

  // Enters SlapTheFace with `computers` computer seats of difficulty `ai` and runs the countdown,
  // so the match is running on return.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::SlapTheFace, mode, ai, computers));
  }
  SlapTheFaceManager* manager() const { return SlapTheFaceManager::Instance(); }
  SlapTheFacePlayerEntity* Player(int seat) const { return manager()->GetPlayer(seat); }
  const SlapTheFaceGamingPlayerData& Seat(int seat) const { return *manager()->GetSlapTheFaceGamingPlayerData(seat); }
  SlapTheFaceView* View() const { return Form<SlapTheFaceView>(static_cast<int>(UIFormId::SlapTheFaceView)); }
  SlapTheFaceUIItem* Item(int seat) const { return View()->ItemOf(seat); }
  engine::Vector3 SeatPosition(int seat) const { return manager()->tuning().seats.Position(seat); }

  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

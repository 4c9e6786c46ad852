#pragma once
// WhackAMole on the game fixture: the game registered with the packaged tuning (or one a test
// changes first), the end teams as they are delivered, and the game's pieces by seat.
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "games/arena/WhackAMole/WhackAMoleAI.h"
#include "games/arena/WhackAMole/WhackAMoleManager.h"
#include "games/arena/WhackAMole/WhackAMolePlayerEntity.h"
#include "games/arena/WhackAMole/WhackAMoleRatEntity.h"
#include "games/arena/WhackAMole/WhackAMoleTemplates.h"
#include "games/arena/WhackAMole/WhackAMoleTuning.h"
#include "games/arena/WhackAMole/WhackAMoleView.h"
#include "match/events/GameEndEventArgs.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class WhackAMoleFixture : public GameFixture {
 protected:
  WhackAMoleFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    tuning = WhackAMoleTuning::Load();
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    WhackAMoleTemplates::Unregister();
  }

  // Registers the game with `tuning` as it stands, enters it and runs the countdown.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    WhackAMoleTemplates::Register(tuning);
    ASSERT_TRUE(MatchHost::StartMatch(GameID::WhackAMole, mode, ai, computers));
  }
  // A wave list of one row for every difficulty.
  void OneRow(WhackAMoleWave row) { tuning.easyWaves = tuning.normalWaves = tuning.hardWaves = {row}; }

  WhackAMoleManager* manager() const { return WhackAMoleManager::Instance(); }
  WhackAMolePlayerEntity* Hero(int seat) const { return manager()->GetHero(seat); }
  WhackAMoleView* View() const { return Form<WhackAMoleView>(static_cast<int>(UIFormId::WhackAMoleView)); }
  std::vector<WhackAMoleRatEntity*> Rats() const { return manager()->allRatEntity; }
  // The first rat up (to be whacked) of that colour, stepping until one is; nullptr when none rose.
  WhackAMoleRatEntity* RatUp(int colour, double maxSeconds = 6) {
    WhackAMoleRatEntity* found = nullptr;
    StepUntil(
        [&] {
          for (WhackAMoleRatEntity* rat : Rats()) {
            if (rat->canclick && rat->playerIndex == colour) found = rat;
          }
          return found != nullptr;
        },
        maxSeconds);
    return found;
  }
  // The seat's hero whacks the rat.
  void Whack(int seat, WhackAMoleRatEntity* rat) { Hero(seat)->Whack(rat); }
  // The seat's hero's trigger touches the rat (the whack follows at the rat's next update).
  void Touch(int seat, WhackAMoleRatEntity* rat) {
    Hero(seat)->OnTriggerEnter(rat->gameObject()->GetComponent<engine::Collider>());
  }

  WhackAMoleTuning tuning;
  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

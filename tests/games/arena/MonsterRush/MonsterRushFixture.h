#pragma once
// MonsterRush on the game fixture: the game registered with the packaged tuning (or one a test
// changes first), the end teams as they are delivered, and the game's pieces by seat.
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "games/arena/MonsterRush/MonsterRushAI.h"
#include "games/arena/MonsterRush/MonsterRushManager.h"
#include "games/arena/MonsterRush/MonsterRushMonsterEntity.h"
#include "games/arena/MonsterRush/MonsterRushPlayerEntity.h"
#include "games/arena/MonsterRush/MonsterRushTemplates.h"
#include "games/arena/MonsterRush/MonsterRushTuning.h"
#include "games/arena/MonsterRush/MonsterRushView.h"
#include "match/events/GameEndEventArgs.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class MonsterRushFixture : public GameFixture {
 protected:
  MonsterRushFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    tuning = MonsterRushTuning::Load();
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    MonsterRushTemplates::Unregister();
  }

  // Registers the game with `tuning` as it stands, enters it and runs the countdown.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    MonsterRushTemplates::Register(tuning);
    ASSERT_TRUE(MatchHost::StartMatch(GameID::MonsterRush, mode, ai, computers));
  }
  // Every difficulty plays one row; its monsters stand outside the walls (they never rush).
  void StandingMonsters(MonsterRushWave row) {
    tuning.easyWaves = tuning.mediumWaves = tuning.hardWaves = {row};
    tuning.monsterWaitTime = 1000;
  }

  MonsterRushManager* manager() const { return MonsterRushManager::Instance(); }
  MonsterRushPlayerEntity* Hero(int seat) const { return manager()->GetHero(seat); }
  MonsterRushView* View() const { return Form<MonsterRushView>(static_cast<int>(UIFormId::MonsterRushView)); }
  MonsterRushMonsterEntity* AnyMonster() const {
    const std::vector<int>& ids = manager()->monsterEntityID.ids();
    return ids.empty() ? nullptr : MatchEntities::Get<MonsterRushMonsterEntity>(ids.front());
  }
  // A monster touches the seat's hero, as the hero's collider reports the contact.
  void Catch(int seat) {
    MonsterRushMonsterEntity* monster = AnyMonster();
    ASSERT_NE(monster, nullptr);
    Hero(seat)->OnTriggerEnter(monster->gameObject()->GetComponent<engine::Collider>());
  }

  MonsterRushTuning tuning;
  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

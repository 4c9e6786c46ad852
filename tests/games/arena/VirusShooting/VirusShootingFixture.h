#pragma once
// VirusShooting on the game fixture: the game's templates and tuning from the data folder, a wave
// table of the test's own (rows in the table's text form), and the game's pieces.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Transform.h"
#include "games/arena/VirusShooting/VirusShootingBuffEntity.h"
#include "games/arena/VirusShooting/VirusShootingEnemyEntity.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "games/arena/VirusShooting/VirusShootingPlayerEntity.h"
#include "games/arena/VirusShooting/VirusShootingTemplates.h"
#include "games/arena/VirusShooting/VirusShootingView.h"
#include "match/events/GameEndEventArgs.h"
#include "shell/DataTableRows.h"
#include "shell/UIFormId.h"
#include "shell/datatable/VornBioInfo.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class VirusShootingFixture : public GameFixture {
 protected:
  VirusShootingFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    VirusShootingTemplates::Register();
    // By default the built-in table's shape: 22 waves.
    std::vector<std::string> rows;
    for (int i = 1; i <= 22; ++i) rows.push_back(std::to_string(i) + "\t3\t15");
    SetWaves(rows);
    DataTableRows<VornBioInfo>::SetSource([this] {
      std::vector<VornBioInfo*> all;
      for (auto& row : waves) all.push_back(row.get());
      return all;
    });
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs&) { ++ends; });
  }
  void TearDown() override {
    GameFixture::TearDown();
    DataTableRows<VornBioInfo>::SetSource(nullptr);
    VirusShootingTemplates::Unregister();
  }

  // Rows "<Id>\t<Count>\t<Time>", parsed as the table's text rows are.
  void SetWaves(const std::vector<std::string>& rows) {
    waves.clear();
    for (const std::string& text : rows) {
      const size_t tab = text.find('\t');
      auto row = std::make_unique<VornBioInfo>();
      ASSERT_TRUE(row->ParseDataRow("\t" + text.substr(0, tab) + "\twave" + text.substr(tab), {})) << text;
      waves.push_back(std::move(row));
    }
  }

  void StartMatch(PlayerCountType mode, GameAIType level = GameAIType::Easy) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::VirusShooting, mode, level, 0));
  }
  VirusShootingManager* manager() const { return VirusShootingManager::Instance(); }
  VirusShootingPlayerEntity* Ship(int seat) const { return manager()->Player(seat); }
  VirusShootingView* View() const { return Form<VirusShootingView>(static_cast<int>(UIFormId::VirusShootingView)); }
  void Step(double seconds) { StepToMatchTime(MatchTime() + seconds); }
  // Destroys every virus of the wave on the field, the splits too (the next wave then starts).
  void ClearField() {
    const int wave = manager()->waveIndex();
    for (int guard = 0; guard < 100 && manager()->waveIndex() == wave && !manager()->enemies().empty(); ++guard) {
      std::vector<VirusShootingEnemyEntity*> alive = manager()->enemies();
      for (VirusShootingEnemyEntity* virus : alive)
        if (manager()->waveIndex() == wave) virus->TakeDamage(1000000);
    }
  }
  // Keeps the viruses far from the ships so only the test's own contacts happen.
  void ParkViruses() {
    for (VirusShootingEnemyEntity* virus : manager()->enemies()) virus->transform()->SetPosition({100, 0, 100});
  }
  int Count(int sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }

  std::vector<std::unique_ptr<VornBioInfo>> waves;
  int ends = 0;
};

}  // namespace Vorn::Main

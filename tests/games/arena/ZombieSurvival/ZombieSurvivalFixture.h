#pragma once
// ZombieSurvival on the game fixture: the game's templates and tuning from the data folder, wave
// and weapon tables of the test's own (rows in the tables' text form), an ad service that keeps
// each request for the test to answer, and the game's pieces.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalBulletEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPlayerEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPopupViews.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeapon.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalTemplates.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalView.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalZombieEntity.h"
#include "match/events/GameEndEventArgs.h"
#include "match/kit/MatchEntities.h"
#include "shell/DataTableRows.h"
#include "shell/UIFormId.h"
#include "shell/datatable/VornZombieInfo.h"
#include "shell/datatable/VornZombieShootWeaponInfo.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class ZombieSurvivalFixture : public GameFixture {
 protected:
  static constexpr int kView = static_cast<int>(UIFormId::ZombieSurvivalView);
  static constexpr int kRevive = static_cast<int>(UIFormId::ZombieSurvivalReviveView);
  static constexpr int kBossDrop = static_cast<int>(UIFormId::ZombieSurvivalBossDropView);

  ZombieSurvivalFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    std::vector<std::string> rows;
    for (int id = 1; id <= 6; ++id) rows.push_back(Wave(id, 3, 10, 100));
    SetWaves(rows);
    // The gun reaches nothing by default, so no test's wave is cleared by the avatars' own fire;
    // the weapon tests set the table's reach.
    SetWeapons({"1\tGun\t10\t0.01\t0.5\t2", "2\tRocket\t30\t6\t1.5\t6", "3\tLaser\t8\t7\t0.3\t1.5",
                "4\tSubmachine\t5\t4.5\t0.12\t1", "5\tBoomerang\t15\t4\t1.2\t3", "6\tFlame\t6\t2.5\t0.2\t1.2",
                "7\tIce\t12\t3\t0.4\t2.5"});
    OpenHost();
  }
  // A fresh host for a second match of the test, with the tables as they are.
  void Reopen() {
    GameFixture::TearDown();
    GameFixture::SetUp();
    OpenHost();
  }
  void OpenHost() {
    // The revive and boss-drop forms lie above the HUD, as in the program.
    if (!ui->HasUIGroup("Second")) ui->AddUIGroup("Second", 3);
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    ZombieSurvivalTemplates::Register();
    DataTableRows<VornZombieInfo>::SetSource([this] {
      std::vector<VornZombieInfo*> all;
      for (auto& row : waves) all.push_back(row.get());
      return all;
    });
    DataTableRows<VornZombieShootWeaponInfo>::SetSource([this] {
      std::vector<VornZombieShootWeaponInfo*> all;
      for (auto& row : weapons) all.push_back(row.get());
      return all;
    });
    services().wiring.showConfigAd = [this](const std::string& place, int type, MatchServices::AdCallback answer) {
      adRequests.push_back(place + " " + std::to_string(type));
      pendingAd = std::move(answer);
    };
    services().wiring.checkConfigAd = [this](const std::string&, int) { return adCanShow; };
    ends = 0;
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs&) { ++ends; });
  }
  void TearDown() override {
    GameFixture::TearDown();
    DataTableRows<VornZombieInfo>::SetSource(nullptr);
    DataTableRows<VornZombieShootWeaponInfo>::SetSource(nullptr);
    ZombieSurvivalTemplates::Unregister();
  }

  // A wave row in the table's text form: Id Count Health Time Size Type Attack Speed Boss Skill.
  static std::string Wave(int id, int count, float health, int time, int boss = 0, float size = 1, float speed = 0.5f,
                          float attack = 5) {
    return std::to_string(id) + "\twave\t" + std::to_string(count) + "\t" + std::to_string(health) + "\t" +
           std::to_string(time) + "\t" + std::to_string(size) + "\t1\t" + std::to_string(attack) + "\t" +
           std::to_string(speed) + "\t" + std::to_string(boss) + "\t";
  }
  void SetWaves(const std::vector<std::string>& rows) {
    waves.clear();
    for (const std::string& text : rows) {
      auto row = std::make_unique<VornZombieInfo>();
      ASSERT_TRUE(row->ParseDataRow("\t" + text, {})) << text;
      waves.push_back(std::move(row));
    }
  }
  void SetWeapons(const std::vector<std::string>& rows) {
    weapons.clear();
    for (const std::string& text : rows) {
      auto row = std::make_unique<VornZombieShootWeaponInfo>();
      ASSERT_TRUE(row->ParseDataRow("\t" + text, {})) << text;
      weapons.push_back(std::move(row));
    }
  }

  void StartMatch(PlayerCountType mode) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::ZombieSurvival, mode, GameAIType::Medium, 0));
  }
  ZombieSurvivalManager* manager() const { return ZombieSurvivalManager::Instance(); }
  ZombieSurvivalPlayerEntity* Avatar(int seat) const { return manager()->GetPlayerEntity(seat); }
  ZombieSurvivalView* View() const { return Form<ZombieSurvivalView>(kView); }
  void Step(double seconds) { StepToMatchTime(MatchTime() + seconds); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Step();
  }
  // Until every waiting zombie of the wave is on the field.
  void ShowWave() {
    Frames(1);
    StepUntil([this] { return manager()->waitingZombies() == 0; }, 4);
  }
  // Far from every avatar and out of the weapons' reach.
  void Park(ZombieSurvivalZombieEntity* zombie, float x = 40) { zombie->transform()->SetPosition({x, 0, 40}); }
  void ParkAll() {
    for (ZombieSurvivalZombieEntity* zombie : manager()->zombies()) Park(zombie);
  }
  // A projectile of `seat` far off the field, to be the attacker of a kill.
  ZombieSurvivalBulletEntity* Shot(int seat, ZombieSurvivalShootWeaponType kind = ZombieSurvivalShootWeaponType::Gun,
                                   engine::Vector3 at = {-60, 0, -60}) {
    engine::GameObject* muzzle = engine::GameObject::Create("TestMuzzle");
    muzzle->transform()->SetPosition(at);
    const int id = manager()->CreateBullet(muzzle->transform(), seat, kind, 1);
    engine::GameObject::Destroy(muzzle);
    return MatchEntities::Get<ZombieSurvivalBulletEntity>(id);
  }
  void Kill(ZombieSurvivalZombieEntity* zombie, int seat) { zombie->OnHit(Shot(seat), 1e6f); }
  void KillAll(int seat = 1) {
    std::vector<ZombieSurvivalZombieEntity*> zombies = manager()->zombies();
    for (ZombieSurvivalZombieEntity* zombie : zombies) Kill(zombie, seat);
  }
  // A death of the avatar through its hit points.
  void Die(int seat) { Avatar(seat)->OnHit(nullptr, 1e6f); }
  // A dead avatar back and its shield gone.
  void Recover() { Step(6.2); }
  void Answer(int status, int type = 4) {
    ASSERT_TRUE(pendingAd != nullptr);
    MatchServices::AdCallback answer = std::move(pendingAd);
    pendingAd = nullptr;
    answer({type, status});
  }
  bool Paused() const { return base->IsGamePaused(); }

  std::vector<std::unique_ptr<VornZombieInfo>> waves;
  std::vector<std::unique_ptr<VornZombieShootWeaponInfo>> weapons;
  std::vector<std::string> adRequests;
  MatchServices::AdCallback pendingAd;
  bool adCanShow = true;
  int ends = 0;
};

}  // namespace Vorn::Main

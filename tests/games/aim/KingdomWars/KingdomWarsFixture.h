#pragma once
// KingdomWars on the game fixture: the game's templates, tuning and maps from the data folder (or
// map texts of a test's own), a camera looking down on the map as the program's does, and the
// game's pieces: cities by index, soldiers sent to a city, the HUD and its drags at city points.
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "games/aim/KingdomWars/KingdomWarsAI.h"
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"
#include "games/aim/KingdomWars/KingdomWarsManager.h"
#include "games/aim/KingdomWars/KingdomWarsSoldierEntity.h"
#include "games/aim/KingdomWars/KingdomWarsTemplates.h"
#include "games/aim/KingdomWars/KingdomWarsView.h"
#include "match/events/GameEndEventArgs.h"
#include "match/kit/MatchEntities.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class KingdomWarsFixture : public GameFixture {
 protected:
  KingdomWarsFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    auto* lens = camera->AddComponent<engine::Camera>();
    camera->SetTag("MainCamera");
    lens->orthographic = true;
    lens->orthographicSize = 6.4f;
    camera->transform()->SetPosition({0, 10, 0});
    camera->transform()->SetRotation(engine::Quat::Euler(90, 0, 0));
    progression.selectedPackages = std::vector<int>{1};
    logId_ = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& message, const std::string&) {
      if (level == engine::LogLevel::Error) errors.push_back(message);
    });
    if (registerOnSetUp) KingdomWarsTemplates::Register();
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { winners.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    KingdomWarsTemplates::Unregister();
    engine::Log::Unsubscribe(logId_);
  }

  // Enters, runs the countdown and one more frame.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::KingdomWars, mode, ai, computers));
    eng.Step();
  }
  KingdomWarsManager* manager() const { return KingdomWarsManager::Instance(); }
  KingdomWarsCityLogic* City(int index) const { return manager()->GetAllCityList().at(static_cast<size_t>(index)); }
  KingdomWarsView* View() const { return Form<KingdomWarsView>(static_cast<int>(UIFormId::KingdomWarsView)); }
  void StopComputers() {
    for (KingdomWarsAI* ai : manager()->computers()) ai->StopAI();
  }
  // Makes `side` own `city` with `count` soldiers (the look follows).
  void Own(int index, int side, int count) {
    KingdomWarsCityLogic* city = City(index);
    city->playerIndex = side;
    city->OccupyCity(side);
    city->SetSoldierCount(count);
  }
  // A soldier of `side` created at the city's marching point, entering it within a few frames.
  void Arrive(int side, int index) {
    KingdomWarsCityLogic* city = City(index);
    const engine::Vector3 p = city->MarchPoint();
    manager()->CreateSoldier(side, p, p, city);
    eng.Step();
    eng.Step();
  }
  std::vector<KingdomWarsSoldierEntity*> Soldiers() const {
    std::vector<KingdomWarsSoldierEntity*> out;
    for (int id : manager()->soldierIds())
      if (auto* s = MatchEntities::Get<KingdomWarsSoldierEntity>(id)) out.push_back(s);
    return out;
  }
  // The screen point of a city.
  engine::Vector2 ScreenOf(int index) const {
    auto* lens = camera->GetComponent<engine::Camera>();
    engine::Vector3 s = lens->WorldToScreenPoint(City(index)->transform()->position() + engine::Vector3(0, 0.3f, 0));
    return {s.x, s.y};
  }
  void StepSeconds(double seconds) { StepToMatchTime(MatchTime() + seconds); }

  bool registerOnSetUp = true;
  std::vector<std::string> errors;
  std::vector<int> winners;

 private:
  int logId_ = 0;
};

}  // namespace Vorn::Main

#pragma once
// SpotItDifference on the game fixture: the game's templates with a tuning of the test's, the
// packaged picture table and the two default packages selected, the end teams as they are
// delivered, the game's pieces by seat, and putting a figure on a tile.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/SphereCollider.h"
#include "games/floor/SpotItDifference/SpotItDifferenceAI.h"
#include "games/floor/SpotItDifference/SpotItDifferenceManager.h"
#include "games/floor/SpotItDifference/SpotItDifferenceMapEntity.h"
#include "games/floor/SpotItDifference/SpotItDifferencePlayerEntity.h"
#include "games/floor/SpotItDifference/SpotItDifferenceTemplates.h"
#include "games/floor/SpotItDifference/SpotItDifferenceTuning.h"
#include "match/events/GameEndEventArgs.h"
#include "shell/datatable/VornSpotItDifference.h"
#include "support/GameFixture.h"
#include "support/PackagedRows.h"

namespace Vorn::Main {

class SpotItDifferenceFixture : public GameFixture {
 protected:
  SpotItDifferenceFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    UsePackagedRows<VornSpotItDifference>("SpotItDifference");
    progression.selectedPackages = std::vector<int>{1, 2};
    SpotItDifferenceTemplates::Register(tuning);
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    SpotItDifferenceTemplates::Unregister();
    ClearRows<VornSpotItDifference>();
  }
  // Registers the templates again with `t` (before the first StartMatch of a test).
  void Use(const SpotItDifferenceTuning& t) {
    tuning = t;
    SpotItDifferenceTemplates::Register(tuning);
  }

  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::SpotItDifference, mode, ai, computers));
    eng.Step();  // the start of play delivered: the figures walk
  }
  SpotItDifferenceManager* manager() const { return SpotItDifferenceManager::Instance(); }
  SpotItDifferencePlayerEntity* Figure(int seat) const { return manager()->GetPlayer(seat); }
  engine::Vector3 Centre(int x, int y) const { return manager()->TileCentre(x, y); }
  void Put(int seat, engine::Vector3 p) { Figure(seat)->transform()->SetPosition(p); }
  void Put(int seat, int x, int y) { Put(seat, Centre(x, y)); }
  // Holds every computer figure where it stands (the test places them).
  void HoldComputers() {
    for (const auto& [seat, figure] : manager()->players())
      if (figure->ai() != nullptr) figure->ai()->SetEnabled(false);
  }
  // A target tile of this round, the `n`-th found column by column.
  std::pair<int, int> Target(int n = 0) const {
    for (int x = 0; x < SpotItDifferenceManager::Width; ++x)
      for (int y = 0; y < SpotItDifferenceManager::Height; ++y)
        if (manager()->grid()->GetValue(x, y) == manager()->targetPic() && n-- == 0) return {x, y};
    return {-1, -1};
  }
  // A tile of the other version.
  std::pair<int, int> Wrong() const {
    for (int x = 0; x < SpotItDifferenceManager::Width; ++x)
      for (int y = 0; y < SpotItDifferenceManager::Height; ++y) {
        const int v = manager()->grid()->GetValue(x, y);
        if (v != 0 && v != manager()->targetPic()) return {x, y};
      }
    return {-1, -1};
  }
  // Game seconds until the running round's clock ends (and the frame of its end).
  void StepToRoundEnd() {
    const int round = manager()->curRoundIndex();
    ASSERT_TRUE(StepUntil([&] { return manager()->isSwitching() || manager()->curRoundIndex() != round; }, 15));
  }

  // Steps to the last frame of the round, lets `place` put the figures (their bodies off, so no
  // push moves them), then steps into the round's end.
  void EndRoundWith(const std::function<void()>& place) {
    ASSERT_TRUE(StepUntil([&] { return manager()->curRoundTime() <= 1.5f / 60; }, 15));
    BodiesOff();
    place();
    StepToRoundEnd();
  }
  // The figures no longer touch each other.
  void BodiesOff() {
    for (const auto& [seat, figure] : manager()->players())
      if (auto* body = figure->GetComponent<engine::SphereCollider>()) body->SetEnabled(false);
  }
  // Puts the seats given on distinct target tiles.
  void SaveSeats(const std::vector<int>& seats) {
    int n = 0;
    for (int seat : seats) {
      auto [x, y] = Target(n++);
      Put(seat, x, y);
    }
  }
  static float Distance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Mathf::Magnitude(engine::Vector3(a.x - b.x, 0, a.z - b.z));
  }

  SpotItDifferenceTuning tuning;
  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

#pragma once
// GoldMiner on the game fixture: the game's templates with the data folder's tuning, or with a
// layout of the test's own, and its pieces by seat: miners, the HUD and its prop widgets.
#include <cmath>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "games/aim/GoldMiner/GoldMinerAI.h"
#include "games/aim/GoldMiner/GoldMinerItemEntity.h"
#include "games/aim/GoldMiner/GoldMinerManager.h"
#include "games/aim/GoldMiner/GoldMinerPlayerEntity.h"
#include "games/aim/GoldMiner/GoldMinerPropItem.h"
#include "games/aim/GoldMiner/GoldMinerTemplates.h"
#include "games/aim/GoldMiner/GoldMinerView.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class GoldMinerFixture : public GameFixture {
 protected:
  GoldMinerFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    GoldMinerTemplates::Register();
  }
  void TearDown() override {
    GameFixture::TearDown();
    GoldMinerTemplates::Unregister();
  }

  // The built-in tuning with one layout of these items inside the built-in bounds.
  static GoldMinerTuning WithItems(const std::vector<GoldMinerTuning::Item>& items) {
    GoldMinerTuning tuning;
    tuning.itemMap = {GoldMinerTuning::DefaultLayout()};
    tuning.itemMap[0].items = items;
    return tuning;
  }
  static GoldMinerTuning::Item Item(GoldMinerItemType type, engine::Vector2 at, float speed = 1, int score = 10) {
    GoldMinerTuning::Item item;
    item.data.ItemType = type;
    item.data.Speed = speed;
    item.data.Score = score;
    item.position = at;
    item.radius = 0.4f;
    return item;
  }
  void Use(const GoldMinerTuning& tuning) { GoldMinerTemplates::Register(tuning); }

  // Enters GoldMiner and runs the countdown; one more frame delivers the start to the pieces.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::GoldMiner, mode, ai, computers));
    eng.Step();
  }
  GoldMinerManager* manager() const { return GoldMinerManager::Instance(); }
  GoldMinerPlayerEntity* Miner(int seat) const { return manager()->GetPlayer(seat); }
  GoldMinerView* View() const { return Form<GoldMinerView>(static_cast<int>(UIFormId::GoldMinerView)); }
  GoldMinerPropItem* Props(int seat) const { return View()->propItems()[static_cast<size_t>(seat - 1)]; }

  // The swing angle at which the seat's hook points at a place on the ground (x, z).
  float AngleTo(int seat, engine::Vector2 at) const {
    engine::Transform* t = Miner(seat)->transform();
    const engine::Vector3 local =
        engine::Quat::Rotate(glm::inverse(t->rotation()), engine::Vector3{at.x, 0, at.y} - t->position());
    return std::atan2(local.z, -local.x) * 180.0f / 3.14159265f;
  }
  // Points the seat's hook at the place and taps its button.
  void ShootAt(int seat, engine::Vector2 at) {
    Miner(seat)->SetAngle(AngleTo(seat, at));
    Tap(seat);
  }
  // Steps until the seat's hook is home (swinging again), at most `seconds`.
  bool StepUntilHome(int seat, double seconds = 15) {
    return StepUntil([&] { return Miner(seat)->RopeState() == GoldMinerRopeState::Rock; }, seconds);
  }
};

}  // namespace Vorn::Main

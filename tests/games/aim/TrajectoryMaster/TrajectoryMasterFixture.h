#pragma once
// TrajectoryMaster on the game fixture: the game's templates, tuning and maps from the data folder,
// clip counts as they are delivered, and the game's pieces by seat.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterAI.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterBulletCountChangeEventArgs.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterBulletEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterPlayerEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterTemplates.h"
#include "match/events/GameEndEventArgs.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class TrajectoryMasterFixture : public GameFixture {
 protected:
  TrajectoryMasterFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    // A camera looking down on the field as the program's does, so shooters have screen points.
    auto* lens = camera->AddComponent<engine::Camera>();
    camera->SetTag("MainCamera");
    lens->orthographic = true;
    lens->orthographicSize = 6.5f;
    camera->transform()->SetPosition({0, 10, 0});
    camera->transform()->SetRotation(engine::Quat::Euler(90, 0, 0));
    TrajectoryMasterTemplates::Register();
    OnEvent<TrajectoryMasterBulletCountChangeEventArgs>([this](const TrajectoryMasterBulletCountChangeEventArgs& e) {
      countEvents.emplace_back(e.playerIndex, e.bulletCount);
    });
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs&) { endTimes.push_back(MatchTime()); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    TrajectoryMasterTemplates::Unregister();
  }

  // Enters with `computers` computer seats of level `ai`, runs the countdown and one more frame,
  // so the shooters have taken the start event on return.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::TrajectoryMaster, mode, ai, computers));
    eng.Step();
  }
  TrajectoryMasterManager* manager() const { return TrajectoryMasterManager::Instance(); }
  TrajectoryMasterPlayerEntity* Player(int seat) const { return manager()->GetPlayer(seat); }
  // Switches every computer player off, so only the test moves the match.
  void StopComputers() {
    for (const auto& entry : manager()->players())
      if (entry.second->ai() != nullptr) entry.second->ai()->SetEnabled(false);
  }
  // Seat `seat` is hit to death at `seconds` of match time.
  void KillAt(int seat, double seconds) {
    StepToMatchTime(seconds);
    Player(seat)->SetHP(0);
  }
  // A bullet of `seat`, as its shot leaves (the clip is not charged).
  TrajectoryMasterBulletEntity* Fire(int seat) {
    manager()->CreateBullet(Player(seat));
    const auto* list = manager()->BulletsOf(seat);
    return list != nullptr && !list->empty() ? list->back() : nullptr;
  }
  // Takes the seat's bullets off the field, so shots in a test hit nobody.
  void DropBullets(int seat) {
    const auto* list = manager()->BulletsOf(seat);
    while (list != nullptr && !list->empty()) list->back()->HideObj();
  }
  // The shooter's body, as a bullet touches it.
  static engine::Collider* Body(TrajectoryMasterPlayerEntity* player) {
    return player->gameObject()->GetComponent<engine::Collider>();
  }

  // An obstacle of the shown map whose name holds `part`.
  engine::Collider* Obstacle(const std::string& part) const {
    for (engine::Collider* c : manager()->curMap()->gameObject()->GetComponentsInChildren<engine::Collider>())
      if (c->gameObject()->name().find(part) != std::string::npos) return c;
    return nullptr;
  }

  std::vector<std::pair<int, int>> countEvents;  // (seat, bullets left)
  std::vector<double> endTimes;
};

}  // namespace Vorn::Main

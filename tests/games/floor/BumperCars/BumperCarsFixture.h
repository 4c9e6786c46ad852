#pragma once
// BumperCars on the game fixture: the game's templates and tuning from the data folder, a top-down
// camera as the program has, the end teams as they are delivered, and the game's pieces by seat.
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "games/floor/BumperCars/BumperCarsManager.h"
#include "games/floor/BumperCars/BumperCarsPlayerEntity.h"
#include "games/floor/BumperCars/BumperCarsPlayerTrigger.h"
#include "games/floor/BumperCars/BumperCarsTemplates.h"
#include "games/floor/BumperCars/BumperCarsView.h"
#include "match/events/GameEndEventArgs.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class BumperCarsFixture : public GameFixture {
 protected:
  static constexpr int kViewId = static_cast<int>(UIFormId::BumperCarsView);

  BumperCarsFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    auto* lens = camera->AddComponent<engine::Camera>();
    camera->SetTag("MainCamera");
    lens->orthographic = true;
    lens->orthographicSize = 6.5f;
    BumperCarsTemplates::Register();
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    BumperCarsTemplates::Unregister();
  }

  // Enters BumperCars with `computers` computer seats of difficulty `ai` and runs the countdown,
  // so the match is running (and its cars know it) on return.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::BumperCars, mode, ai, computers));
    eng.Step();  // the start event reaches the cars
  }
  BumperCarsManager* manager() const { return BumperCarsManager::Instance(); }
  BumperCarsPlayerEntity* Car(int seat) const { return manager()->GetPlayer(seat); }
  BumperCarsView* View() const { return Form<BumperCarsView>(kViewId); }
  engine::Collider* Part(int seat, const std::string& name) const {
    engine::Transform* part = Car(seat)->transform()->Find(name);
    return part != nullptr ? part->gameObject()->GetComponent<engine::Collider>() : nullptr;
  }
  // Car `striker`'s front trigger touches `part` ("Head", "Body", "Tail") of car `struck`.
  void Strike(int striker, int struck, const std::string& part) {
    engine::Transform* bumper = Car(striker)->transform()->Find("Bumper");
    bumper->gameObject()->GetComponent<BumperCarsPlayerTrigger>()->OnTriggerEnter(Part(struck, part));
  }
  // Car `seat` at 0 HP: it explodes and is out.
  void Out(int seat) { Car(seat)->SetHP(0); }
  // A contact of car `seat` with `other` touching it at `point`.
  void Contact(int seat, engine::Collider* other, engine::Vector3 point) {
    engine::Collision collision;
    collision.collider = other;
    collision.rigidbody = other->attachedRigidbody();
    engine::ContactPoint contact;
    contact.point = point;
    collision.contacts.push_back(contact);
    Car(seat)->OnCollisionEnter(collision);
  }
  int Count(int soundId) const {
    int n = 0;
    for (int id : sounds) n += id == soundId;
    return n;
  }

  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

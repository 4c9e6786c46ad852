#pragma once
// FlipCow on the game fixture: the game's templates and tuning from the data folder, and its
// pieces by seat: cows, the circle, the HUD and the confetti shown.
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "games/aim/FlipCow/FlipCowManager.h"
#include "games/aim/FlipCow/FlipCowMap.h"
#include "games/aim/FlipCow/FlipCowPlayerEntity.h"
#include "games/aim/FlipCow/FlipCowTemplates.h"
#include "games/aim/FlipCow/FlipCowView.h"
#include "match/EntityExtension.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class FlipCowFixture : public GameFixture {
 protected:
  FlipCowFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    FlipCowTemplates::Register();
  }
  void TearDown() override {
    GameFixture::TearDown();
    FlipCowTemplates::Unregister();
  }

  // Enters FlipCow with `computers` computer cows of level `ai` and runs the countdown, so the
  // match is running on return.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::FlipCow, mode, ai, computers));
  }
  FlipCowManager* manager() const { return FlipCowManager::Instance(); }
  FlipCowPlayerEntity* Cow(int seat) const { return manager()->GetPlayer(seat); }
  FlipCowView* View() const { return Form<FlipCowView>(static_cast<int>(UIFormId::FlipCowView)); }
  engine::Transform* Circle() const { return manager()->map()->_cirleTrans; }

  // Holds the cow where it is put: no gravity, no speed (the body stays in play).
  void Hold(int seat, engine::Vector2 at) {
    engine::Rigidbody2D* rig = Cow(seat)->Rig();
    rig->SetGravityScale(0);
    rig->SetVelocity({0, 0});
    Cow(seat)->transform()->SetPosition({at.x, at.y, 0});
  }
  // The confetti shown so far: where, and its particles' gravity.
  struct Confetti {
    engine::Vector3 position;
    float gravity;
  };
  std::vector<Confetti> ConfettiShown() const {
    std::vector<Confetti> shown;
    for (engine::EntityLogic* e :
         entities->GetEntities(EntityExtension::EffectAssetPath(FlipCowManager::confettiEffectName))) {
      auto* particles = e->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
      shown.push_back({e->transform()->position(), particles != nullptr ? particles->main.gravityModifier : 0.0f});
    }
    return shown;
  }
};

}  // namespace Vorn::Main

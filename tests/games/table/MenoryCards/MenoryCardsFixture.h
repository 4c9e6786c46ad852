#pragma once
// MenoryCards on the game fixture: the game's templates and tuning from the data folder, a real
// top-down camera (cards are tapped by pointer input at their screen points), and the game's
// pieces found by seat, picture and place.
#include <algorithm>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/table/MenoryCards/MenoryCardsItemEntity.h"
#include "games/table/MenoryCards/MenoryCardsManager.h"
#include "games/table/MenoryCards/MenoryCardsTemplates.h"
#include "games/table/MenoryCards/MenoryCardsTuning.h"
#include "match/events/GameEndEventArgs.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class MenoryCardsFixture : public GameFixture {
 protected:
  MenoryCardsFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->orthographic = true;
    lens->orthographicSize = 6.5f;
    camera->transform()->SetPosition({0, 10, 0});
    camera->transform()->SetLocalEulerAngles({90, 0, 0});
    MenoryCardsTemplates::Register(Tuning());
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs&) { ++ends; });
  }
  void TearDown() override {
    GameFixture::TearDown();
    MenoryCardsTemplates::Unregister();
  }
  virtual MenoryCardsTuning Tuning() const { return MenoryCardsTuning::Load(); }

  void Start(PlayerCountType mode, GameAIType ai = GameAIType::Hard, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::MemoryCards, mode, ai, computers));
  }
  MenoryCardsManager* manager() const { return MenoryCardsManager::Instance(); }
  int Turn() const { return manager()->CurrentPlayerIndex(); }
  const std::vector<MenoryCardsItemEntity*>& Cards() const { return manager()->AllItems(); }

  // A finger on the card where the screen shows it.
  void TapCard(const MenoryCardsItemEntity* card) {
    engine::Camera* lens = engine::Camera::main();
    engine::Vector3 p = lens->WorldToScreenPoint(card->Tf()->position());
    engine::Input::Get().FeedTap({p.x, p.y});
    eng.StepFrames(2);
  }
  // The other card of `card`'s pair, and a card of another picture.
  MenoryCardsItemEntity* Partner(const MenoryCardsItemEntity* card) const {
    for (MenoryCardsItemEntity* c : Cards())
      if (c != card && c->CardIndex() == card->CardIndex()) return c;
    return nullptr;
  }
  MenoryCardsItemEntity* Other(const MenoryCardsItemEntity* card) const {
    for (MenoryCardsItemEntity* c : Cards())
      if (c->CardIndex() != card->CardIndex() && c->Tappable()) return c;
    return nullptr;
  }
  // A person's turn: two cards tapped, then frames until the next turn has begun (or the end).
  void PlayPair(bool match) {
    MenoryCardsItemEntity* first = Cards().front();
    MenoryCardsItemEntity* second = match ? Partner(first) : Other(first);
    TapCard(first);
    TapCard(second);
    eng.StepSeconds(2.5);
  }
  // Frames until seat `seat`'s turn (false when it never came within the time).
  bool UntilTurnOf(int seat, double seconds = 30) {
    return StepUntil([&] { return !manager()->IsGaming() || Turn() == seat; }, seconds) && Turn() == seat;
  }

  int ends = 0;
};

}  // namespace Vorn::Main

#pragma once
// Realty on the game fixture: the game's templates and tuning from the data folder, a real
// top-down camera (the die is tapped by pointer input at its screen point), the dialog group, a
// recording ad service whose answers the test gives, and the game's pieces by seat.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenTap.h"
#include "engine/ui/Text.h"
#include "games/table/Realty/RealtyManager.h"
#include "games/table/Realty/RealtyMapPlotItem.h"
#include "games/table/Realty/RealtyPlayerEntity.h"
#include "games/table/Realty/RealtyShowPropsEventArgs.h"
#include "games/table/Realty/RealtyTemplates.h"
#include "games/table/Realty/RealtyTuning.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class RealtyFixture : public GameFixture {
 protected:
  static constexpr int kView = static_cast<int>(UIFormId::RealtyView);
  static constexpr int kDiceSelect = static_cast<int>(UIFormId::RealtyDiceSelectView);
  static constexpr int kTips = static_cast<int>(UIFormId::RealtyRewardTipsView);
  static constexpr int kPlotBuy = static_cast<int>(UIFormId::RealtyPlotBuyView);

  RealtyFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    ui->AddUIGroup("Second", 3);
    if (WithCamera()) {
      camera->SetTag("MainCamera");
      auto* lens = camera->AddComponent<engine::Camera>();
      lens->orthographic = true;
      lens->orthographicSize = 6.5f;
      camera->transform()->SetPosition({0, 10, 0});
    }
    RealtyTemplates::Register(Tuning());
    services().wiring.showConfigAd = [this](const std::string& place, int type, MatchServices::AdCallback cb) {
      ads.emplace_back(place, type);
      adAnswers.push_back(std::move(cb));
    };
    // The English texts of the dictionary.
    if (auto text = engine::AssetRegistry::Get().ReadText(
            "Assets/GameMain/VResources/Localization/English/Dictionaries/Default.json")) {
      for (const auto& language : nlohmann::json::parse(*text)) {
        if (language.value("Language", "") != "English") continue;
        for (const auto& [key, value] : language.items()) english[key] = value.get<std::string>();
      }
    }
    services().wiring.getText = [this](const std::string& key) {
      auto it = english.find(key);
      return it == english.end() ? key : it->second;
    };
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs&) { ++ends; });
    OnEvent<RealtyShowPropsEventArgs>([this](const RealtyShowPropsEventArgs& e) {
      if (e.isShow) turnStarts.push_back(e.playerIndex);
    });
  }
  void TearDown() override {
    GameFixture::TearDown();
    RealtyTemplates::Unregister();
  }
  // A camera draws every frame; the seeded sweeps play without one (their seats tap through the
  // manager), the tests of taps and pictures with one.
  virtual bool WithCamera() const { return true; }
  // The tuning a test plays with: the rules' own amounts on the built-in board; the seeded sweeps
  // play the packaged tuning.
  virtual RealtyTuning Tuning() const { return RealtyTuning{}; }

  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::Hard, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::Realty, mode, ai, computers));
  }
  RealtyManager* manager() const { return RealtyManager::Instance(); }
  RealtyPlayerEntity* Player(int seat) const { return manager()->GetPlayer(seat); }
  RealtyMapPlotItem* Square(size_t index) const { return manager()->mapPlotItems()[index]; }
  int Current() const { return manager()->CurrentPlayerIndex(); }

  // A finger on the die where the screen shows it.
  void TapDie() {
    engine::Input::Get().FeedTap(manager()->DiceScreenPoint());
    eng.StepFrames(2);
  }
  // A finger on a button of an open form, as a player presses it, a frame after the form opened;
  // false when something else would take the tap.
  bool Click(int formId, const std::string& path) {
    eng.Step();
    engine::UIFormLogic* form = services().GetUIForm(formId);
    if (form == nullptr) return false;
    engine::GameObject* target = form->gameObject()->FindChild(path);
    if (target == nullptr) return false;
    engine::ScreenTap::Probe probe = engine::ScreenTap::Tap(target);
    if (!probe.ok) {
      ADD_FAILURE() << "click " << formId << " " << path << ": " << probe.error;
      return false;
    }
    eng.StepFrames(2);
    return true;
  }
  // Frames until the seat's die waits for its tap (at most `seconds`), and one more, in which the
  // board form hears of the turn.
  bool WaitForRoll(int seat, double seconds = 30) {
    bool waiting = StepUntil([&] { return manager()->IsWaitingForRoll() && Current() == seat; }, seconds);
    eng.Step();
    return waiting && manager()->IsWaitingForRoll();
  }
  // Frames until a roll waits, whosever it is; its seat, 0 when none came.
  int WaitForAnyRoll(double seconds = 30) {
    if (!StepUntil([&] { return manager()->IsWaitingForRoll(); }, seconds)) return 0;
    eng.Step();
    return manager()->IsWaitingForRoll() ? Current() : 0;
  }
  // Takes every seat's starting die, so a computer never chooses its face.
  void TakeDice() {
    for (RealtyPlayerEntity* token : manager()->RegisteredPlayers())
      token->SubProp(RealtyPropType::Dice, token->GetPropCount(RealtyPropType::Dice));
  }
  // The waiting seat walks `steps` from the square before `target` (which must lie that far on in
  // its direction) and stops there: a human's die is tapped where it shows, a computer reveals
  // its roll itself. True once the token stands on the target with its walk over.
  bool WalkOnto(size_t target, int steps = 1) {
    RealtyPlayerEntity* token = manager()->CurrentPlayer();
    const auto& ring = manager()->mapPlotItems();
    size_t n = ring.size();
    size_t from = token->IsReverseDirection() ? (target + static_cast<size_t>(steps)) % n
                                              : (target + n - static_cast<size_t>(steps) % n) % n;
    token->MoveToPlotItem(ring[from]);
    manager()->SetDicePoints(steps);
    if (!token->IsComputer()) TapDie();
    return StepUntil([&] { return !token->IsWalking() && token->CurrentPlotItem() == ring[target]; }, 10);
  }

  // The text of a label of an open form.
  std::string TextOf(int formId, const std::string& path) const {
    engine::UIFormLogic* form = services().GetUIForm(formId);
    engine::Transform* t = form != nullptr ? form->transform()->Find(path) : nullptr;
    auto* label = t != nullptr ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // Turned 180 degrees in the screen's plane, to face the far side of the table.
  static bool TurnedOver(const engine::Transform* t) { return (t->rotation() * engine::Vector3(0, 1, 0)).y < -0.99f; }

  std::vector<std::pair<std::string, int>> ads;  // (place, kind) asked for
  std::vector<MatchServices::AdCallback> adAnswers;
  std::map<std::string, std::string> english;
  int ends = 0;
  std::vector<int> turnStarts;  // the seat of every turn begun, as the board form hears of it
};

}  // namespace Vorn::Main

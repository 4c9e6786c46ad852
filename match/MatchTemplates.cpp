#include "match/MatchTemplates.h"
#include "match/GameCommonUtils.h"

#include <functional>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/PanelStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AssetUtility.h"
#include "match/GameCountDownView.h"
#include "match/GameDiceItem.h"
#include "match/GameDiceView.h"
#include "match/GameTrunItem.h"
#include "match/GameTurnView.h"
#include "match/GameWinView.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

namespace {

using L = FormLayout;

void RegisterForm(const std::string& assetName, std::function<void(engine::GameObject*)> build) {
  engine::AssetRegistry::Get().RegisterBuilder(AssetUtility::GetUIFormAsset(assetName, "", ""),
                                               [assetName, build](engine::Transform* parent) {
                                                 // Full screen; only what the form draws is seen.
                                                 engine::GameObject* go = L::Fill(parent, assetName)->gameObject();
                                                 build(go);
                                                 return go;
                                               });
}

// The seats around the screen in the order of the layout tables: bottom right, top left, bottom
// left, top right. `inset` is the distance of the element's centre from both edges of its corner.
struct Seat {
  engine::Vector2 anchor;
  float turn;  // degrees: the top seats face the other way
};
constexpr Seat kSeats[4] = {{{1, 0}, 0}, {{0, 1}, 180}, {{0, 0}, 0}, {{1, 1}, 180}};

engine::Vector2 FromCorner(engine::Vector2 anchor, engine::Vector2 inset) {
  return {anchor.x > 0.5f ? -inset.x : inset.x, anchor.y > 0.5f ? -inset.y : inset.y};
}

}  // namespace

void MatchTemplates::Register() {
  // Buttons and panels without a picture take the seats' colours and the games' darker ones
  // (white labels stay readable on them).
  const auto& games = GameCommonUtils::gameUIColors;
  engine::PanelStyle::SetPalette(GameCommonUtils::playerNoAlphaColors, {games[0], games[2], games[3]});
  RegisterForm("GameCountDownView", [](engine::GameObject* go) {
    engine::Text* count = L::Label(go->transform(), "Count", "", {0.5f, 0.5f}, {0, 0}, {300, 300}, 160);
    count->SetFontStyle(engine::FontStyle::Bold);
    go->AddComponent<GameCountDownView>();
  });
  RegisterForm("GameWinView", [](engine::GameObject* go) {
    // A winner's badge; the form puts one at the seat of every winner, turned to face it.
    engine::Image* badge =
        L::Panel(go->transform(), GameWinView::BadgeTemplateName, {0.5f, 0.5f}, {0, 0}, {240, 100}, L::Palette::Gold);
    badge->SetRaycastTarget(false);
    L::Localize(L::Label(badge->transform(), "Text", "UI/Winner", {0.5f, 0.5f}, {0, 0}, {220, 80}, 44));
    go->AddComponent<GameWinView>();
  });
  RegisterForm("GameDiceView", [](engine::GameObject* go) {
    // One badge per seat; a badge's parts are placed from its lower left corner (its pivot), and
    // it keeps clear of the edges when it pops to one and a half times its size.
    for (int i = 1; i <= 4; ++i) {
      const Seat& seat = kSeats[i - 1];
      const engine::Vector2 offset = FromCorner(seat.anchor, {40, 40});
      engine::RectTransform* badge =
          L::Place(go->transform(), "Dice" + std::to_string(i), seat.anchor,
                   {seat.anchor.x > 0.5f ? offset.x - 227 : offset.x, seat.anchor.y > 0.5f ? offset.y - 227 : offset.y},
                   {151, 151});
      badge->SetPivot({0, 0});
      L::Picture(badge, GameDiceItem::AngleName, "Dice/angle", {0, 0}, {24, 24}, {48, 48});
      L::Picture(badge, GameDiceItem::CirleName, "Dice/circle", {0, 0}, {75.5f, 75.5f}, {130, 130});
      engine::Image* icon =
          L::Picture(badge, GameDiceItem::PlayIconName, "Dice/player", {0, 0}, {75.5f, 75.5f}, {80, 80});
      L::Localize(L::Label(icon->transform(), "Seat", "", {0.5f, 0.5f}, {0, 0}, {80, 60}, 36), "UI/Seat",
                  {std::to_string(i)});
      badge->gameObject()->AddComponent<GameDiceItem>();
    }
    go->AddComponent<GameDiceView>();
  });
  RegisterForm("GameTurnView", [](engine::GameObject* go) {
    // The banner of the player whose turn begins, at that player's seat and facing it.
    for (int i = 1; i <= 4; ++i) {
      const Seat& seat = kSeats[i - 1];
      engine::Image* banner = L::Panel(go->transform(), "Turn" + std::to_string(i), seat.anchor,
                                       FromCorner(seat.anchor, {200, 200}), {360, 110});
      banner->SetRaycastTarget(false);
      banner->transform()->SetLocalEulerAngles({0, 0, seat.turn});
      L::Localize(L::Label(banner->transform(), "Text", "", {0.5f, 0.5f}, {0, 0}, {340, 90}, 44), "UI/Turn",
                  {std::to_string(i)});
      banner->gameObject()->AddComponent<GameTrunItem>();
    }
    go->AddComponent<GameTurnView>();
  });
}

}  // namespace Vorn::Main

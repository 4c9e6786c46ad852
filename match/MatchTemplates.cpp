#include "match/GameCommonUtils.h"
#include "match/MatchTemplates.h"

#include <functional>
#include <string>

#include "engine/render/PanelStyle.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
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

namespace Vorn::Main {

namespace {

engine::RectTransform* UiObject(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent);
  rt->SetSizeDelta(size);
  return rt;
}

// A full-screen form root stretched over its group.
engine::GameObject* FormRoot(const std::string& name, engine::Transform* parent) {
  engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  return rt->gameObject();
}

void RegisterForm(const std::string& assetName, std::function<void(engine::GameObject*)> build) {
  engine::AssetRegistry::Get().RegisterBuilder(AssetUtility::GetUIFormAsset(assetName, "", ""),
                                               [assetName, build](engine::Transform* parent) {
                                                 engine::GameObject* go = FormRoot(assetName, parent);
                                                 build(go);
                                                 return go;
                                               });
}

}  // namespace

void MatchTemplates::Register() {
  // Buttons and panels without a picture take the seats' colours and the games' darker ones
  // (white labels stay readable on them).
  const auto& games = GameCommonUtils::gameUIColors;
  engine::PanelStyle::SetPalette(GameCommonUtils::playerNoAlphaColors, {games[0], games[2], games[3]});
  RegisterForm("GameCountDownView", [](engine::GameObject* go) {
    auto* text = UiObject("Count", go->transform(), {300, 300})->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(160);
    text->SetColor(engine::Color::White());
    go->AddComponent<GameCountDownView>();
  });
  RegisterForm("GameWinView", [](engine::GameObject* go) {
    auto* badge = UiObject(GameWinView::BadgeTemplateName, go->transform(), {220, 90});
    badge->gameObject()->AddComponent<engine::Image>()->SetColor({1.0f, 0.8f, 0.0f, 1.0f});
    go->AddComponent<GameWinView>();
  });
  RegisterForm("GameDiceView", [](engine::GameObject* go) {
    for (int i = 1; i <= 4; ++i) {
      engine::GameObject* badge = UiObject("Dice" + std::to_string(i), go->transform(), {160, 160})->gameObject();
      for (const char* part : {GameDiceItem::AngleName, GameDiceItem::CirleName, GameDiceItem::PlayIconName})
        UiObject(part, badge->transform(), {120, 120})->gameObject()->AddComponent<engine::Image>();
      badge->AddComponent<GameDiceItem>();
    }
    go->AddComponent<GameDiceView>();
  });
  RegisterForm("GameTurnView", [](engine::GameObject* go) {
    for (int i = 1; i <= 4; ++i) {
      engine::GameObject* banner = UiObject("Turn" + std::to_string(i), go->transform(), {400, 120})->gameObject();
      banner->AddComponent<engine::Image>();
      banner->AddComponent<GameTrunItem>();
    }
    go->AddComponent<GameTurnView>();
  });
}

}  // namespace Vorn::Main

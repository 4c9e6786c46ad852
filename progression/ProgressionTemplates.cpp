#include "progression/ProgressionTemplates.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/AssetUtility.h"
#include "framework/UIUtils.h"
#include "progression/AchievementContainer.h"
#include "progression/AchievementView.h"
#include "progression/DailyContainer.h"
#include "progression/GameReviewView.h"
#include "progression/GameUpdateView.h"
#include "progression/HomeView.h"
#include "progression/MessageView.h"
#include "progression/SettingView.h"
#include "progression/StatisticContainer.h"
#include "progression/shop/ShopTemplates.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

namespace {
using L = FormLayout;
using engine::TextAnchor;

engine::RectTransform* Root(engine::Transform* parent, const std::string& name, const engine::Color& background) {
  engine::RectTransform* root = L::FormRoot(parent, name, background);
  root->gameObject()->AddComponent<engine::Canvas>();
  return root;
}

// A dialog: the dimmed screen and a panel at its centre. The form finds its controls as direct
// children, so they are placed on the root, from its centre, over the panel.
engine::RectTransform* Dialog(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  engine::RectTransform* root = Root(parent, name, L::Palette::Backdrop);
  L::Panel(root, "Panel", L::Centre, {0, 0}, size);
  return root;
}

engine::GameObject* BuildMessage(engine::Transform* parent) {
  // A toast near the middle of the screen that rises and goes; it takes no taps.
  engine::RectTransform* root = L::Fill(parent, "MessageView");
  root->gameObject()->AddComponent<engine::Canvas>();
  engine::RectTransform* message = L::Place(root, "Message", L::Centre, {0, 0}, {640, 110});
  L::Paint(L::Fill(message, "Panel"), L::Rgb(16, 20, 36, 0.9f), false);
  L::Label(message, "Text", "", L::Centre, {0, 0}, {600, 96}, L::BodySize);
  root->gameObject()->AddComponent<MessageView>();
  return root->gameObject();
}

engine::GameObject* BuildReview(engine::Transform* parent) {
  engine::RectTransform* root = Dialog(parent, "GameReviewView", {620, 440});
  L::Localize(L::Label(root, "Title", "UI/ReviewTitle", L::Centre, {0, 130}, {480, 70}, L::TitleSize - 8));
  L::Localize(L::Label(root, "Text", "UI/ReviewText", L::Centre, {0, 45}, {540, 60}, L::BodySize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Localize(L::Button(root, "CancelButton", "UI/Later", L::Centre, {-140, -140}, {240, 90}));
  L::Localize(L::Button(root, "OkButton", "UI/Rate", L::Centre, {140, -140}, {240, 90}, L::Palette::Primary));
  L::Button(root, "CloseButton", "X", L::Centre, {265, 175}, {70, 70}, L::Palette::Danger);
  root->gameObject()->AddComponent<GameReviewView>();
  return root->gameObject();
}

engine::GameObject* BuildUpdate(engine::Transform* parent) {
  engine::RectTransform* root = Dialog(parent, "GameUpdateView", {620, 420});
  L::Localize(L::Label(root, "Title", "UI/UpdateTitle", L::Centre, {0, 120}, {540, 70}, L::TitleSize - 8));
  L::Localize(L::Label(root, "Text", "UI/UpdateText", L::Centre, {0, 30}, {540, 80}, L::BodySize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Localize(L::Button(root, "CancelButton", "UI/Later", L::Centre, {-140, -130}, {240, 90}));
  L::Localize(L::Button(root, "UpdateButton", "UI/Update", L::Centre, {140, -130}, {240, 90}, L::Palette::Primary));
  root->gameObject()->AddComponent<GameUpdateView>();
  return root->gameObject();
}

engine::Dropdown* Choice(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size) {
  engine::RectTransform* rect = L::Place(parent, name, anchor, pos, size);
  L::Paint(rect, L::Palette::PanelDark, true);
  engine::Text* caption = L::Caption(rect, "Label", "", L::BodySize);
  auto* dropdown = rect->gameObject()->AddComponent<engine::Dropdown>();
  dropdown->SetCaptionText(caption);
  dropdown->itemHeight = 56;
  return dropdown;
}

engine::GameObject* BuildSetting(engine::Transform* parent) {
  engine::RectTransform* root = Dialog(parent, "SettingView", {640, 600});
  L::Localize(L::Label(root, "Caption", "UI/Settings", L::Centre, {0, 230}, {400, 70}, L::TitleSize));
  L::Localize(
      L::Label(root, "VolumeLabel", "UI/Volume", L::Centre, {0, 140}, {560, 44}, L::BodySize, TextAnchor::MiddleLeft));
  L::Slider(root, "Slider", L::Centre, {0, 80}, {520, 32});
  L::Localize(L::Label(root, "LanguageLabel", "UI/Language", L::Centre, {0, 0}, {560, 44}, L::BodySize,
                       TextAnchor::MiddleLeft));
  Choice(root, "LanguageDropDown", L::Centre, {0, -65}, {520, 70});
  L::Localize(L::Button(root, "OKButton", "UI/OK", L::Centre, {0, -210}, {300, 90}, L::Palette::Primary));
  L::Button(root, "CloseButton", "X", L::Centre, {275, 255}, {70, 70}, L::Palette::Danger);
  root->gameObject()->AddComponent<SettingView>();
  return root->gameObject();
}

engine::GameObject* BuildHome(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "HomeView", L::Palette::Screen);
  L::Localize(L::Label(root, "Title", "UI/GameTitle", L::Top, {0, -150}, {640, 110}, 72));
  L::Localize(L::Label(root, "Subtitle", "UI/Subtitle", L::Top, {0, -240}, {640, 50}, L::BodySize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Place(root, "Runners", L::Top, {0, -340}, {640, 110});
  const char* labels[] = {"UI/QuickPlay", "UI/Title/1P", "UI/Title/2P", "UI/Title/3P", "UI/Title/4P", "UI/Title/2v2"};
  const engine::Vector2 places[] = {{0, 190}, {-145, 40}, {145, 40}, {-145, -100}, {145, -100}, {0, -240}};
  const engine::Vector2 sizes[] = {{560, 120}, {270, 120}, {270, 120}, {270, 120}, {270, 120}, {560, 110}};
  for (int i = 0; i <= 5; ++i)
    L::Localize(L::Button(root, "PlayButton" + std::to_string(i), labels[i], L::Centre, places[i], sizes[i],
                          i == 0 ? L::Palette::Primary : L::Palette::Secondary, i == 0 ? 40 : 34));
  L::Localize(L::Button(root, "SettingButton", "UI/Settings", L::Bottom, {-230, 110}, {210, 90}, L::Palette::Panel,
                        L::SmallSize + 2));
  L::Localize(
      L::Button(root, "ShopButton", "Shop/Title", L::Bottom, {0, 110}, {210, 90}, L::Palette::Panel, L::SmallSize + 2));
  engine::Button* achievements = L::Localize(L::Button(root, "AchievementButton", "UI/Achievements", L::Bottom,
                                                       {230, 110}, {210, 90}, L::Palette::Panel, L::SmallSize + 2));
  L::Picture(achievements->transform(), "RedDot", "Widgets/RedDot", {1, 1}, {-14, -14}, {24, 24});
  ShopTemplates::AddGoldBar(root);
  root->gameObject()->AddComponent<HomeView>();
  return root->gameObject();
}

void BuildStatistic(engine::RectTransform* statistic) {
  // The tap areas of the five counts are the rows behind them, so their labels stay on top.
  engine::RectTransform* cells = L::Fill(statistic, "Cells");
  const char* captions[] = {"UI/PlayTime", "UI/GamesPlayed", "UI/DailyTasksDone", "UI/GoldAchievements",
                            "UI/AllAchievements"};
  const char* values[] = {"GameTime", "GameCount", "DailyTaskCount", "AchievementCount1", "AchievementCount2"};
  for (int i = 0; i < 5; ++i) {
    const float y = 200.0f - 96 * i;
    L::Button(cells, "Cell" + std::to_string(i), "", L::Centre, {0, y}, {640, 84}, L::Palette::PanelDark);
    L::Localize(L::Label(statistic, "Caption" + std::to_string(i), captions[i], L::Centre, {-110, y}, {380, 60},
                         L::BodySize, TextAnchor::MiddleLeft, L::Palette::TextDim));
    L::Label(statistic, values[i], "", L::Centre, {200, y}, {220, 60}, L::ButtonSize, TextAnchor::MiddleRight);
  }
  L::Picture(statistic, "GradeIcon", "", L::Top, {-240, -90}, {130, 130});
  L::Label(statistic, "GradeName", "", L::Top, {60, -60}, {420, 60}, L::TitleSize - 4, TextAnchor::MiddleLeft);
  L::Label(statistic, "Grade", "", L::Top, {60, -125}, {420, 50}, L::BodySize, TextAnchor::MiddleLeft,
           L::Palette::TextDim);
  L::Localize(L::Label(statistic, "FavoriteCaption", "UI/FavoriteGame", L::Bottom, {0, 190}, {600, 44}, L::BodySize,
                       TextAnchor::MiddleCenter, L::Palette::TextDim));
  L::Picture(statistic, "GameIcon", "", L::Bottom, {-150, 110}, {100, 100});
  L::Label(statistic, "FavoriteGame", "", L::Bottom, {90, 110}, {360, 60}, L::ButtonSize, TextAnchor::MiddleLeft);
  engine::RectTransform* tip =
      L::Panel(statistic, "Tip", L::Centre, {0, 0}, {560, 90}, L::Rgb(16, 20, 36, 0.94f))->rectTransform();
  L::Label(tip, "Text", "", L::Centre, {0, 0}, {530, 80}, L::SmallSize);
  tip->gameObject()->SetActive(false);
  auto* panel = statistic->gameObject()->AddComponent<StatisticContainer>();
  for (int i = 0; i < 5; ++i) {
    auto* button = cells->Find("Cell" + std::to_string(i))->gameObject()->GetComponent<engine::Button>();
    button->onClick().AddListener([panel, i] { panel->OnStaticItemClick(i); });
  }
}

engine::GameObject* BuildAchievement(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "AchievementView", L::Palette::Screen);
  L::Localize(L::Button(root, "CloseButton", "UI/Back", {0, 1}, {85, -60}, {140, 80}, L::Palette::Danger));
  engine::RectTransform* tabs = L::Place(root, "Tabs", L::Top, {0, -165}, {690, 90});
  const char* labels[] = {"UI/Daily", "UI/Achievements", "UI/Statistics"};
  for (int i = 0; i < 3; ++i) {
    engine::Toggle* tab = L::Localize(L::Toggle(tabs, "Tab" + std::to_string(i), labels[i], L::Centre,
                                                {-230.0f + 230 * i, 0}, {220, 84}, L::BodySize));
    if (i < 2) L::Picture(tab->transform(), "RedDot", "Widgets/RedDot", {1, 1}, {-14, -14}, {24, 24});
  }
  L::Label(root, "DailyTime", "", L::Top, {0, -245}, {640, 44}, L::SmallSize, TextAnchor::MiddleCenter,
           L::Palette::TextDim);

  // The three pages share the area below the tabs: 700 x 980 from 270 units under the top.
  auto page = [&](const char* name) {
    engine::RectTransform* rect = L::Place(root, name, L::Top, {0, -760}, {700, 980});
    return rect;
  };
  engine::RectTransform* daily = page("DailyContainer");
  engine::RectTransform* dailyItems = L::Place(daily, "Items", L::Top, {0, -10}, {680, 480});
  dailyItems->SetPivot({0.5f, 1});
  dailyItems->SetAnchoredPosition({0, -10});
  L::Localize(L::Button(daily, "ClaimAllButton", "UI/ClaimAll", L::Bottom, {0, 70}, {320, 90}, L::Palette::Gold));
  daily->gameObject()->AddComponent<DailyContainer>();

  engine::RectTransform* achievements = page("AchievementContainer");
  engine::RectTransform* iconsView = L::Fill(achievements, "GameIconsView", 0, 140, 550, 0);
  L::ScrollList(achievements, "GameIcons", iconsView, {0, 1}, {75, 0}, 150, 10);
  engine::RectTransform* items = L::Place(achievements, "Items", {1, 1}, {-270, -10}, {540, 620});
  items->SetPivot({0.5f, 1});
  items->SetAnchoredPosition({-270, -10});
  L::Localize(
      L::Button(achievements, "ClaimAllButton", "UI/ClaimAll", L::Bottom, {75, 70}, {320, 90}, L::Palette::Gold));
  achievements->gameObject()->AddComponent<AchievementContainer>();

  BuildStatistic(page("StatisticContainer"));
  root->gameObject()->AddComponent<AchievementView>();
  return root->gameObject();
}

struct Entry {
  const char* asset;
  engine::AssetRegistry::Builder builder;
};

const Entry* Entries(int& count) {
  static const Entry entries[] = {
      {"MessageView", BuildMessage}, {"GameReviewView", BuildReview}, {"GameUpdateView", BuildUpdate},
      {"SettingView", BuildSetting}, {"HomeView", BuildHome},         {"AchievementView", BuildAchievement},
  };
  count = static_cast<int>(std::size(entries));
  return entries;
}
}  // namespace

void ProgressionTemplates::Register() {
  int count = 0;
  const Entry* entries = Entries(count);
  for (int i = 0; i < count; ++i)
    engine::AssetRegistry::Get().RegisterBuilder(AssetUtility::GetUIFormAsset(entries[i].asset), entries[i].builder);
  // The pictures of the widgets named by their object (red dots, claimed stamps, mode icons).
  if (engine::Engine::Current() != nullptr) UIUtils::LoadAtlas("Widgets", "Modules");
}

void ProgressionTemplates::Unregister() {
  int count = 0;
  const Entry* entries = Entries(count);
  for (int i = 0; i < count; ++i)
    engine::AssetRegistry::Get().UnregisterBuilder(AssetUtility::GetUIFormAsset(entries[i].asset));
}

}  // namespace Vorn::Main

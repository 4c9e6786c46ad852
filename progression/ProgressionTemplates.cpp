#include "progression/ProgressionTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
#include "progression/ProgressionWidgets.h"
#include "progression/SettingView.h"
#include "progression/StatisticContainer.h"
#include "progression/shop/ShopTemplates.h"

namespace Vorn::Main {

namespace {
using W = ProgressionWidgets;

engine::RectTransform* Root(engine::Transform* parent, const std::string& name, int order) {
  engine::RectTransform* root = W::FormRoot(parent, name);
  root->gameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(order);
  return root;
}

engine::GameObject* BuildMessage(engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("MessageView", parent);
  root->gameObject()->AddComponent<engine::Canvas>();
  engine::RectTransform* panel = W::Rect(root, "Message", {0, 0}, {700, 90});
  W::Picture(panel, "Panel", {0, 0}, {700, 90});
  W::Label(panel, "Text", "", {0, 0}, {680, 80});
  root->gameObject()->AddComponent<MessageView>();
  return root->gameObject();
}

engine::GameObject* BuildReview(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "GameReviewView", 0);
  W::Label(root, "Title", "Review/Title", {0, 120}, {600, 60});
  W::Button(root, "OkButton", "Rate", {-150, -100});
  W::Button(root, "CancelButton", "Later", {150, -100});
  W::Button(root, "CloseButton", "X", {300, 200}, {60, 60});
  root->gameObject()->AddComponent<GameReviewView>();
  return root->gameObject();
}

engine::GameObject* BuildUpdate(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "GameUpdateView", 0);
  W::Label(root, "Title", "Update/Title", {0, 120}, {600, 60});
  W::Button(root, "UpdateButton", "Update", {-150, -100});
  W::Button(root, "CancelButton", "Cancel", {150, -100});
  root->gameObject()->AddComponent<GameUpdateView>();
  return root->gameObject();
}

engine::GameObject* BuildSetting(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "SettingView", 0);
  W::Label(root, "VolumeLabel", "Volume", {-300, 100}, {200, 40});
  W::ValueSlider(root, "Slider", {100, 100});
  W::Label(root, "LanguageLabel", "Language", {-300, 0}, {200, 40});
  W::Choice(root, "LanguageDropDown", {100, 0});
  W::Button(root, "OKButton", "OK", {0, -150});
  W::Button(root, "CloseButton", "X", {350, 250}, {60, 60});
  root->gameObject()->AddComponent<SettingView>();
  return root->gameObject();
}

engine::GameObject* BuildHome(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "HomeView", 0);
  const char* labels[] = {"Quick play", "1P", "2P", "3P", "4P", "2v2"};
  for (int i = 0; i <= 5; ++i) W::Button(root, "PlayButton" + std::to_string(i), labels[i], {-500.0f + 200 * i, 0});
  W::Button(root, "SettingButton", "Settings", {-300, -200});
  W::Button(root, "ShopButton", "Shop", {0, -200});
  engine::Button* achievements = W::Button(root, "AchievementButton", "Achievements", {300, -200});
  W::Picture(achievements->transform(), "RedDot", {70, 25}, {20, 20});
  W::Rect(root, "Runners", {0, 200}, {800, 100});
  ShopTemplates::AddGoldBar(root);
  root->gameObject()->AddComponent<HomeView>();
  return root->gameObject();
}

engine::GameObject* BuildAchievement(engine::Transform* parent) {
  engine::RectTransform* root = Root(parent, "AchievementView", 0);
  engine::RectTransform* tabs = W::Rect(root, "Tabs", {0, 300}, {900, 70});
  const char* labels[] = {"Daily", "Achievements", "Statistics"};
  for (int i = 0; i < 3; ++i) {
    engine::Toggle* tab = W::Switch(tabs, "Tab" + std::to_string(i), labels[i], {-300.0f + 300 * i, 0});
    if (i < 2) W::Picture(tab->transform(), "RedDot", {90, 25}, {20, 20});
  }
  W::Label(root, "DailyTime", "", {0, 240}, {500, 40});
  W::Button(root, "CloseButton", "X", {480, 300}, {60, 60});

  engine::RectTransform* daily = W::Rect(root, "DailyContainer", {0, -50}, {1000, 500});
  W::Rect(daily, "Items", {0, 150}, {900, 450});
  W::Button(daily, "ClaimAllButton", "Claim all", {0, -230});
  daily->gameObject()->AddComponent<DailyContainer>();

  engine::RectTransform* achievements = W::Rect(root, "AchievementContainer", {0, -50}, {1000, 500});
  W::Rect(achievements, "GameIcons", {-450, 200}, {140, 500});
  W::Rect(achievements, "Items", {60, 150}, {900, 450});
  W::Button(achievements, "ClaimAllButton", "Claim all", {0, -230});
  achievements->gameObject()->AddComponent<AchievementContainer>();

  engine::RectTransform* statistic = W::Rect(root, "StatisticContainer", {0, -50}, {1000, 500});
  W::Picture(statistic, "GradeIcon", {-300, 150});
  W::Label(statistic, "Grade", "", {-300, 80}, {120, 40});
  W::Label(statistic, "GradeName", "", {-300, 40}, {200, 40});
  W::Label(statistic, "GameTime", "", {100, 150});
  W::Label(statistic, "GameCount", "", {100, 100});
  W::Label(statistic, "DailyTaskCount", "", {100, 50});
  W::Label(statistic, "AchievementCount1", "", {100, 0});
  W::Label(statistic, "AchievementCount2", "", {100, -50});
  W::Picture(statistic, "GameIcon", {-300, -100});
  W::Label(statistic, "FavoriteGame", "", {-300, -160}, {200, 40});
  engine::RectTransform* cells = W::Rect(statistic, "Cells", {0, 0}, {1000, 500});
  for (int i = 0; i < 5; ++i) {
    engine::Button* cell = W::Button(cells, "Cell" + std::to_string(i), "", {100, 150.0f - 50 * i}, {300, 40});
    // A blank cell only takes the tap: the value under it stays visible.
    cell->targetGraphic()->SetColor({1, 1, 1, 0});
  }
  engine::RectTransform* tip = W::Rect(statistic, "Tip", {0, 0}, {400, 60});
  W::Label(tip, "Text", "", {0, 0}, {400, 60});
  tip->gameObject()->SetActive(false);
  auto* panel = statistic->gameObject()->AddComponent<StatisticContainer>();
  for (int i = 0; i < 5; ++i) {
    auto* button = statistic->Find("Cells/Cell" + std::to_string(i))->gameObject()->GetComponent<engine::Button>();
    button->onClick().AddListener([panel, i] { panel->OnStaticItemClick(i); });
  }
  root->gameObject()->AddComponent<AchievementView>();
  return root->gameObject();
}

struct Entry {
  const char* asset;
  engine::AssetRegistry::Builder builder;
};

const Entry* Entries(int& count) {
  static const Entry entries[] = {
      {"MessageView", BuildMessage},   {"GameReviewView", BuildReview}, {"GameUpdateView", BuildUpdate},
      {"SettingView", BuildSetting},   {"HomeView", BuildHome},         {"AchievementView", BuildAchievement},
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
  for (int i = 0; i < count; ++i) engine::AssetRegistry::Get().UnregisterBuilder(AssetUtility::GetUIFormAsset(entries[i].asset));
}

}  // namespace Vorn::Main

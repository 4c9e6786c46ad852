/*
 * Sets progression up on a root object and takes it down again. Install adds the components,
 * publishes them in ProgressionEntry and hooks them into the match context and the templates.
 * InitData has to follow it, because a component not yet published is skipped there without
 * notice. Uninstall withdraws the templates and empties the registry.
 */
#include "progression/ProgressionInstaller.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/UIUtils.h"
#include "match/GamingComponent.h"
#include "progression/AchievementComponent.h"
#include "progression/AdComponent.h"
#include "progression/CurrencyComponent.h"
#include "progression/DailyTaskComponent.h"
#include "progression/GamePackageComponent.h"
#include "progression/MatchProgression.h"
#include "progression/MessageView.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionTemplates.h"
#include "progression/RewardComponent.h"
#include "progression/ShopComponent.h"
#include "progression/StatisticComponent.h"
#include "progression/shop/ShopTemplates.h"

namespace Vorn::Main {

namespace {
// Built on first use and kept until the program ends, so the pointer given to the match context
// does not dangle once the registry is cleared.
MatchProgression& View() {
  static MatchProgression view;
  return view;
}
}  // namespace

void ProgressionInstaller::Install(engine::GameObject* root, TovraAnalytics* analytics,
                                   std::vector<CurrencyInfo> startBalances) {
  // A null root leaves the registry and the templates untouched.
  if (!root) return;
  ProgressionEntry::Currency = root->AddComponent<CurrencyComponent>();
  // InitData makes no call for currency; its start balances are handed over here, straight after
  // the component is added.
  ProgressionEntry::Currency->_defaultCurrencyConfig = std::move(startBalances);
  ProgressionEntry::Reward = root->AddComponent<RewardComponent>();
  ProgressionEntry::Ad = root->AddComponent<AdComponent>();
  ProgressionEntry::Shop = root->AddComponent<ShopComponent>();
  ProgressionEntry::GamePackage = root->AddComponent<GamePackageComponent>();
  ProgressionEntry::Achievement = root->AddComponent<AchievementComponent>();
  ProgressionEntry::DailyTask = root->AddComponent<DailyTaskComponent>();
  ProgressionEntry::Statistic = root->AddComponent<StatisticComponent>();
  ProgressionEntry::Analytics = analytics;

  // The match context of the gaming component on the same root: progression's view of the match
  // and the toast.
  if (auto* gaming = root->GetComponent<GamingComponent>()) {
    // The gaming component must already be on the root at this point, or the match context gets
    // neither entry.
    MatchServices::Wiring& w = gaming->services().wiring;
    w.progression = &View();
    // The false means the text is shown as it comes, not looked up as a dictionary key.
    w.showMessage = [](const std::string& text) { MessageView::ShowMessage(text, false); };
  }
  ProgressionTemplates::Register();
  ShopTemplates::Register();
  // Greyed pictures (locked packages, a spent free-gold cell) take the shop's grey material.
  if (!UIUtils::MaterialLoader)
    UIUtils::MaterialLoader = [](const std::string&) { return ShopTemplates::GrayMaterial(); };
}

void ProgressionInstaller::InitData() {
  if (ProgressionEntry::Shop) ProgressionEntry::Shop->Init();
  if (ProgressionEntry::GamePackage) ProgressionEntry::GamePackage->Init();
  if (ProgressionEntry::Achievement) ProgressionEntry::Achievement->Init();
  if (ProgressionEntry::DailyTask) ProgressionEntry::DailyTask->Init();
  if (ProgressionEntry::Statistic) ProgressionEntry::Statistic->Init();
}

// The components stay on their root object, and the match context keeps its pointer to View(),
// which from then on gives its answers for absent components.
void ProgressionInstaller::Uninstall() {
  ProgressionTemplates::Unregister();
  ShopTemplates::Unregister();
  ProgressionEntry::Clear();
}

}  // namespace Vorn::Main

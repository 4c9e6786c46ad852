/*
 * Gives each progression test a fresh engine and puts back the static state that the components
 * share. SetUp publishes the framework components through GameEntryBase, a test then installs
 * rows, adds the components it needs and calls their Init, and TearDown clears the registries, row
 * sources and clock so that nothing leaks into the next test. Actions are followed by Pump when
 * their events matter, and outcomes are read back through the settings and the captured trace.
 */
#pragma once
// A headless engine with the framework's event, setting and localisation components, every
// progression component, a manual clock, a seeded random generator, rows given as table text, and
// captured toasts.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/MemorySettingBackend.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/time/Clock.h"
#include "framework/GameEntryBase.h"
#include "progression/AchievementComponent.h"
#include "progression/AdComponent.h"
#include "progression/CurrencyComponent.h"
#include "progression/DailyTaskComponent.h"
#include "progression/GamePackageComponent.h"
#include "progression/ProgressionEntry.h"
#include "progression/RewardComponent.h"
#include "progression/ShopComponent.h"
#include "progression/StatisticComponent.h"
#include "shell/DataTableRows.h"
#include "shell/UIExtension.h"
#include "shell/UiGroupHelper.h"
#include "shell/datatable/VornAchievementInfo.h"
#include "shell/datatable/VornDailyTaskInfo.h"
#include "shell/datatable/VornGamePackageInfo.h"
#include "shell/datatable/VornGradeInfo.h"
#include "shell/datatable/VornShop.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "tests/shell/RowFixture.h"

namespace Vorn::Main::Testing {

// 2026-03-10 10:00 local (UTC+2).
inline constexpr int64_t kMorningUtcMs = 1773100800000 + 8 * 3600000;
// Two hours ahead of UTC, so 08:00 UTC is 10:00 local and the next local midnight is 14 hours
// away.
inline constexpr int kOffsetMinutes = 120;

class ProgressionFixture : public ::testing::Test {
 protected:
  // The registries are static and are emptied before anything new is registered. The clock and the
  // seed are set before the engine exists, so whatever reads them during construction gets
  // repeatable values.
  void SetUp() override {
    GameEntryBase::ClearRegistry();
    ProgressionEntry::Clear();
    clock = std::make_shared<engine::ManualClock>(kMorningUtcMs, kOffsetMinutes);
    engine::Clock::Set(clock);
    engine::Random::InitState(7);
    eng = std::make_unique<engine::Engine>();
    framework = engine::GameObject::Create("Framework");
    events = framework->AddComponent<engine::EventComponent>();
    GameEntryBase::Event = events;
    setting = framework->AddComponent<engine::SettingComponent>();
    GameEntryBase::Setting = setting;
    localization = framework->AddComponent<engine::LocalizationComponent>();
    GameEntryBase::Localization = localization;
    // The sink captures this, so TearDown must remove it before the fixture is destroyed.
    engine::Trace::SetSink([this](const std::string& line) { traceLines.push_back(line); });
    engine::Trace::Enable(true);
  }

  void TearDown() override {
    // The engine goes first, while the clock, row sources and registries are still in place for
    // code that runs during its destruction. Row pointers held by components are thus gone before
    // the sources release the rows.
    eng.reset();
    engine::Trace::Enable(false);
    engine::Trace::SetSink(nullptr);
    DataTableRows<VornAchievementInfo>::SetSource(nullptr);
    DataTableRows<VornDailyTaskInfo>::SetSource(nullptr);
    DataTableRows<VornGamePackageInfo>::SetSource(nullptr);
    DataTableRows<VornGradeInfo>::SetSource(nullptr);
    DataTableRows<VornShop>::SetSource(nullptr);
    DataTableRows<VornUIFormInfo>::SetSource(nullptr);
    UIExtension::Init();
    // A static hook: left set, it would supply store prices to the shops of later tests.
    ShopComponent::GetPayData = nullptr;
    ProgressionEntry::Clear();
    GameEntryBase::ClearRegistry();
    engine::Clock::Set(nullptr);
  }

  // Rows of a class from table text; the fixture keeps them alive.
  template <class Row> void SetRows(const std::string& text) {
    // The source lambda shares ownership of the vector, so the rows live until the source for this
    // row class is replaced or cleared. Row pointers obtained earlier dangle after a second
    // SetRows for the same class.
    auto rows = std::make_shared<std::vector<std::unique_ptr<Row>>>(ReadRows<Row>(text));
    DataTableRows<Row>::SetSource([rows] { return Pointers(*rows); });
  }

  // The wallet, rewards and ads on their own object (components run Start on the first frame).
  void AddWallet() {
    progression = engine::GameObject::Create("Progression");
    ProgressionEntry::Currency = currency = progression->AddComponent<CurrencyComponent>();
    ProgressionEntry::Reward = reward = progression->AddComponent<RewardComponent>();
    ProgressionEntry::Ad = ad = progression->AddComponent<AdComponent>();
    ProgressionEntry::Shop = shop = progression->AddComponent<ShopComponent>();
  }

  // The UI component with the game's three form groups, forms opened by id from the real
  // UIFormInfo rows.
  engine::UIComponent* AddForms() {
    UIExtension::Init();
    auto* ui = framework->AddComponent<engine::UIComponent>();
    GameEntryBase::UI = ui;
    // Set before the groups are added, so that the factory is available when their roots are
    // needed.
    ui->SetGroupRootFactory(UiGroupHelper::CreateGroupRoot);
    ui->AddUIGroup("First", 1);
    ui->AddUIGroup("Second", 2);
    ui->AddUIGroup("Third", 3);
    std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/DataTables/Txt/UIFormInfo.txt");
    std::stringstream rows;
    rows << in.rdbuf();
    SetRows<VornUIFormInfo>(rows.str());
    return ui;
  }

  // Advances frames; queued events are delivered in them.
  void Pump(int frames = 1) { eng->StepFrames(frames); }

  // Gold and SetGold go straight to the stored value and skip CurrencyComponent, so SetGold
  // triggers none of its logic. A missing key reads as 0.
  int Gold() const { return setting->GetInt("currency_1", 0); }
  void SetGold(int gold) { setting->SetInt("currency_1", gold); }

  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (const auto& line : traceLines) {
      // The last argument turns parse exceptions off: a trace line that is not JSON gives a
      // discarded value, fails is_object and is skipped. The list covers every toast since SetUp,
      // not just those since the previous call.
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("ev", "") == "toast") out.push_back(j.value("text", ""));
    }
    return out;
  }

  std::shared_ptr<engine::ManualClock> clock;
  // The sole owning pointer to the engine. The raw pointers below do not own their objects and
  // must not be used after eng is reset; progression, currency, reward, ad and shop stay null
  // until AddWallet.
  std::unique_ptr<engine::Engine> eng;
  engine::GameObject* framework = nullptr;
  engine::GameObject* progression = nullptr;
  engine::EventComponent* events = nullptr;
  engine::SettingComponent* setting = nullptr;
  engine::LocalizationComponent* localization = nullptr;
  CurrencyComponent* currency = nullptr;
  RewardComponent* reward = nullptr;
  AdComponent* ad = nullptr;
  ShopComponent* shop = nullptr;
  std::vector<std::string> traceLines;
};

}  // namespace Vorn::Main::Testing

/*
 * Gives the emulator tests a complete environment in which a test sends JSON command texts and
 * checks the answers, the stored settings and the log. Set-up puts a manual clock, a settings
 * component and the parsed tables in place before it initialises the emulator, which works from
 * them. A command passes from Command through Send to the emulator, and Ask parses the single
 * answer; the higher helpers are built on Ask. The clock, settings and tables outlive a restart of
 * the emulator, so tests can move time or simulate a new run over the same stored data.
 */
#pragma once
// The offline reward service over the shipped Local tables, an in-memory settings store and a
// replaced clock: command texts in, answer texts out.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/DataTableComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "framework/GameEntryBase.h"
#include "framework/VornSetting.h"
#include "reward_service/emulation/LocalSDKManger.h"

namespace Vorn::Testing {

// Reads a table from the source tree, whose path comes from the build as VORN_SOURCE_DATA_DIR. If
// the file cannot be opened, the test is marked as failed and the returned text is empty.
inline std::string LocalTableText(const std::string& name) {
  std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/DataTables/Txt/" + name + ".txt");
  EXPECT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class EmulationFixture : public ::testing::Test {
 protected:
  // 2026-03-04 (a Wednesday) 12:00 in UTC+8, as milliseconds since 1970 UTC.
  static constexpr int64_t kWednesdayNoonUtc8 = 1772596800000;
  static constexpr int64_t kHour = 3600 * 1000LL;
  static constexpr int64_t kDay = 24 * kHour;

  void SetUp() override {
    engine::Log::SetEcho(false);
    // The callback captures this fixture, so TearDown has to unsubscribe it before the fixture is
    // destroyed. Subscribing this early also collects what is logged during the rest of the
    // set-up.
    logToken = engine::Log::Subscribe(
        [this](engine::LogLevel, const std::string& text, const std::string&) { lines.push_back(text); });
    engine::Clock::Set(clock);
    // Entries from an earlier test are removed before this test's components are registered.
    GameEntryBase::ClearRegistry();
    VornSetting::SetStore(nullptr);
    settings = engine::GameObject::Create("Settings")->AddComponent<engine::SettingComponent>();
    GameEntryBase::Setting = settings;
    tables = engine::GameObject::Create("Tables")->AddComponent<engine::DataTableComponent>();
    GameEntryBase::DataTable = tables;
    // The tables must be filled before emu.Init, because the emulator takes its mission, asset and
    // withdrawal lists from them.
    LoadTables();
    emu.InitData();
    emu.Init();
  }
  void TearDown() override {
    // The registry holds plain pointers to components of this test, so it is emptied before they
    // go away.
    GameEntryBase::ClearRegistry();
    // Takes the manual clock out so that it does not carry over into later tests.
    engine::Clock::Set(nullptr);
    engine::Log::Unsubscribe(logToken);
  }

  void LoadTables() {
    ASSERT_TRUE(
        tables->ParseData(tables->CreateDataTable<Main::VornLocalAssetInfo>(), LocalTableText("LocalAssetInfo")));
    ASSERT_TRUE(
        tables->ParseData(tables->CreateDataTable<Main::VornLocalExchangeInfo>(), LocalTableText("LocalExchangeInfo")));
    ASSERT_TRUE(
        tables->ParseData(tables->CreateDataTable<Main::VornLocalMissionInfo>(), LocalTableText("LocalMissionInfo")));
    ASSERT_TRUE(tables->ParseData(tables->CreateDataTable<Main::VornLocalPiggyBankInfo>(),
                                  LocalTableText("LocalPiggyBankInfo")));
    ASSERT_TRUE(
        tables->ParseData(tables->CreateDataTable<Main::VornLocalStrategyInfo>(), LocalTableText("LocalStrategyInfo")));
    ASSERT_TRUE(tables->ParseData(tables->CreateDataTable<Main::VornLocalWithdrawalInfo>(),
                                  LocalTableText("LocalWithdrawalInfo")));
  }

  // A command of that executeName (callBackName "<name>_1" unless given) with extra members.
  static std::string Command(const std::string& executeName, const std::string& members = "",
                             const std::string& callBackName = "") {
    // The default name explains expectations such as "transform_1". The members are raw JSON
    // without a leading comma: Command("isReady", "\"adType\":5") gives
    // {"callBackName":"isReady_1","executeName":"isReady","adType":5}.
    std::string name = callBackName.empty() ? executeName + "_1" : callBackName;
    return "{\"callBackName\":\"" + name + "\",\"executeName\":\"" + executeName + "\"" +
           (members.empty() ? "" : "," + members) + "}";
  }
  // The answers the command got (none, or one).
  std::vector<std::string> Send(const std::string& command) {
    std::vector<std::string> answers;
    // The callback refers to the local list, so it collects only answers given before CustomMethod
    // returns. The entry left by a command without an answer must not be answered later under the
    // same name.
    emu.CustomMethod(command, [&answers](const std::string& text) { answers.push_back(text); });
    return answers;
  }
  // The single answer of the command, parsed.
  OrderedJson Ask(const std::string& executeName, const std::string& members = "") {
    std::vector<std::string> answers = Send(Command(executeName, members));
    // Anything but one answer marks the test as failed and leaves the result null, so Ask does not
    // suit commands that stay silent.
    EXPECT_EQ(answers.size(), 1u) << executeName;
    OrderedJson j;
    if (answers.size() == 1) {
      EXPECT_TRUE(VornJson::Parse(answers[0], j));
    }
    return j;
  }
  void SelectStrategy(int id) {
    // The id is sent as text, because the command expects a decimal integer in a string.
    OrderedJson answer = Ask("changerStrategyId", "\"strategyId\":\"" + std::to_string(id) + "\"");
    ASSERT_TRUE(answer.value("ret", false));
  }
  // The amount matters for missions that pay what the command asks for, such as watch_video;
  // daily_login pays its fixed prize even with the default 0.
  OrderedJson DoMission(const std::string& missionId, double amount = 0) {
    return Ask("doMission", "\"missionId\":\"" + missionId + "\",\"amount\":" + VornJson::Dump(OrderedJson(amount)));
  }
  // The amount of an asset in the stored asset record.
  double Stock(const std::string& asset) {
    // This is a real query, so it creates the asset record if there is none yet.
    OrderedJson info = Ask("queryAssetInfo");
    for (const auto& s : info["getAssetStockList"])
      if (s.value("getAssetName", "") == asset) return s.value("getAssetAmount", -1.0);
    ADD_FAILURE() << "no stock of " << asset;
    return -1;
  }
  // A new run of the program: a fresh emulator over the same settings.
  void Restart() {
    // The new emulator has no selected strategy, no waiting callbacks and no cached configuration,
    // so the caller has to select a strategy again.
    emu = LocalSDKManger();
    emu.InitData();
    emu.Init();
  }
  void SetNow(int64_t utcMs) { clock->SetUtcMs(utcMs); }
  int LinesWith(const std::string& part) const {
    int n = 0;
    // Each comparison adds 0 or 1, so a line that contains the part twice still counts once.
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  engine::Engine eng;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kWednesdayNoonUtc8);
  engine::SettingComponent* settings = nullptr;
  engine::DataTableComponent* tables = nullptr;
  LocalSDKManger emu;
  // Holds the log texts since set-up; tests clear it before an action whose lines they want to
  // count.
  std::vector<std::string> lines;
  int logToken = 0;
};

}  // namespace Vorn::Testing

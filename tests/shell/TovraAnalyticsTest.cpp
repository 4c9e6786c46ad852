/*
 * Checks the exact name and JSON text that TovraAnalytics hands to the platform. A test passes a
 * lambda to Sent, which clears the fake platform's record, runs the call and returns the recorded
 * name and JSON as strings, so field order and quoting count as much as the values. User
 * properties travel under another platform call and are read from the record directly. The version
 * is a static member shared by all instances, so the fixture puts it back around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/Constant.h"
#include "shell/TovraAnalytics.h"
#include "tests/framework/platform/PlatformTestFixture.h"

namespace Vorn::Main {
namespace {

using ID = Constant::AnalyticsID;

class AnalyticsTest : public Testing::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    // Create overwrites this static for every instance, so the tables' expected "V_1.0.0" holds
    // only if it is set again here, whichever test ran before.
    TovraAnalytics::version = "V_1.0.0";
  }
  void TearDown() override {
    TovraAnalytics::version = "V_1.0.0";
    PlatformFixture::TearDown();
  }
  // The event name and JSON text of the one event `send` makes.
  std::pair<std::string, std::string> Sent(const std::function<void()>& send) {
    // Without the clear, calls recorded earlier in the same test would add to the count, and
    // calls[0] could be an older event. Whoever calls Sent therefore loses the record made so far.
    fake->Clear();
    send();
    auto calls = fake->CallsOf("onEventCount");
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // pair. The check is therefore an EXPECT, and the next line leaves by hand when nothing was
    // sent.
    EXPECT_EQ(calls.size(), 1u);
    if (calls.empty()) return {};
    return {S(calls[0].args.at(0)), S(calls[0].args.at(1))};
  }
  TovraAnalytics analytics;
};

// Values follow the version in argument order, each with its own prefix: OnGameQuitEvent with 7,
// 2, 3, 41 gives g_7, a_2, i_3, t_41. Two rules are easy to break. With the same arguments, the 1P
// restart leaves out game_true while the 2P restart sends T_1. In On1PGameOverEvent true becomes
// r1_1 and false r1_2, whereas On2PGameOverEvent passes its result text through unchanged.
TEST_F(AnalyticsTest, VersionTaggedEventsCarryPrefixedValuesInTheirOrder) {
  struct Case {
    // The methods differ in their parameters, so a row stores the finished call. The lambdas
    // capture by reference and run later in the loop, still inside this test.
    std::function<void()> send;
    const char* name;
    const char* json;
  } cases[] = {
      {[&] { analytics.OnVersionEvent(ID::MAIN_SHOW); }, "main_show", R"({"version":"V_1.0.0"})"},
      {[&] { analytics.OnGameIDEvent(ID::ID2P_GAMECLICK, 7, 3); }, "gameclick_2P",
       R"({"version":"V_1.0.0","game_id":"g_7","game_index":"i_3"})"},
      {[&] { analytics.OnGameQuitEvent(ID::ID2P_GAMEQUIT, 7, 3, 41); }, "gamequit_2P",
       R"({"version":"V_1.0.0","game_id":"g_7","game_index":"i_3","game_time":"t_41"})"},
      {[&] { analytics.OnGameQuitEvent(ID::ID1P_GAMEQUIT, 7, 2, 3, 41); }, "gamequit_1P",
       R"({"version":"V_1.0.0","game_id":"g_7","ai_id":"a_2","game_index":"i_3","game_time":"t_41"})"},
      {[&] { analytics.OnGameStartEvent(ID::ID1P_GAMESTART, 7, 2, 3, 1); }, "gamestart_1P",
       R"({"version":"V_1.0.0","game_id":"g_7","ai_id":"a_2","game_index":"i_3","game_random":"R_1"})"},
      {[&] { analytics.OnGameStartEvent(ID::ID2V2_GAMESTART, 7, 3, 0); }, "gamestart_2v2",
       R"({"version":"V_1.0.0","game_id":"g_7","game_index":"i_3","game_random":"R_0"})"},
      {[&] { analytics.OnGameRestartEvent(ID::ID1P_GAMERESTART, 7, 2, 3, 41, true, 1); }, "gamerestart_1P",
       R"({"version":"V_1.0.0","game_id":"g_7","ai_id":"a_2","game_index":"i_3","game_time":"t_41","game_random":"R_1"})"},
      {[&] { analytics.OnGameRestartEvent(ID::ID2P_GAMERESTART, 7, 2, 3, 41, true, 1); }, "gamerestart_2P",
       R"({"version":"V_1.0.0","game_id":"g_7","ai_id":"a_2","game_index":"i_3","game_time":"t_41","game_true":"T_1","game_random":"R_1"})"},
      {[&] { analytics.On1PGameOverEvent(ID::ID1P_GAMEOVER, 7, 2, false, 41, false, 3); }, "gameover_1P",
       R"({"version":"V_1.0.0","game_id":"g_7","ai_id":"a_2","game_result":"r1_2","game_time":"t_41","game_true":"T_0","game_index":"i_3"})"},
      {[&] { analytics.On1PGameOverEvent(ID::ID1P_GAMEOVER, 7, 2, true, 41, true, 3); }, "gameover_1P",
       R"({"version":"V_1.0.0","game_id":"g_7","ai_id":"a_2","game_result":"r1_1","game_time":"t_41","game_true":"T_1","game_index":"i_3"})"},
      {[&] { analytics.On2PGameOverEvent(ID::ID2V2_GAMEOVER, 7, "r2_12", 41, true, 3); }, "gameover_2v2",
       R"({"version":"V_1.0.0","game_id":"g_7","game_result":"r2_12","game_time":"t_41","game_true":"T_1","game_index":"i_3"})"},
      {[&] { analytics.OnGameIDTypeEvent(ID::AD_INT_SHOW, 7, 2); }, "AD_int_show",
       R"({"version":"V_1.0.0","game_id":"g_7","enter_type":"e_2"})"},
  };
  for (const auto& c : cases) {
    auto [name, json] = Sent(c.send);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(json, c.json) << c.name;
  }
}

// These events carry no version and no prefixes. Numbers are written as quoted text in argument
// order, a negative one with its sign (-300 gives "-300"), and "Insight":"true" closes the object.
// AD_INT_SHOW also appears in the table of the test above: the method, not the id, decides which
// fields go out.
TEST_F(AnalyticsTest, SecondServiceEventsCarryPlainNumbersAndTheMarkLast) {
  struct Case {
    std::function<void()> send;
    const char* name;
    const char* json;
  } cases[] = {
      {[&] { analytics.OnInsightGameStartEvent(ID::GAME_START, 7, 2, 1, 3, 2); }, "game_start",
       R"({"game_id":"7","ai_id":"2","game_random":"1","game_mode":"3","bot_num":"2","Insight":"true"})"},
      {[&] { analytics.OnInsightGameEndEvent(ID::GAME_END, 7, 2, 3, 0, 41, 2); }, "game_end",
       R"({"game_id":"7","ai_id":"2","game_mode":"3","game_result":"0","game_time":"41","bot_num":"2","Insight":"true"})"},
      {[&] { analytics.OnInsightGameQuitEvent(ID::GAME_QUIT, 7, 2, 3, 41, 2); }, "game_quit",
       R"({"game_id":"7","ai_id":"2","game_mode":"3","game_time":"41","bot_num":"2","Insight":"true"})"},
      {[&] { analytics.OnInsightPurchaseEvent(ID::PURCHASE_FAILED, 4, 1); }, "purchase_failed",
       R"({"shop_id":"4","shop_source":"1","Insight":"true"})"},
      {[&] { analytics.OnInsightADIntShowEvent(ID::AD_INT_SHOW, 7, 2, 3, 1, 41); }, "AD_int_show",
       R"({"game_id":"7","ai_id":"2","game_mode":"3","game_result":"1","game_time":"41","Insight":"true"})"},
      {[&] { analytics.OnInsightRewardVedioEvent(ID::AD_REWARD_SHOW, 2, 50); }, "ad_reward_show",
       R"({"adreward_scence_id":"2","gold_num":"50","Insight":"true"})"},
      {[&] { analytics.OnInsightGoldGetEvent(ID::GOLD_GET, 3, 12, 0, 100); }, "gold_get",
       R"({"goldget_scence_id":"3","mission_id":"12","shop_id":"0","gold_num":"100","Insight":"true"})"},
      {[&] { analytics.OnInsightGoldCostEvent(ID::GOLD_COST, 1, 7, 0, -300, 0); }, "gold_cost",
       R"({"goldcost_scence_id":"1","game_id":"7","shop_id":"0","gold_num":"-300","mission_id":"0","Insight":"true"})"},
      {[&] { analytics.OnInsightGameZombieDieEvent(ID::ZOMBIE_DIE, 15, 4, "3", "", "MachineGun"); }, "zombie_die",
       R"({"game_id":"15","level_id":"4","weapon1_grade":"3","weapon2_grade":"","weapon_id":"MachineGun","Insight":"true"})"},
      {[&] { analytics.OnInsightAchievementEvent(ID::ACHIEVEMENT_COMPLETE, 7, 1003); }, "achievement_complete",
       R"({"game_id":"7","mission_id":"1003","Insight":"true"})"},
      {[&] { analytics.OnInsightDailyTaskEvent(ID::MISSION_COMPLETE, 7, 42); }, "mission_complete",
       R"({"game_id":"7","mission_id":"42","Insight":"true"})"},
      {[&] { analytics.OnInsightShareEvent(ID::SHARE_CLICK, 7, 12); }, "share_click",
       R"({"game_id":"7","achievement_num":"12","Insight":"true"})"},
  };
  for (const auto& c : cases) {
    auto [name, json] = Sent(c.send);
    EXPECT_EQ(name, c.name);
    // All rows fail at this one statement, so the event name is printed to tell which row it was.
    EXPECT_EQ(json, c.json) << c.name;
  }
}

TEST_F(AnalyticsTest, CreateTagsEventsWithTheApplicationsVersion) {
  EXPECT_EQ(Sent([&] { analytics.OnVersionEvent(ID::MAIN_QUICKPLAY); }).second, R"({"version":"V_1.0.0"})");
  // Create turns "1.2.3" into "V_1.2.3" and stores it in the static. The expectation before it
  // shows the old value still in use up to this point.
  auto created = TovraAnalytics::Create("1.2.3");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(TovraAnalytics::version, "V_1.2.3");
  EXPECT_EQ(Sent([&] { created->OnGameIDEvent(ID::ID1P_GAMECLICK, 21, 1); }).second,
            R"({"version":"V_1.2.3","game_id":"g_21","game_index":"i_1"})");
}

// Sent cannot be used here because it looks for "onEventCount". A user property has the operation,
// such as "userSet", as its first argument and the JSON as its second.
TEST_F(AnalyticsTest, UserPropertiesAreSentAtOnce) {
  analytics.OnInsightUserSetOnce(ID::FIRST_START_TIME, "2026-12-26 04:00:00");
  EXPECT_EQ(Last().args,
            (std::vector<engine::NativeValue>{std::string("userSetOnce"),
                                              std::string(R"({"first_start_time":"2026-12-26 04:00:00"})")}));
  analytics.OnInsightUserAddDic(ID::TOTAL_GAME, 1);
  EXPECT_EQ(S(Last().args.at(1)), R"({"total_game":"1"})");
  // Five billion is above 2147483647, the largest 32-bit int, so this fails if the gold amount is
  // narrowed on its way to the text.
  analytics.OnInsightUserSet(ID::REALTIME_GOLD_NUM, 5000000000L);
  EXPECT_EQ(S(Last().args.at(0)), "userSet");
  EXPECT_EQ(S(Last().args.at(1)), R"({"realtime_gold_num":"5000000000"})");
  EXPECT_EQ(fake->CallsOf("onUserProperty").size(), 3u);
}

TEST_F(AnalyticsTest, EventsWithoutAPlatformAreDroppedSafely) {
  // One method of each event family is tried with the pointer cleared. The fixture's fake still
  // exists and can be asked whether anything reached it.
  GameEntryBase::Platform = nullptr;
  analytics.OnGameIDEvent(ID::ID1P_GAMECLICK, 1, 1);
  analytics.OnInsightShareEvent(ID::SHARE_CLICK, 1, 1);
  EXPECT_TRUE(fake->CallsOf("onEventCount").empty());
}

}  // namespace
}  // namespace Vorn::Main

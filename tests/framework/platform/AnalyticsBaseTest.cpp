/*
 * Checks what analytics calls hand to the native bridge: the method name and the JSON text that
 * carries the parameters. Events go out at once, through the platform component or an
 * AnalyticsBase, while user properties wait in the AnalyticsBase until a call passes true. The
 * fixture's fake backend records the calls, and most checks look at the last one.
 */
#include <gtest/gtest.h>

#include "PlatformTestFixture.h"
#include "framework/platform/AnalyticsBase.h"

namespace Vorn::Testing {
namespace {

using Analytics = PlatformFixture;

TEST_F(Analytics, EventsSendTheirParametersOrAnEmptyText) {
  platform->SendEvent("e", nullptr, true);
  EXPECT_EQ(Last().method, "onEventCount");
  EXPECT_EQ(Last().args[1], engine::NativeValue(std::string("")));
  PlatformComponentBase::ParamMap empty;
  platform->SendEvent("e", &empty, false);
  EXPECT_EQ(Last().args[1], engine::NativeValue(std::string("")));
  // With the flag true, the caller's "no" under Insight goes out as "true"; the other entry keeps
  // its value.
  PlatformComponentBase::ParamMap p{{"Insight", "no"}, {"a", "1"}};
  platform->SendEvent("e", &p, true);
  EXPECT_EQ(S(Last().args[1]), R"({"Insight":"true","a":"1"})");
  AnalyticsBase analytics;
  PlatformComponentBase::ParamMap q{{"x", "y"}};
  analytics.OnEvent("ev", &q);
  EXPECT_EQ(S(Last().args[0]), "ev");
  EXPECT_EQ(S(Last().args[1]), R"({"x":"y"})");
}

TEST_F(Analytics, UserPropertiesAreBatchedPerKind) {
  AnalyticsBase analytics;
  analytics.UserSet("a", "1", false);
  analytics.UserSetOnce("o", "x", false);
  EXPECT_TRUE(fake->CallsOf("onUserProperty").empty());
  // The true flag sends a and b together; the waiting o stays behind, since it is of another kind.
  analytics.UserSet("b", "2", true);
  EXPECT_EQ(Last().args,
            (std::vector<engine::NativeValue>{std::string("userSet"), std::string(R"({"a":"1","b":"2"})")}));
  analytics.UserSet("c", "3", true);
  EXPECT_EQ(S(Last().args[1]), R"({"c":"3"})");
  analytics.UserAddDic("p", -5, true);
  EXPECT_EQ(Last().args, (std::vector<engine::NativeValue>{std::string("userAdd"), std::string(R"({"p":"-5"})")}));
  analytics.UserSetOnce("o", "y", true);  // replaces the waiting value
  EXPECT_EQ(Last().args, (std::vector<engine::NativeValue>{std::string("userSetOnce"), std::string(R"({"o":"y"})")}));
  EXPECT_EQ(analytics.m_NewPlayerStepMaX, 10);
}

}  // namespace
}  // namespace Vorn::Testing

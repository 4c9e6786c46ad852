#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "NetTestSupport.h"
#include "engine/core/GameObject.h"
#include "framework/GameEntryBase.h"
#include "framework/VornArray.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDictionary.h"
#include "framework/VornIntValue.h"
#include "framework/net/NetEnvironment.h"

namespace Vorn::test {
namespace {

class NetConfigurationTest : public NetServiceTest {
 protected:
  void SetUp() override {
    NetServiceTest::SetUp();
    config_ = engine::GameObject::Create("Config")->AddComponent<VornConfigComponent>();
    config_->netConfigs.Set("OnlineUrl", "http://online.test/");
    config_->netConfigs.Set("TestUrl", "http://test.test/");
    GameEntryBase::VornConfig = config_;
    VornConfigComponent::SetDeviceIdSource([] { return "device-42"; });
  }
  void TearDown() override {
    VornConfigComponent::SetDeviceIdSource(nullptr);
    GameEntryBase::VornConfig = nullptr;
    NetService::Instance()->InitData();
    NetServiceTest::TearDown();
  }
  VornConfigComponent* config_ = nullptr;
};

TEST_F(NetConfigurationTest, ServerAddressFollowsTheTestAddressFlag) {
  NetService::Instance()->InitData();
  EXPECT_EQ(NetService::Instance()->mServerUrl, "http://online.test/");
  config_->IsDebugTestUrl = true;
  NetService::Instance()->InitData();
  EXPECT_EQ(NetService::Instance()->mServerUrl, "http://test.test/");
}

TEST_F(NetConfigurationTest, EnvelopeTakesDeviceVersionAndGameIdFromTheConfiguration) {
  config_->VersionName = "2.3.4";
  config_->GameId = 17;
  config_->ChannelName = "store";
  auto nd = NetData::Make("hotter");
  auto j = nlohmann::ordered_json::parse(NetService::Instance()->BuildEnvelope(*nd));
  EXPECT_EQ(j["mChannelId"], "store");
  EXPECT_EQ(j["mDeviceId"], "device-42");
  EXPECT_EQ(j["mVersion"], "2.3.4");
  EXPECT_EQ(j["mGameId"], 17);
  nd->GameId = 5;  // a request's own game id wins
  j = nlohmann::ordered_json::parse(NetService::Instance()->BuildEnvelope(*nd));
  EXPECT_EQ(j["mGameId"], 5);
}

// The base handler decodes the results of the commands it knows.
class BaseHandler : public CommandDelegate {};

TEST_F(NetConfigurationTest, BaseHandlerDecodesKnownCommands) {
  BaseHandler base;
  CommandDelegate::SetDelegate(&base);
  auto dict = NetData::Make("findDictionaryApi");
  base.ExecuteCommand(dict, R"({"mValue":[{"mKey":"a","mValue":"1"},{"mKey":"b","mValue":"2"}]})");
  auto* values = std::any_cast<std::shared_ptr<VornArray<VornDictionary>>>(&dict->ResponseData);
  ASSERT_TRUE(values && *values);
  ASSERT_EQ((*values)->Count(), 2);
  EXPECT_EQ((*values)->Item(1).Value(), "2");

  auto mail = NetData::Make("checkMail");
  base.ExecuteCommand(mail, "{}");
  EXPECT_TRUE(std::any_cast<std::shared_ptr<VornIntValue>>(&mail->ResponseData));

  for (const char* command : {"hotter", "findCondition"}) {
    auto other = NetData::Make(command);
    base.ExecuteCommand(other, command == std::string("hotter") ? R"({"x":1})" : "not json");
    EXPECT_FALSE(other->ResponseData.has_value()) << command;
  }
  CommandDelegate::SetDelegate(&handler_);
}

}  // namespace
}  // namespace Vorn::test

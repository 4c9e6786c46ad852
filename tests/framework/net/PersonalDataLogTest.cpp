// A session with every logging flag on handles a person's data of 21 kinds: in a command's
// request and reply, in framework and engine log lines. Neither the local log file nor what a
// subscriber (stderr, the trace) receives holds any of them in clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "NetTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "framework/GameEntryBase.h"
#include "framework/LogCapture.h"
#include "framework/PersonalDataMask.h"
#include "framework/TempDir.h"
#include "framework/VornApplication.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "framework/VornLogHelper.h"
#include "framework/platform/PlatformComponentBase.h"

namespace Vorn::test {
namespace {

struct Planted {
  const char* kind;
  std::string value;  // must not appear in clear
  std::string text;   // how it travels
};

const std::vector<Planted>& PlantedValues() {
  static const std::vector<Planted> values = {
      {"user name", "Ann Lee", R"("userName":"Ann Lee")"},
      {"nickname", "Sunny Fox", R"("nickName":"Sunny Fox")"},
      {"user id", "u-48213", R"("userId":"u-48213")"},
      {"openid", "o-9f8e7d6c", R"("openid":"o-9f8e7d6c")"},
      {"device id", "dev-5566aa", ""},  // the envelope's own mDeviceId
      {"password", "hunter2!", R"("password":"hunter2!")"},
      {"login code", "4/0AbCdEf", R"("serverAuthCode":"4/0AbCdEf")"},
      {"access token", "ya29.a0AfB", R"("access_token":"ya29.a0AfB")"},
      {"session token", "sess-77aa88bb", R"("sessionToken":"sess-77aa88bb")"},
      {"auth token", "auth-1234abcd", R"("authToken":"auth-1234abcd")"},
      {"phone number", "8613812345678", R"("note":"call +8613812345678 or 13912345678")"},
      {"e-mail", "ann.lee@example.com", R"("contact":"mail ann.lee@example.com")"},
      {"game user id", "g-20240601", R"("gameUserId":"g-20240601")"},
      {"advertising id", "38400000-8cf0-11bd-b23e-10b96e40000d", R"("gaid":"38400000-8cf0-11bd-b23e-10b96e40000d")"},
      {"hardware id", "9774d56d682e549c", R"("androidId":"9774d56d682e549c","hw":"imei 490154203237518")"},
      {"IP address", "203.0.113.77", R"("seen":"from 203.0.113.77 and 2001:db8::8a2e:370:7334")"},
      {"purchase record", "GPA.3312-5567", R"("purchases":[{"orderId":"GPA.3312-5567","sku":"gold_100"}])"},
      {"card number", "4111 1111 1111 1111", R"("memo":"card 4111 1111 1111 1111")"},
      {"values inside arrays", "tk-first", R"("tokens":["tk-first","tk-second"])"},
      {"openid inside a JSON text", "o-nested-42", R"("extra":"{\"openid\":\"o-nested-42\"}")"},
      {"token inside a JSON text", "tk-nested-99",
       R"("payload":"{\"inner\":\"{\\\"token\\\":\\\"tk-nested-99\\\"}\"}")"},
  };
  return values;
}

// Every planted text, as one JSON object.
std::string AllPlanted() {
  std::string json = "{";
  for (const Planted& p : PlantedValues()) {
    if (p.text.empty()) continue;
    if (json.size() > 1) json += ",";
    json += p.text;
  }
  return json + "}";
}

class PersonalDataLogTest : public NetServiceTest {
 protected:
  void SetUp() override {
    NetServiceTest::SetUp();
    VornApplication::SetPersistentDataPath(dir_.str());
    PlatformComponentBase::ResetStatics();
    engine::NativeBridge::Get().SetBackend(native_);
    engine::GameObject* go = engine::GameObject::Create("Framework");
    config_ = go->AddComponent<VornConfigComponent>();
    for (const char* flag : {"ShowAllLog", "ShowNetLog", "LogLocalWriter"}) config_->SetCustomBool(flag, true);
    GameEntryBase::VornConfig = config_;
    platform_ = go->AddComponent<PlatformComponentBase>();
    GameEntryBase::Platform = platform_;
    VornConfigComponent::SetDeviceIdSource([] { return "dev-5566aa"; });
    VornLogHelper::LogMessageReceived();
  }
  void TearDown() override {
    VornLogHelper::Shutdown();
    VornConfigComponent::SetDeviceIdSource(nullptr);
    GameEntryBase::VornConfig = nullptr;
    GameEntryBase::Platform = nullptr;
    VornApplication::SetPersistentDataPath("");
    NetServiceTest::TearDown();
    engine::NativeBridge::Get().DrainMessages();
    engine::NativeBridge::Get().SetBackend(nullptr);
    PlatformComponentBase::ResetStatics();
  }
  Testing::TempDir dir_;
  VornConfigComponent* config_ = nullptr;
  PlatformComponentBase* platform_ = nullptr;
  std::shared_ptr<engine::RecordingNativeBackend> native_ = std::make_shared<engine::RecordingNativeBackend>();
};

TEST_F(PersonalDataLogTest, NoPlantedValueReachesTheLogInClear) {
  Testing::LogCapture seen;  // what stderr and the trace are given
  auto out = std::make_shared<Outcome>();
  auto nd = NetData::Make("login", AllPlanted(), Record(out));
  CommandService::Instance()->AddExecuteCommand(nd);
  ASSERT_EQ(transport_.sent.size(), 1u);
  transport_.Succeed(transport_.sent[0].serialId,
                     ServerBody(R"({"responseMsg":{"mCommand":"login","mTimestamp":")" + std::to_string(nd->Index) +
                                R"(","mData":)" + AllPlanted() + "}}"));
  Frames(2);
  ASSERT_EQ(out->calls, 1);
  // The native layer's login answer, and lines of the framework and the engine.
  platform_->Login([](VornModelBase*) {}, 1);
  platform_->LoginData(R"({"mState":2,"openid":"o-9f8e7d6c","name":"Ann Lee"})");
  VornDebug::Log("native login answer " + AllPlanted());
  engine::Log::Warning("engine line " + AllPlanted());
  engine::Log::Exception("failure: " + AllPlanted(), "stack " + AllPlanted());

  std::ifstream in(VornLogHelper::LocalLogPath());
  std::stringstream file;
  file << in.rdbuf();
  std::string subscribed;
  for (const auto& line : seen.lines) subscribed += line.message + "\n" + line.stack + "\n";
  const std::string logs[] = {file.str(), subscribed};
  for (const std::string& log : logs) {
    // The session was logged: the envelope, the body's size, the reply and the other lines.
    for (const char* line :
         {"原始数据=", "postData: command 'login'", "responseJson：", "native login answer", "engine line", "failure:"})
      EXPECT_NE(log.find(line), std::string::npos) << line;
    for (const Planted& p : PlantedValues()) EXPECT_EQ(log.find(p.value), std::string::npos) << p.kind;
    for (const char* other : {"13912345678", "490154203237518", "2001:db8::8a2e:370:7334", "tk-second"})
      EXPECT_EQ(log.find(other), std::string::npos) << other;
    // The body is the encoded envelope, which a mask cannot read into; it is never logged.
    EXPECT_EQ(log.find("requestMsg%3d"), std::string::npos);
    EXPECT_EQ(log.find("data base64"), std::string::npos);
  }
}

TEST(PersonalDataMask, MasksByKeyAndByValueAndLeavesOtherTextAlone) {
  const struct {
    std::string in, out;
  } cases[] = {
      {R"({"mOpenId":"u-778","code":0,"uid":12345,"deviceIds":["a","b"],"account":{"id":1}})",
       R"({"mOpenId":"***","code":0,"uid":***,"deviceIds":[***],"account":{***}})"},
      {"post mDeviceId=abc123&gameId=7&token=t0k", "post mDeviceId=***&gameId=7&token=***"},
      {R"("extra":"{\"openid\":\"o-1\",\"n\":2}")", R"("extra":"{\"openid\":\"***\",\"n\":2}")"},
      // An authorization header is masked by its name, the token by its form as well.
      {"Authorization: Bearer eyJhbGciOi.eyJzdWIi.c2lnbmF0", "Authorization: *** ***"},
      {"Bearer eyJhbGciOi.eyJzdWIi.c2lnbmF0", "Bearer ***"},
      // Secret and identity words anywhere in a key, in any case.
      {R"({"apiKey":"a1","X-Api-Key":"a2","PWD":"a3","firstName":"Ann","last_name":"Lee","refresh":"r",)"
       R"("Credentials":"c","birthDate":"1990","street2":"Main","zip":"100","pin":"1234","passportNo":"P1"})",
       R"({"apiKey":"***","X-Api-Key":"***","PWD":"***","firstName":"***","last_name":"***","refresh":"***",)"
       R"("Credentials":"***","birthDate":"***","street2":"***","zip":"***","pin":"***","passportNo":"***"})"},
      // ... but not short words inside ordinary ones.
      {R"({"ZipLength":12,"ping":30,"velocity":2,"gameName":"Darts"})",
       R"({"ZipLength":12,"ping":30,"velocity":2,"gameName":"Darts"})"},
      {"mac 3c:5a:b4:01:23:45 at 10.0.0.8", "mac *** at ***"},
      // Left alone: loopback and URL hosts, times, dates, versions, sizes and timestamps.
      {"GET http://203.0.113.5:8080/a from 127.0.0.1 at 12:30:45 on 2024-05-01, v1.2.3, 2097152 bytes, t=1717171717171",
       "GET http://203.0.113.5:8080/a from 127.0.0.1 at 12:30:45 on 2024-05-01, v1.2.3, 2097152 bytes, "
       "t=1717171717171"},
      {"engine::Log and Vorn::Main", "engine::Log and Vorn::Main"},
      // The reward service's keys, and resident identity numbers (not a run of ticks).
      {R"({"cardId":"c1","payeeAccount":"a1","payeeName":"p1","msgrCode":"m1","studentUid":"s1","getId":"u1"})",
       R"({"cardId":"***","payeeAccount":"***","payeeName":"***","msgrCode":"***","studentUid":"***","getId":"***"})"},
      {"ids 440304198506127317 and 31011519790101005X, not 440304198506127319 or getUserInfo_639028224000000006",
       "ids *** and ***, not 440304198506127319 or getUserInfo_639028224000000006"},
  };
  for (const auto& c : cases) EXPECT_EQ(PersonalDataMask::Apply(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace Vorn::test

#pragma once
// The reward-service gateway over the platform component on a recording native back end: what it
// sent, and answers delivered as the native layer's "PlatformCallBack" messages.
#include <string>

#include "reward_service/VornBriselManager.h"
#include "tests/framework/platform/PlatformTestFixture.h"

namespace Vorn::Testing {

class BriselFixture : public PlatformFixture {
 protected:
  VornBriselManager* gateway = VornBriselManager::Instance();

  // The event name and the command text of the last command sent to the native layer.
  std::string SentEvent() const { return LastCustom().first; }
  std::string SentText() const { return LastCustom().second; }
  OrderedJson Sent() const { return J(SentText()); }
  std::string SentCallBackName() const {
    OrderedJson sent = Sent();
    return sent.value("callBackName", std::string());
  }
  // An answer of the native layer, handled in the next frame as on the device.
  void Answer(const std::string& text) {
    engine::NativeBridge::Get().PostMessage("PlatformCallBack", text);
    eng->Step();
  }
  // An answer to the last command: its callBackName followed by `members` (a JSON object's inside).
  void AnswerLast(const std::string& members) {
    Answer("{\"callBackName\":\"" + SentCallBackName() + "\"" + (members.empty() ? "" : "," + members) + "}");
  }

 private:
  std::pair<std::string, std::string> LastCustom() const {
    auto calls = fake->CallsOf("customMethod");
    if (calls.empty()) return {"<none>", "{}"};
    return {S(calls.back().args.at(0)), S(calls.back().args.at(1))};
  }
};

}  // namespace Vorn::Testing

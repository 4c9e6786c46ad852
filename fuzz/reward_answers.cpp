// Feeds arbitrary answers to the reward-service gateway and its records: the first byte picks the
// waiting command; a body that is a JSON object is sent under that command's callBackName, any
// other body as it is. Reading, writing and the records' operations must never throw.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "framework/GameEntryBase.h"
#include "framework/VornJson.h"
#include "framework/platform/PlatformComponentBase.h"
#include "reward_service/VornAdCallData.h"
#include "reward_service/VornBriselManager.h"

namespace {

using namespace Vorn;

// Keeps one engine, recording backend and platform component for the whole run. The member
// initialisers run before the constructor body, so `native` is already a live backend when it is
// handed over.
struct World {
  World() {
    engine::Log::SetEcho(false);
    engine::Log::Subscribe([](engine::LogLevel, const std::string&, const std::string&) {});
    engine::NativeBridge::Get().SetBackend(native);
    platform = engine::GameObject::Create("Platform")->AddComponent<PlatformComponentBase>();
    GameEntryBase::Platform = platform;
  }
  engine::Engine eng;
  std::shared_ptr<engine::RecordingNativeBackend> native = std::make_shared<engine::RecordingNativeBackend>();
  PlatformComponentBase* platform = nullptr;
};

// Writes the record in both conversions and asks for its error text, so fields filled from odd
// answers are read again. A null record is accepted and skipped.
template <class T> void Use(const std::shared_ptr<T>& record) {
  if (!record) return;
  (void)VornJson::ToJson(*record, VornJsonMode::FieldMapping);
  (void)VornJson::ToJson(*record, VornJsonMode::ObjectMapper);
  (void)record->GetErrorMessage();
}

// Builds the callback for a request whose record needs no special reading. The success flag is
// ignored: the record is used either way.
template <class T> VornBriselManager::CallBack<T> Keep() {
  return [](bool, std::shared_ptr<T> record) { Use(record); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  VornBriselManager& g = *VornBriselManager::Instance();
  // Drops the calls recorded for earlier inputs, so the last customMethod call found below can
  // only come from this one.
  world.native->Clear();
  // Remainders 0 to 6 pick a request and 7 falls to the custom event; a first byte of 13 gives 5,
  // the age tips icon.
  switch (data[0] % 8) {
    case 0:
      g.GetUserInfo(Keep<VornUserBeanData>());
      break;
    case 1:
      g.GetStrategyConfig(Keep<VornStrategyConfigData>());
      break;
    case 2:
      g.QueryAssetInfo(Keep<VornNormalAssetsInfoData>());
      break;
    case 3:
      g.StartQueryWithdraw(Keep<VornWithdrawMissionsBeanData>());
      break;
    case 4:
      g.GetSectInfo(Keep<VornGetSectInfoData>());
      break;
    case 5:
      // Has its own callback instead of Keep because the icon bytes are decoded by a separate
      // call.
      g.GetAgeTipsIconInfo([](bool, std::shared_ptr<VornAntiAddictionResultsData> r) {
        if (r) (void)r->getAgeTipsIconBytes();
      });
      break;
    case 6:
      g.ShowAd(VornAdCallData::CreateByShow(1, "s"), Keep<VornAdResultsData>());
      break;
    default:
      g.ReportCustomEvent("e", OrderedJson::object());
      break;
  }
  std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  // The raw body stays the answer unless both it and the sent command turn out to be JSON objects.
  std::string answer = body;
  OrderedJson parsed, sent;
  auto calls = world.native->CallsOf("customMethod");
  // The empty check has to come first, since back() on an empty list is undefined. The command's
  // text is read from the second argument of the latest call.
  if (!calls.empty() && VornJson::Parse(body, parsed) && parsed.is_object() &&
      VornJson::Parse(engine::NativeBridge::AsString(calls.back().args.at(1)).value_or(""), sent) && sent.is_object()) {
    // Overwrites any name the body brought along, so the answer is addressed to the request just
    // made instead of depending on the fuzzer guessing its name.
    parsed["callBackName"] = sent.value("callBackName", std::string());
    answer = VornJson::Dump(parsed);
  }
  world.platform->PlatformCallBack(answer);
  world.platform->PlatformCallBack(answer);  // a repeated answer finds nobody
  // The records read the body on their own too.
  Use(VornBriselManager::GetCallBackResultsData<VornGetInstallParamsData>(body));
  // Parsed a second time because GetUid is not among the operations that Use runs.
  if (auto params = VornBriselManager::GetCallBackResultsData<VornGetInstallParamsData>(body)) (void)params->GetUid();
  Use(VornBriselManager::GetCallBackResultsData<VornTransformInfoData>(body));
  Use(VornBriselManager::GetCallBackResultsData<VornQueryPiggyBankListData>(body));
  return 0;
}

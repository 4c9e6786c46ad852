// Feeds arbitrary native messages to the platform component: the first byte picks the message,
// the rest is its text. Handling must never throw, and pending callbacks must stay consistent.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "framework/GameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"

namespace {

// The position is the selector: with 15 names, a first byte of 17 gives index 2, PaymentDataList.
// Reordering or adding names changes what saved inputs mean.
const char* const kNames[] = {"AdStatusListen",           "OnVideoAdReward",       "PaymentDataList",
                              "PaymentReturnData",        "RecheckReturnData",     "LoginData",
                              "PlatformCallBack",         "CloudRemoteConfigData", "IsOpenDebug",
                              "SimulateBackgroundAction", "OnGetSnapshot",         "OnGetMultipleSnapshots",
                              "EnterForeground",          "RecoveryCheckNetWork",  "Unknown"};

// Engine and platform component shared by all inputs. The engine is a member, so it is already
// built when the constructor body creates the game object.
struct World {
  World() {
    engine::Log::SetEcho(false);
    engine::Log::Subscribe([](engine::LogLevel, const std::string&, const std::string&) {});
    // Installed before the component exists, so whatever it sends from its first moment goes to
    // the null backend.
    engine::NativeBridge::Get().SetBackend(std::make_shared<engine::NullNativeBackend>());
    platform = engine::GameObject::Create("Platform")->AddComponent<Vorn::PlatformComponentBase>();
    Vorn::GameEntryBase::Platform = platform;
  }
  engine::Engine eng;
  Vorn::PlatformComponentBase* platform = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input and kept, so callbacks left waiting by one input can still be there
  // for the next.
  static World world;
  if (size == 0) return 0;
  auto* p = world.platform;
  const char* name = kNames[data[0] % (sizeof(kNames) / sizeof(kNames[0]))];
  // An input of one byte gives an empty text, which is a message worth handling too.
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Pending requests for the answers to find.
  p->ToPay(1, [](Vorn::VornModelBase*) {});
  // Requests are registered anew for each input and before the message, since an answer arriving
  // first would have no new request to meet.
  p->Login([](Vorn::VornModelBase*) {}, 0);
  p->ShowAd(Vorn::AdsType::AT_RewardVideo, "", [](Vorn::VornModelBase*) {});
  p->AddCustomCallBack("a", [](const std::string&) {});
  p->HandleNativeMessage(name, text);
  (void)p->GetConfigInt(text);
  (void)p->GetConfigBool("a");
  (void)p->GetConfigOldLong("a");
  return 0;
}

#include "framework/platform/SimulatedNativeBackend.h"

#include "framework/VornDebug.h"

namespace Vorn {

using engine::NativeBridge;
using engine::NativeValue;

namespace {
int IntArg(const engine::NativeCall& call, size_t i) {
  return i < call.args.size() ? NativeBridge::AsInt(call.args[i]) : 0;
}
std::string StrArg(const engine::NativeCall& call, size_t i) {
  return i < call.args.size() ? NativeBridge::AsString(call.args[i]).value_or("") : std::string();
}
}  // namespace

NativeValue SimulatedNativeBackend::CallStatic(const engine::NativeCall& call) {
  PlatformInterface& sim = *mSimulation;
  const std::string& m = call.method;
  if (m == "initSdk") {
    sim.InitSdk(IntArg(call, 0));
  } else if (m == "isIphoneX") {
    return sim.IsIphoneX();
  } else if (m == "getChannel") {
    if (auto channel = sim.GetChannel()) return *channel;
  } else if (m == "onLogin") {
    sim.Login(IntArg(call, 0));
  } else if (m == "isVisitor") {
    return sim.IsVisitor();
  } else if (m == "checkAd") {
    return sim.CheckAd(AdsType(IntArg(call, 0)), StrArg(call, 1));
  } else if (m == "showAd") {
    sim.ShowAd(AdsType(IntArg(call, 0)), StrArg(call, 1), IntArg(call, 2), IntArg(call, 3));
  } else if (m == "closeAd") {
    sim.CloseAd(IntArg(call, 0));
  } else if (m == "CheckConfigAd") {
    return sim.CheckConfigAd(StrArg(call, 0));
  } else if (m == "ShowConfigAd") {
    sim.ShowConfigAd(StrArg(call, 0));
  } else if (m == "CloseConfigAd") {
    sim.CloseConfigAd(StrArg(call, 0));
  } else if (m == "toPay") {
    sim.ToPay(IntArg(call, 0), VornPayType(IntArg(call, 1)));
  } else if (m == "getVersionCode") {
    return int32_t(sim.GetVersionCode());
  } else if (m == "customMethodByString") {
    if (auto answer = sim.CustomMethodByString(StrArg(call, 0), StrArg(call, 1))) return *answer;
  }
  // Everything else does nothing in the simulation.
  return {};
}

void SimulatedNativeBackend::LogException(const std::string& className, const engine::NativeException& exception) {
  (void)className, (void)exception;
}

std::shared_ptr<SimulatedNativeBackend> SimulatedNativeBackend::Install() {
  auto backend = std::make_shared<SimulatedNativeBackend>();
  NativeBridge::Get().SetBackend(backend);
  return backend;
}

}  // namespace Vorn

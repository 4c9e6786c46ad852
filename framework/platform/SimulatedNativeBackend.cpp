/*
 * Translates calls addressed by method name into calls on the PlatformInterface simulation.
 * CallStatic optionally traces the call, matches the name, reads the arguments by position with
 * IntArg and StrArg, and hands back an answer only where the operation has one. An operation
 * without an answer, an absent optional answer and an unknown name all end in the same empty
 * value. Install makes such a back end the one the bridge uses.
 */
#include "framework/platform/SimulatedNativeBackend.h"

#include "engine/core/Trace.h"
#include "framework/VornDebug.h"
#include "framework/VornLogHelper.h"

namespace Vorn {

using engine::NativeBridge;
using engine::NativeValue;

namespace {
// A missing argument reads as 0, so a short argument list never indexes past its end.
int IntArg(const engine::NativeCall& call, size_t i) {
  return i < call.args.size() ? NativeBridge::AsInt(call.args[i]) : 0;
}
// Missing and null arguments both become empty text; a caller that must tell null from empty
// cannot use this helper.
std::string StrArg(const engine::NativeCall& call, size_t i) {
  return i < call.args.size() ? NativeBridge::AsString(call.args[i]).value_or("") : std::string();
}
// Only text is masked; flags and numbers are recorded as they are, and a value of another kind
// becomes null so that later arguments keep their positions.
void TraceCall(const engine::NativeCall& call) {
  nlohmann::ordered_json args = nlohmann::ordered_json::array();
  for (const NativeValue& v : call.args) {
    if (const auto* text = std::get_if<std::string>(&v)) {
      args.push_back(VornLogHelper::MaskPersonalData(*text));
    } else if (const auto* b = std::get_if<bool>(&v)) {
      args.push_back(*b);
    } else if (const auto* n = std::get_if<int32_t>(&v)) {
      args.push_back(*n);
    } else {
      args.push_back(nullptr);
    }
  }
  engine::Trace::Emit("native", {{"method", call.method}, {"args", std::move(args)}});
}

}  // namespace

NativeValue SimulatedNativeBackend::CallStatic(const engine::NativeCall& call) {
  // Each call into the native layer, for a tester following the run (personal values masked).
  if (engine::Trace::enabled()) TraceCall(call);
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
  } else if (m == "customMethod") {
    std::optional<std::string> param;
    // Read without StrArg because null has its own meaning here: a missing or null second argument
    // stays empty, while "" arrives as a real empty text.
    if (call.args.size() > 1) param = NativeBridge::AsString(call.args[1]);
    sim.CustomMethod(StrArg(call, 0), param);
  } else if (m == "customMethodByString") {
    if (auto answer = sim.CustomMethodByString(StrArg(call, 0), StrArg(call, 1))) return *answer;
  }
  // Everything else does nothing in the simulation.
  return {};
}

void SimulatedNativeBackend::LogException(const std::string& className, const engine::NativeException& exception) {
  (void)className, (void)exception;
}

// Each call builds a fresh simulation, so state held in the previous one does not carry over.
std::shared_ptr<SimulatedNativeBackend> SimulatedNativeBackend::Install() {
  auto backend = std::make_shared<SimulatedNativeBackend>();
  NativeBridge::Get().SetBackend(backend);
  return backend;
}

}  // namespace Vorn

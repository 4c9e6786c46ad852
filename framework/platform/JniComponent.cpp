/*
 * Carries platform operations over the native bridge, nearly all of them as thin wrappers that box
 * arguments, pick one of two Java classes through Service or Base, and unbox whatever comes back.
 * Clipboard and exit requests take a detour through the generic customMethod call instead of
 * having a native method of their own. The exception report is built differently: a text stack
 * trace is parsed into frames, and the finished exception goes straight to the bridge. The only
 * state is the pair of class names fixed at construction, so calls need no particular order.
 */
#include "framework/platform/JniComponent.h"

#include <cctype>
#include <charconv>

#include "framework/VornString.h"

namespace Vorn {

using engine::NativeBridge;
using engine::NativeValue;

namespace {
NativeValue Int(int v) { return NativeValue(int32_t(v)); }
NativeValue Str(const std::string& v) { return NativeValue(v); }

// Takes the first entry with the key and gives "" when there is none. A missing class, method or
// file thus just stays blank in the report, but a missing line number becomes "", which ParseLine
// refuses.
std::string FrameValue(const VornString::Frame& frame, const char* key) {
  for (auto& [k, v] : frame)
    if (k == key) return v;
  return "";
}

// A decimal integer as the native side parses it: optional surrounding blanks and sign.
bool ParseLine(const std::string& text, int& out) {
  // b and e close in on the text from both ends, so blank-only input leaves an empty range. The
  // casts matter because std::isspace is undefined for negative char values.
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand: "
  // +42 " gives 42.
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  auto r = std::from_chars(first, last, out);
  // Both tests are needed: the error code catches values that do not fit an int, and the end
  // pointer catches trailing text, so "12a" is refused although 12 was read.
  return r.ec == std::errc() && r.ptr == last;
}
}  // namespace

JniComponent::JniComponent(const std::string& className)
    : mAndroidObject(className), mBaseAndroidObject(kBaseClassName) {}

NativeValue JniComponent::Service(const char* method, std::vector<NativeValue> args) {
  return NativeBridge::Get().CallStatic(mAndroidObject, method, std::move(args));
}

NativeValue JniComponent::Base(const char* method, std::vector<NativeValue> args) {
  return NativeBridge::Get().CallStatic(mBaseAndroidObject, method, std::move(args));
}

void JniComponent::InitSdk(int type) { Service("initSdk", {Int(type)}); }
void JniComponent::HideLogo() { Service("hideLogo"); }
void JniComponent::Vibrate(int time) { Service("vibrate", {Int(time)}); }
bool JniComponent::IsIphoneX() { return NativeBridge::AsBool(Base("isIphoneX")); }
std::optional<std::string> JniComponent::GetChannel() { return NativeBridge::AsString(Base("getChannel")); }
void JniComponent::Login(int type) { Service("onLogin", {Int(type)}); }
bool JniComponent::IsVisitor() { return NativeBridge::AsBool(Service("isVisitor")); }

// The ad type crosses the bridge as its integer value, so renumbering AdsType changes what the
// native side receives.
bool JniComponent::CheckAd(AdsType type, const std::string& placeId) {
  return NativeBridge::AsBool(Base("checkAd", {Int(int(type)), Str(placeId)}));
}

void JniComponent::ShowAd(AdsType type, const std::string& placeId, int px, int py) {
  Base("showAd", {Int(int(type)), Str(placeId), Int(px), Int(py)});
}

void JniComponent::CloseAd(int type) { Base("closeAd", {Int(type)}); }

bool JniComponent::CheckConfigAd(const std::string& adParamJson) {
  return NativeBridge::AsBool(Base("CheckConfigAd", {Str(adParamJson)}));
}

void JniComponent::ShowConfigAd(const std::string& adParamJson) { Base("ShowConfigAd", {Str(adParamJson)}); }
void JniComponent::CloseConfigAd(const std::string& adParamJson) { Base("CloseConfigAd", {Str(adParamJson)}); }
void JniComponent::ToPay(int payId, VornPayType payType) { Base("toPay", {Int(payId), Int(int(payType))}); }

void JniComponent::ToShare(const std::string& title, const std::string& content, const std::string& url) {
  Service("toShare", {Str(title), Str(content), Str(url)});
}

void JniComponent::OnEventCount(const std::string& eventName, const std::string& paramJson) {
  Base("onEventCount", {Str(eventName), Str(paramJson)});
}

void JniComponent::OnEventUserProperty(const std::string& eventName, const std::string& param) {
  Base("onEventUserProperty", {Str(eventName), Str(param)});
}

void JniComponent::OnUserProperty(const std::string& eventName, const std::string& param) {
  Base("onUserProperty", {Str(eventName), Str(param)});
}

void JniComponent::Rate(int Star) { Service("rate", {Int(Star)}); }
void JniComponent::CopyToClipboard(const std::string& input) { CustomMethod("copyTextToClipboard", input); }
void JniComponent::DownloadApp(const std::string& url) { Service("downloadApp", {Str(url)}); }
int JniComponent::GetVersionCode() { return NativeBridge::AsInt(Service("getVersionCode")); }
// Passes an empty string, not an absent one, so CustomMethod boxes a text argument here and not an
// empty NativeValue.
void JniComponent::ExitGame() { CustomMethod("ExitGame", std::string()); }
void JniComponent::OnLoginOut() { Service("OnLoginOut"); }

// Keeps "no parameter" apart from "empty text": nullopt becomes a default NativeValue, while "" is
// boxed as a string.
void JniComponent::CustomMethod(const std::string& eventName, const std::optional<std::string>& param) {
  Base("customMethod", {Str(eventName), param ? Str(*param) : NativeValue()});
}

std::optional<std::string> JniComponent::CustomMethodByString(const std::string& eventName, const std::string& param) {
  return NativeBridge::AsString(Base("customMethodByString", {Str(eventName), Str(param)}));
}

void JniComponent::RecordCustomException(const std::string& name, const std::string& reason,
                                         const std::string& stackTraceString) {
  engine::NativeException exception;
  exception.message = name + ":" + reason;
  for (const auto& frame : VornString::ParseStackTraceString(stackTraceString)) {
    engine::NativeStackFrame f;
    f.className = FrameValue(frame, "class");
    f.method = FrameValue(frame, "method");
    f.file = FrameValue(frame, "file");
    // Leaves before LogException, so the frames gathered so far are dropped too: with lines "10",
    // "x" and "30", the second frame ends the call.
    if (!ParseLine(FrameValue(frame, "line"), f.line)) return;
    exception.frames.push_back(std::move(f));
  }
  NativeBridge::Get().LogException(mBaseAndroidObject, exception);
}

}  // namespace Vorn

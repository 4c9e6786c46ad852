/*
 * Reads what the network code needs from the global registry at the moment of the call and keeps
 * no state of its own. Where the configuration, the platform or the web-request component is not
 * registered, the getters return a built-in value, so they can be used before the registry is
 * filled.
 */
#include "framework/net/NetEnvironment.h"

#include "engine/net/WebRequestComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "framework/VornTimeUtils.h"
#include "framework/platform/PlatformComponentBase.h"

namespace Vorn {

namespace {
const VornConfigComponent* Config() { return GameEntryBase::VornConfig; }
}  // namespace

int64_t NetEnvironment::CurrentTimeMillis() { return VornTimeUtils::CurrentTimeMillis(); }

std::string NetEnvironment::DefaultChannel() {
  // The platform's channel wins: the configured name is used only when no platform is registered,
  // even if the platform gives an empty text.
  if (GameEntryBase::Platform != nullptr) return GameEntryBase::Platform->GetChannel();
  return Config() ? Config()->ChannelName : std::string("default");
}

std::string NetEnvironment::DeviceId() { return Config() ? Config()->DeviceUniqueIdentifier() : std::string(); }

std::string NetEnvironment::VersionText() { return Config() ? Config()->VersionName : std::string("1.0.0"); }

int NetEnvironment::GameId() { return Config() ? Config()->GameId : 1; }

std::string NetEnvironment::ServerUrl() {
  // Built-in address of the game server until a configuration names one.
  std::string url = "http://127.0.0.1:7008/";
  if (const VornConfigComponent* config = Config()) {
    // An empty entry leaves the built-in address in place, so the caller gets a non-empty URL
    // either way.
    std::string configured = config->netConfigs.Get(config->IsDebugTestUrl ? "TestUrl" : "OnlineUrl");
    if (!configured.empty()) url = configured;
  }
  return url;
}

bool NetEnvironment::ShowNetLog() { return Config() != nullptr && Config()->IsShowNetLog(); }

double NetEnvironment::WebRequestTimeout() {
  return GameEntryBase::WebRequest != nullptr ? GameEntryBase::WebRequest->timeout() : 30.0;
}

void NetEnvironment::LogDebug(const std::string& message) { VornDebug::Log(message, "FFCC00"); }
void NetEnvironment::LogWarning(const std::string& message) { VornDebug::LogWarning(message); }
void NetEnvironment::LogError(const std::string& message) { VornDebug::Error(message); }

}  // namespace Vorn

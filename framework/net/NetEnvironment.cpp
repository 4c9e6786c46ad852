#include "framework/net/NetEnvironment.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace Vorn {

int64_t NetEnvironment::CurrentTimeMillis() { return engine::Clock::NowUtcMs(); }

std::string NetEnvironment::DefaultChannel() { return "default"; }
std::string NetEnvironment::DeviceId() { return ""; }
std::string NetEnvironment::VersionText() { return "1.0.0"; }
int NetEnvironment::GameId() { return 1; }
std::string NetEnvironment::ServerUrl() { return "http://127.0.0.1:7008/"; }
bool NetEnvironment::ShowNetLog() { return false; }
double NetEnvironment::WebRequestTimeout() { return 30; }

void NetEnvironment::LogDebug(const std::string& message) { (void)message; }
void NetEnvironment::LogWarning(const std::string& message) { engine::Log::Warning("[Vorn] " + message); }
void NetEnvironment::LogError(const std::string& message) { engine::Log::Error("[Vorn] " + message); }

}  // namespace Vorn

#pragma once
// What the network services read from the rest of the framework: the clock, the configuration's
// addresses and envelope values, and the framework log. One place, so the services themselves
// stay free of those dependencies.
#include <cstdint>
#include <string>

namespace Vorn {

class NetEnvironment {
 public:
  // Milliseconds since 1970 (UTC) from the clock service.
  static int64_t CurrentTimeMillis();

  // Configuration values, with the configuration's defaults when none is registered.
  static std::string DefaultChannel();
  static std::string DeviceId();
  static std::string VersionText();
  static int GameId();
  // "OnlineUrl", or "TestUrl" when test addresses are chosen.
  static std::string ServerUrl();
  // Whether the command protocol logs its traffic.
  static bool ShowNetLog();
  // Seconds after which the web-request component and the command service give up.
  static double WebRequestTimeout();

  // Debug lines (written only while debugging is on) and errors (always written).
  static void LogDebug(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
};

}  // namespace Vorn

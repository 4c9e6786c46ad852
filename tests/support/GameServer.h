#pragma once
// A loopback game server for the start-up in updatable resource mode, plain or TLS: the commands
// at /app/<command>.action ("hotter" answers with `buildInfo`, the others fail), the version
// information at /version and the resources under /res/.
#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::test {
class TestIdentity;
}

namespace vorn_test {

class GameServer {
 public:
  // TLS with `tls`'s certificate when given (the client must trust its authority).
  explicit GameServer(const engine::test::TestIdentity* tls = nullptr);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  std::string Url(const std::string& path) const;
  // The --config text that points the start-up at this server.
  std::string Config() const;
  // The build information "hotter" answers with, its version check pointing at /version.
  std::string BuildInfo(const std::string& storeUrl = "https://store.example/partyplay") const;
  // Publishes a version list of `resources` (name, group, content) as resource version 5, with the
  // version information that describes it.
  void Publish(const std::vector<std::tuple<std::string, std::string, std::string>>& resources);
  // A "Base" and a "Music" resource of the given sizes.
  void Publish(size_t baseBytes, size_t musicBytes);

  int Commands(const std::string& name);
  std::vector<std::string> DeviceIds();  // the "mDeviceId" of every command received
  std::vector<std::string> Requested();  // resource paths asked for, in order
  void Put(const std::string& path, const std::string& content);

  std::atomic<bool> failHotter{false};
  std::string buildInfo = "{}";
  std::string versionInfo = "{}";

 private:
  static nlohmann::json Envelope(const std::string& body);

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, int> commands_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> requested_;
  std::vector<std::string> deviceIds_;
};

}  // namespace vorn_test

/*
 * Runs an httplib server on its own thread at a free loopback port and answers the start-up's
 * requests from memory. The addresses in Config, BuildInfo and Publish contain that port, so they
 * can only be built once the constructor has bound it. Publish fills the file table and writes
 * version information that matches it; the handlers then serve both and record what was asked.
 * Handlers run on the server's threads while a test reads the counts from its own, so the tables
 * and records are guarded by one mutex.
 */
#include "support/GameServer.h"

#include <chrono>

#include "engine/app/ResourceVersionList.h"
#include "framework/net/CommandProtocol.h"
#include "support/TestCertificates.h"

namespace vorn_test {

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// SSLServer derives from Server, so both kinds share the routes below. The order matters: routes
// are set before listening starts, and the port is bound before the thread exists, so port_ is
// known when the constructor returns.
GameServer::GameServer(const engine::test::TestIdentity* tls)
    : server_(tls ? std::make_unique<httplib::SSLServer>(tls->cert(), tls->key())
                  : std::make_unique<httplib::Server>()),
      scheme_(tls ? "https" : "http") {
  server_->Post(R"(/app/(\w+)\.action)", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string command = req.matches[1];
    std::lock_guard lock(mutex_);
    // Counted before the failure check, so refused tries show up in Commands.
    ++commands_[command];
    deviceIds_.push_back(Envelope(req.body).value("mDeviceId", std::string("(none)")));
    if (command != "hotter" || failHotter) {
      res.status = 500;
      return;
    }
    // buildInfo is pasted in unquoted as the value of mData, so it must be valid JSON itself. The
    // timestamp is the one from the request, sent back.
    const std::string reply = R"({"responseMsg":{"mCommand":"hotter","mTimestamp":")" +
                              Envelope(req.body).value("mTimestamp", std::string()) + R"(","mData":)" + buildInfo +
                              "}}";
    res.set_content(Vorn::CommandProtocol::CompressText(reply), "text/plain");
  });
  server_->Get("/version", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    res.set_content(versionInfo, "application/json");
  });
  server_->Get(R"(/res/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    const std::string path = req.matches[1];
    // Recorded before the lookup, so a path that ends in 404 is listed too. It lacks the leading
    // "/res/".
    requested_.push_back(path);
    auto it = files_.find(path);
    if (it == files_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "application/octet-stream");
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits up to 5000 sleeps of a millisecond for the loop to run, then goes on regardless.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// stop() makes listen_after_bind return, which lets the join finish. Destroying a thread that is
// still joinable would end the program.
GameServer::~GameServer() {
  server_->stop();
  thread_.join();
}

std::string GameServer::Url(const std::string& path) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::string GameServer::Config() const {
  return R"({"netConfigs":{"CommonUrl":")" + Url("/app/") + R"("},"ResourceMode":"Updatable"})";
}

std::string GameServer::BuildInfo(const std::string& storeUrl) const {
  return R"({"mGameVersion":"1.0.0","mInternalGameVersion":7,"mCheckVersionUrl":")" + Url("/version") +
         R"(","mStandaloneAppUrl":")" + storeUrl + R"("})";
}

void GameServer::Publish(const std::vector<std::tuple<std::string, std::string, std::string>>& resources) {
  engine::ResourceVersionList list;
  list.internalResourceVersion = 5;
  // Agrees with the game version 1.0.0 in BuildInfo and the resource version 5 above; changing one
  // of them means changing the prefix.
  const std::string prefix = "1_0_0_5/Windows64/";
  for (const auto& [name, group, content] : resources) {
    engine::ResourceVersionList::Resource r;
    r.name = name;
    r.group = group;
    r.length = static_cast<int64_t>(content.size());
    r.hashCode = engine::ResourceVersionList::Hash(Bytes(content));
    // Contents are served uncompressed, so the zip length and hash equal the plain ones.
    r.zipLength = r.length;
    r.zipHashCode = r.hashCode;
    list.resources.push_back(r);
    Put(prefix + name, content);
  }
  const std::string text = list.ToJson();
  Put(prefix + "GameResourceVersion.dat", text);
  const int hash = engine::ResourceVersionList::Hash(Bytes(text));
  const std::string len = std::to_string(text.size());
  // Locked only now, because Put takes the same mutex, which is not recursive; holding it from the
  // start would deadlock.
  std::lock_guard lock(mutex_);
  versionInfo = R"({"ForceGameUpdate":false,"LatestGameVersion":"1.0.1","InternalResourceVersion":5,)"
                R"("GameUpdateUrl":")" +
                Url("/res") + R"(","VersionListLength":)" + len + R"(,"VersionListHashCode":)" + std::to_string(hash) +
                R"(,"VersionListZipLength":)" + len + R"(,"VersionListZipHashCode":)" + std::to_string(hash) + "}";
}

void GameServer::Publish(size_t baseBytes, size_t musicBytes) {
  Publish({{"Base/base.bin", "Base", std::string(baseBytes, 'x')},
           {"Music/theme.bin", "Music", std::string(musicBytes, 'x')}});
}

int GameServer::Commands(const std::string& name) {
  std::lock_guard lock(mutex_);
  // The lookup inserts 0 for a command not yet received, so it changes the map and needs the lock.
  return commands_[name];
}

std::vector<std::string> GameServer::DeviceIds() {
  std::lock_guard lock(mutex_);
  return deviceIds_;
}

std::vector<std::string> GameServer::Requested() {
  std::lock_guard lock(mutex_);
  return requested_;
}

void GameServer::Put(const std::string& path, const std::string& content) {
  std::lock_guard lock(mutex_);
  files_[path] = content;
}

// Undoes the request's percent encoding and hands the rest to DecodeReply. A wrong prefix,
// undecodable text or JSON that is not an object gives an empty object, so callers can always ask
// for a value with a default.
nlohmann::json GameServer::Envelope(const std::string& body) {
  const std::string prefix = "requestMsg%3d";
  if (body.rfind(prefix, 0) != 0) return nlohmann::json::object();
  std::string b64;
  for (size_t i = prefix.size(); i < body.size(); ++i) {
    // "%2B" becomes '+': the two digits are read as hexadecimal 43 and skipped. A '%' with fewer
    // than two characters after it is copied as it stands.
    if (body[i] == '%' && i + 2 < body.size()) {
      b64 += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      b64 += body[i];
    }
  }
  auto text = Vorn::CommandProtocol::DecodeReply(Bytes(b64));
  if (!text) return nlohmann::json::object();
  // With exceptions turned off, bad JSON yields a discarded value, which contains nothing and is
  // no object, and so ends as the empty object below.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.contains("responseMsg")) j = j["responseMsg"];
  return j.is_object() ? j : nlohmann::json::object();
}

}  // namespace vorn_test

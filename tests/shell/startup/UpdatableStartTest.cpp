// The start-up in updatable resource mode against a loopback game server: the build information
// command, the version information, the version list and the resource groups.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/app/BaseComponent.h"
#include "engine/app/ResourceVersionList.h"
#include "engine/app/SettingComponent.h"
#include "framework/net/CommandProtocol.h"
#include "shell/procedure/ProcedureCheckVersion.h"
#include "tests/shell/startup/StartupFixture.h"

namespace Vorn::Main::Testing {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The game server: "hotter" at /app/hotter.action, the version information at /version and the
// resources under /res/.
class GameServer {
 public:
  GameServer() {
    server_.Post(R"(/app/(\w+)\.action)", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string command = req.matches[1];
      std::lock_guard lock(mutex_);
      ++commands_[command];
      deviceIds_.push_back(Envelope(req.body).value("mDeviceId", std::string("(none)")));
      if (command != "hotter" || failHotter) {
        res.status = 500;
        return;
      }
      const std::string reply = R"({"responseMsg":{"mCommand":"hotter","mTimestamp":")" +
                                Envelope(req.body).value("mTimestamp", std::string()) + R"(","mData":)" + buildInfo +
                                "}}";
      res.set_content(Vorn::CommandProtocol::CompressText(reply), "text/plain");
    });
    server_.Get("/version", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      res.set_content(versionInfo, "application/json");
    });
    server_.Get(R"(/res/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      const std::string path = req.matches[1];
      requested_.push_back(path);
      auto it = files_.find(path);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~GameServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::string Config() const {
    return R"({"netConfigs":{"CommonUrl":")" + Url("/app/") + R"("},"ResourceMode":"Updatable"})";
  }
  int Commands(const std::string& name) {
    std::lock_guard lock(mutex_);
    return commands_[name];
  }
  // The "mDeviceId" of every command received.
  std::vector<std::string> DeviceIds() {
    std::lock_guard lock(mutex_);
    return deviceIds_;
  }
  std::vector<std::string> Requested() {
    std::lock_guard lock(mutex_);
    return requested_;
  }
  void Put(const std::string& path, const std::string& content) {
    std::lock_guard lock(mutex_);
    files_[path] = content;
  }

  std::atomic<bool> failHotter{false};
  std::string buildInfo = "{}";
  std::string versionInfo = "{}";

 private:
  // The command envelope a request carries (its time stamp goes back with the reply).
  static nlohmann::json Envelope(const std::string& body) {
    const std::string prefix = "requestMsg%3d";
    if (body.rfind(prefix, 0) != 0) return nlohmann::json::object();
    std::string b64;
    for (size_t i = prefix.size(); i < body.size(); ++i) {
      if (body[i] == '%' && i + 2 < body.size()) {
        b64 += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        b64 += body[i];
      }
    }
    auto text = Vorn::CommandProtocol::DecodeReply(Bytes(b64));
    if (!text) return nlohmann::json::object();
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.contains("responseMsg")) j = j["responseMsg"];
    return j.is_object() ? j : nlohmann::json::object();
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, int> commands_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> requested_;
  std::vector<std::string> deviceIds_;
};

class UpdatableStartTest : public StartupFixture {
 protected:
  void TearDown() override {
    Stop();
    StartupFixture::TearDown();
  }
  std::string BuildInfo(const std::string& storeUrl = "https://store.example/partyplay") const {
    return R"({"mGameVersion":"1.0.0","mInternalGameVersion":7,"mCheckVersionUrl":")" + server.Url("/version") +
           R"(","mStandaloneAppUrl":")" + storeUrl + R"("})";
  }
  // Publishes a version list of one "Base" and one "Music" resource of the given sizes, under the
  // update prefix of resource version 5.
  void Publish(size_t baseBytes, size_t musicBytes) {
    engine::ResourceVersionList list;
    list.internalResourceVersion = 5;
    const std::string prefix = "1_0_0_5/Windows64/";
    for (auto [name, group, size] :
         {std::tuple{"Base/base.bin", "Base", baseBytes}, std::tuple{"Music/theme.bin", "Music", musicBytes}}) {
      const std::string content(size, 'x');
      engine::ResourceVersionList::Resource r;
      r.name = name;
      r.group = group;
      r.length = static_cast<int64_t>(size);
      r.hashCode = engine::ResourceVersionList::Hash(Bytes(content));
      r.zipLength = r.length;
      r.zipHashCode = r.hashCode;
      list.resources.push_back(r);
      server.Put(prefix + name, content);
    }
    const std::string text = list.ToJson();
    server.Put(prefix + "GameResourceVersion.dat", text);
    const int hash = engine::ResourceVersionList::Hash(Bytes(text));
    const std::string len = std::to_string(text.size());
    server.versionInfo = R"({"ForceGameUpdate":false,"LatestGameVersion":"1.0.1","InternalResourceVersion":5,)"
                         R"("GameUpdateUrl":")" +
                         server.Url("/res") + R"(","VersionListLength":)" + len + R"(,"VersionListHashCode":)" +
                         std::to_string(hash) + R"(,"VersionListZipLength":)" + len + R"(,"VersionListZipHashCode":)" +
                         std::to_string(hash) + "}";
  }
  // Resource requests since the server's request list was `from` long.
  std::vector<std::string> RequestedSince(size_t from) {
    auto all = server.Requested();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }

  GameServer server;
};

TEST_F(UpdatableStartTest, CommandsCarryTheDeviceIdKeptInTheSaveFolder) {
  server.buildInfo = BuildInfo();
  Publish(10, 10);
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return server.Commands("hotter") >= 1; }));
  Stop();
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return server.Commands("hotter") >= 2; }));
  const auto ids = server.DeviceIds();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids.front().size(), 32u) << ids.front();
  for (const std::string& id : ids) EXPECT_EQ(id, ids.front());
}

TEST_F(UpdatableStartTest, BuildInformationFailingFourTimesAsksAndItsButtonTriesFourTimesMore) {
  server.failHotter = true;
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(server.Commands("hotter"), 4);
  ASSERT_EQ(Dialogs().size(), 1u);
  ConfirmForm* dialog = Dialogs()[0];
  EXPECT_EQ(dialog->MessageText->text(), "Network error: the update settings did not arrive.");
  EXPECT_EQ(dialog->ConfirmText->text(), "Retry");
  EXPECT_EQ(dialog->CancelText->text(), "Cancel");
  EXPECT_FALSE(dialog->CancelText->transform()->parent()->gameObject()->activeSelf());

  dialog->OnClick(true);
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(server.Commands("hotter"), 8);
  EXPECT_EQ(Current(), "ProcedureCheckVersion");

  // Once the server answers, the button's tries go on to the version information.
  server.failHotter = false;
  server.buildInfo = BuildInfo();
  Publish(10, 10);
  Dialogs()[0]->OnClick(true);
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }));
  EXPECT_EQ(server.Commands("hotter"), 9);
  EXPECT_EQ(GameEntry::Setting->GetInt("ResourceVersion"), 7);
}

TEST_F(UpdatableStartTest, ForcedGameUpdateOpensTheStorePageAndGoesNoFurther) {
  server.buildInfo = BuildInfo();
  server.versionInfo = R"({"ForceGameUpdate":true,"LatestGameVersion":"2.0.0","InternalResourceVersion":5})";
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !opened.empty(); }));
  eng->StepFrames(60);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/partyplay"});
  EXPECT_TRUE(Logged("DownloadApp:https://store.example/partyplay", engine::LogLevel::Error));
  EXPECT_EQ(NativeCallsMentioning("https://store.example/partyplay"), 1);
  EXPECT_EQ(Current(), "ProcedureCheckVersion");
  EXPECT_FALSE(Reached("ProcedureUpdateResource"));
  EXPECT_FALSE(Reached("ProcedurePreload"));
}

TEST_F(UpdatableStartTest, VersionInformationLargerThanAReplyMayBeIsRefusedUnread) {
  server.buildInfo = BuildInfo();
  server.versionInfo =
      R"({"ForceGameUpdate":true,"pad":")" + std::string(Vorn::CommandProtocol::kMaxReplyBytes, 'x') + "\"}";
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(Dialogs()[0]->MessageText->text(), "Network error: the resource settings did not arrive.");
  EXPECT_TRUE(opened.empty());  // never read, so never followed
  EXPECT_EQ(Current(), "ProcedureCheckVersion");
}

TEST_F(UpdatableStartTest, StorePageThatIsNotAWebAddressIsNotOpened) {
  server.buildInfo = BuildInfo("file:///etc/passwd");
  server.versionInfo = R"({"ForceGameUpdate":true})";
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return Logged("not a web address", engine::LogLevel::Error); }));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(NativeCallsMentioning("passwd"), 0);
  EXPECT_EQ(Current(), "ProcedureCheckVersion");
}

TEST_F(UpdatableStartTest, OutOfDateResourcesUpdateBaseThenMusicAskingOnlyAboveTwoMebibytes) {
  struct Case {
    size_t base;
    bool asks;
  };
  // The Music resource is 10 bytes; the total is 2,097,152 or one byte more.
  for (const Case& c : {Case{2097142, false}, Case{2097143, true}}) {
    SCOPED_TRACE(c.base + 10);
    Stop();
    trace.clear();
    fs::remove_all(save.path);
    fs::create_directories(save.path);
    server.buildInfo = BuildInfo();
    Publish(c.base, 10);
    const size_t from = server.Requested().size();
    Boot(server.Config());
    ASSERT_TRUE(RunUntil(
        [&] { return Reached("ProcedureUpdateResource") && (!Dialogs().empty() || Reached("ProcedurePreload")); }));
    if (c.asks) {
      ASSERT_EQ(Dialogs().size(), 1u);
      ConfirmForm* dialog = Dialogs()[0];
      EXPECT_EQ(dialog->MessageText->text(), "A new version is out.\nUpdate before you play for a smoother game.");
      EXPECT_EQ(dialog->ConfirmText->text(), "Update");
      EXPECT_EQ(dialog->CancelText->text(), "Quit");
      EXPECT_TRUE(dialog->CancelText->transform()->parent()->gameObject()->activeSelf());
      for (const auto& p : RequestedSince(from)) EXPECT_EQ(p.find("Base/"), std::string::npos) << p;
      dialog->OnClick(true);
    } else {
      EXPECT_TRUE(Dialogs().empty());
    }
    ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }));
    // "Base" is downloaded before "Music".
    const auto requested = RequestedSince(from);
    auto base = std::find_if(requested.begin(), requested.end(), [](auto& p) { return p.find("Base/") != p.npos; });
    auto music = std::find_if(requested.begin(), requested.end(), [](auto& p) { return p.find("Music/") != p.npos; });
    ASSERT_NE(base, requested.end());
    ASSERT_NE(music, requested.end());
    EXPECT_LT(base - requested.begin(), music - requested.begin());
    EXPECT_TRUE(fs::exists(save.path / "Resources" / "Music" / "theme.bin"));
    const std::vector<std::string> expected = {
        "ProcedureLaunch",  "ProcedureSplash",   "ProcedureCheckVersion", "ProcedureUpdateResource",
        "ProcedurePreload", "ProcedureInitData", "ProcedureMain"};
    EXPECT_EQ(Procedures(), expected);
  }
}

TEST_F(UpdatableStartTest, NoConnectionAsksAndItsButtonChecksAgain) {
  server.buildInfo = BuildInfo();
  Publish(10, 10);
  Boot(server.Config());
  bool reachable = false;
  Vorn::PlatformEnvironment::GetReachability = [&] {
    return reachable ? Vorn::PlatformEnvironment::Reachability::ReachableViaLocalAreaNetwork
                     : Vorn::PlatformEnvironment::Reachability::NotReachable;
  };
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(Dialogs()[0]->MessageText->text(), "Could not connect. Please check your network.");
  EXPECT_EQ(Dialogs()[0]->ConfirmText->text(), "Retry");
  EXPECT_EQ(server.Commands("hotter"), 0);
  reachable = true;
  Dialogs()[0]->OnClick(true);
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }));
}

TEST_F(UpdatableStartTest, VersionListThatDoesNotMatchIsTriedFourTimesThenOffered) {
  server.buildInfo = BuildInfo();
  Publish(10, 10);
  server.Put("1_0_0_5/Windows64/GameResourceVersion.dat", "not the list the version information describes");
  const size_t from = server.Requested().size();
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(Dialogs()[0]->MessageText->text(), "Network error: the resource list did not arrive.");
  EXPECT_EQ(Dialogs()[0]->ConfirmText->text(), "Retry!");
  int lists = 0;
  for (const auto& p : RequestedSince(from)) lists += p.find("GameResourceVersion.dat") != std::string::npos;
  EXPECT_EQ(lists, 4);
  EXPECT_EQ(Current(), "ProcedureCheckVersion");
}

TEST_F(UpdatableStartTest, AGroupThatKeepsFailingRestartsFromBaseThreeTimesThenAsks) {
  server.buildInfo = BuildInfo();
  Publish(10, 10);
  server.Put("1_0_0_5/Windows64/Music/theme.bin", "damaged");  // fails its length and hash check
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(Dialogs()[0]->MessageText->text(), "The network is poor.");
  EXPECT_EQ(Dialogs()[0]->ConfirmText->text(), "Retry");
  int failures = 0;
  for (const auto& [level, message] : logs)
    failures += message.find("Update other resources complete with errors.") != std::string::npos;
  EXPECT_EQ(failures, 4);
  EXPECT_EQ(Current(), "ProcedureUpdateResource");
  // The damage repaired, the button downloads again and the start-up goes on.
  Publish(10, 10);
  Dialogs()[0]->OnClick(true);
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }));
}

TEST_F(UpdatableStartTest, DecliningALargeDownloadQuits) {
  server.buildInfo = BuildInfo();
  Publish(2097143, 10);
  const size_t from = server.Requested().size();
  Boot(server.Config());
  engine::ShutdownType asked = engine::ShutdownType::None;
  root->GetComponent<engine::BaseComponent>()->SetShutdownHandler([&](engine::ShutdownType type) { asked = type; });
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  Dialogs()[0]->OnClick(false);
  eng->StepFrames(30);
  EXPECT_EQ(asked, engine::ShutdownType::Quit);
  for (const auto& p : RequestedSince(from)) EXPECT_EQ(p.find("Base/"), std::string::npos) << p;
}

}  // namespace
}  // namespace Vorn::Main::Testing

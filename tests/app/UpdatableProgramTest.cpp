// The built program in updatable resource mode against a loopback game server, plain and TLS: the
// build information ("hotter"), the version information and list, a resource update, and a
// version list that keeps failing until its dialog asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/GameServer.h"
#include "support/TestCertificates.h"
#include "tests/app/ProgramFixture.h"

namespace {

using vorn_test::GameServer;

class UpdatableProgram : public Program, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Program::SetUp();
    if (GetParam()) {
      ca_ = std::make_unique<engine::test::TestCa>();
      identity_ = std::make_unique<engine::test::TestIdentity>(ca_->Issue({"127.0.0.1"}));
      trust_ = std::make_unique<engine::test::TrustedCertificates>(
          std::vector<const engine::test::TestIdentity*>{&ca_->identity()});
    }
    server_ = std::make_unique<GameServer>(identity_.get());
    server_->buildInfo = server_->BuildInfo();
  }
  void TearDown() override {
    server_.reset();
    trust_.reset();
    Program::TearDown();
  }
  // The server's configuration, with `more` members ("\"a\":1,") before the rest.
  std::string ConfigFile(const std::string& more = "") {
    const fs::path p = dir_ / "config.json";
    std::ofstream(p) << "{" + more + server_->Config().substr(1);
    return p.string();
  }
  static std::vector<std::string> Procedures(const ProgramRun& run) {
    std::vector<std::string> names;
    for (auto& l : run.Of("procedure")) names.push_back(l.value("name", ""));
    return names;
  }
  int ListRequests() {
    int lists = 0;
    for (const auto& p : server_->Requested()) lists += p.find("GameResourceVersion.dat") != std::string::npos;
    return lists;
  }

  std::unique_ptr<engine::test::TestCa> ca_;
  std::unique_ptr<engine::test::TestIdentity> identity_;
  std::unique_ptr<engine::test::TrustedCertificates> trust_;
  std::unique_ptr<GameServer> server_;
};

TEST_P(UpdatableProgram, ChecksTheVersionAndUpdatesItsResourcesThenReachesHome) {
  server_->Publish(1000, 10);
  const ProgramRun run = Start("--seconds 60 --config '" + ConfigFile() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_GE(server_->Commands("hotter"), 1);
  EXPECT_EQ(ListRequests(), 1);
  const auto requested = server_->Requested();
  EXPECT_NE(std::find(requested.begin(), requested.end(), "1_0_0_5/Windows64/Base/base.bin"), requested.end());
  EXPECT_TRUE(fs::exists(dir_ / "save" / "Resources" / "Music" / "theme.bin"));
  const std::vector<std::string> expected = {
      "ProcedureLaunch",  "ProcedureSplash",   "ProcedureCheckVersion", "ProcedureUpdateResource",
      "ProcedurePreload", "ProcedureInitData", "ProcedureMain"};
  EXPECT_EQ(Procedures(run), expected);
  EXPECT_TRUE(run.Of("dialog").empty());
  // The waits on the server are in the trace, each begun one ended.
  const auto waits = run.Of("net_wait");
  ASSERT_GE(waits.size(), 2u);
  EXPECT_TRUE(waits.front().value("waiting", false));
  EXPECT_FALSE(waits.back().value("waiting", true));
}

TEST_P(UpdatableProgram, AVersionListThatNeverMatchesAsksAfterFourTries) {
  server_->Publish(10, 10);
  server_->Put("1_0_0_5/Windows64/GameResourceVersion.dat", "not the list the version information describes");
  const ProgramRun run = Start("--seconds 400 --config '" + ConfigFile() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  const auto dialogs = run.Of("dialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].value("message", ""), "Network error: the resource list did not arrive.");
  EXPECT_EQ(ListRequests(), 4);
  EXPECT_EQ(Procedures(run).back(), "ProcedureCheckVersion");
}

// Replies that carry secrets and a person's data under many key names: with every log flag on, none
// of the values reaches the log file, stderr or the trace.
TEST_P(UpdatableProgram, PlantedSecretsInRepliesNeverReachTheLog) {
  const std::vector<std::string> keys = {"apiKey",   "pwd",          "firstName",  "lastName",  "credential",
                                         "refresh",  "accessKey",    "privateKey", "birthdate", "street",
                                         "zip",      "passport",     "X-Api-Key",  "pin",       "auth",
                                         "Password", "clientSecret", "surname",    "postcode",  "refresh_token"};
  std::string planted;
  std::vector<std::string> values;
  for (size_t i = 0; i < keys.size(); ++i) {
    values.push_back("plantedvalue" + std::string(1, static_cast<char>('a' + i)) + "qx");
    planted += ",\"" + keys[i] + "\":\"" + values.back() + "\"";
  }
  std::string info = server_->BuildInfo();
  server_->buildInfo = info.substr(0, info.size() - 1) + planted + "}";
  server_->Publish(10, 10);
  {
    // The version information too, whose reader logs what it could not use.
    std::string v = server_->versionInfo;
    server_->versionInfo = v.substr(0, v.size() - 1) + planted + "}";
  }
  const ProgramRun run = Start(
      "--seconds 30 --config '" +
      ConfigFile(R"("mCustomDic":{"ShowAllLog":true,"ShowNetLog":true,"LogLocalWriter":true,"OpenCheckNet":true},)") +
      "'");
  EXPECT_EQ(run.status, 0) << run.err;
  std::string everything = run.err + run.out;
  for (const auto& l : run.lines) everything += l.dump() + "\n";
  int logFiles = 0;
  for (const auto& f : fs::directory_iterator(dir_ / "save" / "Logs")) {
    std::ifstream in(f.path(), std::ios::binary);
    everything.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ++logFiles;
  }
  EXPECT_EQ(logFiles, 1);
  EXPECT_NE(everything.find("hotter"), std::string::npos);  // the exchange is in the log
  for (size_t i = 0; i < keys.size(); ++i) {
    const size_t at = everything.find(values[i]);
    EXPECT_EQ(at, std::string::npos) << keys[i] << " in: "
                                     << everything.substr(at == std::string::npos ? 0 : (at < 200 ? 0 : at - 200), 260);
  }
}

INSTANTIATE_TEST_SUITE_P(Transport, UpdatableProgram, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Https" : "Http"; });

}  // namespace

// The start-up in updatable resource mode against a loopback game server: the build information
// command, the version information, the version list and the resource groups.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/app/BaseComponent.h"
#include "engine/app/ResourceVersionList.h"
#include "engine/app/SettingComponent.h"
#include "framework/net/CommandProtocol.h"
#include "shell/procedure/ProcedureCheckVersion.h"
#include "shell/procedure/ProcedureUpdateResource.h"
#include "support/GameServer.h"
#include "tests/shell/startup/StartupFixture.h"

namespace Vorn::Main::Testing {
namespace {

using vorn_test::GameServer;

// One server lives through the whole test and outlasts each boot, so a test can stop and boot
// again against the same published files. Its counts and request lists keep growing across boots,
// which is why some tests note the list length first and look only at what follows.
class UpdatableStartTest : public StartupFixture {
 protected:
  // The client stops here, while the server still listens. `server` belongs to this derived class
  // and is therefore destroyed before anything StartupFixture holds.
  void TearDown() override {
    Stop();
    StartupFixture::TearDown();
  }
  // Only returns the text. A test has to assign it to server.buildInfo before booting, otherwise
  // "hotter" answers with an empty object.
  std::string BuildInfo(const std::string& storeUrl = "https://store.example/partyplay") const {
    return server.BuildInfo(storeUrl);
  }
  // Also rewrites server.versionInfo, so a test that wants a damaged file calls Put after this,
  // and a test that writes its own version information does not call it.
  void Publish(size_t baseBytes, size_t musicBytes) { server.Publish(baseBytes, musicBytes); }
  // Resource requests since the server's request list was `from` long.
  std::vector<std::string> RequestedSince(size_t from) {
    // Works on a single copy, so both iterators belong to the same vector. `from` is clamped to
    // its size: a mark beyond the end gives an empty result.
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
  // The second boot can only repeat the id by reading what the first one stored. The server is not
  // reset, so the wait that follows is for a total of two commands.
  Stop();
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return server.Commands("hotter") >= 2; }));
  // Holds the id of each command, not just "hotter". A command without one is recorded as
  // "(none)", which would fail the comparison with the first id.
  const auto ids = server.DeviceIds();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids.front().size(), 32u) << ids.front();
  for (const std::string& id : ids) EXPECT_EQ(id, ids.front());
}

TEST_F(UpdatableStartTest, BuildInformationFailingFourTimesAsksAndItsButtonTriesFourTimesMore) {
  server.failHotter = true;
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  // Refused commands are counted too: one try and three repeats make 4. The next round brings the
  // total to 8, and the single successful try after that to 9.
  EXPECT_EQ(server.Commands("hotter"), 4);
  ASSERT_EQ(Dialogs().size(), 1u);
  ConfirmForm* dialog = Dialogs()[0];
  EXPECT_EQ(dialog->MessageText->text(), "Network error: the update settings did not arrive.");
  EXPECT_EQ(dialog->ConfirmText->text(), "Retry");
  EXPECT_EQ(dialog->CancelText->text(), "Cancel");
  // The cancel label is filled in even on a dialog with one button. What hides the button is its
  // parent object being inactive, so that object is checked and not the text.
  EXPECT_FALSE(dialog->CancelText->transform()->parent()->gameObject()->activeSelf());

  dialog->OnClick(true);
  // This wait relies on the click having taken the old dialog out of Dialogs(). Were it still
  // listed, the wait would end at once and the count below would fall short of 8.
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
  // The 7 is mInternalGameVersion from the build information. The published resource version is 5,
  // so storing the wrong one of the two would show here.
  EXPECT_EQ(GameEntry::Setting->GetInt("ResourceVersion"), 7);
}

TEST_F(UpdatableStartTest, ForcedGameUpdateOpensTheStorePageAndGoesNoFurther) {
  server.buildInfo = BuildInfo();
  // Carries no version list fields, because the start-up must stop at the forced update before it
  // needs them.
  server.versionInfo = R"({"ForceGameUpdate":true,"LatestGameVersion":"2.0.0","InternalResourceVersion":5})";
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !opened.empty(); }));
  // A second's worth of extra frames gives a repeated opening or a move to the next procedure time
  // to show up before the checks.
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
  // The padding alone is as long as the limit, so the whole body is certainly over it.
  // ForceGameUpdate is true so that reading the body in spite of its size would open the store
  // page and fail the test.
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
  // Nothing is opened in this case, so the logged refusal is the only sign that the address has
  // been looked at. Checking `opened` earlier would pass without proving anything.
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
    // Names the case in a failure by its total: 2,097,142 + 10 = 2,097,152, exactly 2 * 1024 *
    // 1024, which must not ask; 2,097,153 must.
    SCOPED_TRACE(c.base + 10);
    // Each case starts as a first run. The client is stopped before its save folder is emptied, so
    // the second case finds none of the resources the first one downloaded.
    Stop();
    trace.clear();
    fs::remove_all(save.path);
    fs::create_directories(save.path);
    server.buildInfo = BuildInfo();
    Publish(c.base, 10);
    // Taken anew for each case, since the server still remembers the downloads of the case before.
    const size_t from = server.Requested().size();
    Boot(server.Config());
    // Ends on either outcome, the dialog or the preload, so a wrong choice fails at the checks
    // below and not by running out of time.
    ASSERT_TRUE(RunUntil(
        [&] { return Reached("ProcedureUpdateResource") && (!Dialogs().empty() || Reached("ProcedurePreload")); }));
    if (c.asks) {
      ASSERT_EQ(Dialogs().size(), 1u);
      ConfirmForm* dialog = Dialogs()[0];
      EXPECT_EQ(dialog->MessageText->text(), "A new version is out.\nUpdate before you play for a smoother game.");
      EXPECT_EQ(dialog->ConfirmText->text(), "Update");
      EXPECT_EQ(dialog->CancelText->text(), "Quit");
      EXPECT_TRUE(dialog->CancelText->transform()->parent()->gameObject()->activeSelf());
      // Nothing of the first group may be fetched before the player has agreed.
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
    // Compares the positions of the first request of each group, which is enough because each
    // group has one resource here.
    EXPECT_LT(base - requested.begin(), music - requested.begin());
    EXPECT_TRUE(fs::exists(save.path / "Resources" / "Music" / "theme.bin"));
    // The list is compared whole, so a procedure entered twice or out of order fails as well as a
    // missing one.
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
  // `reachable` is captured by reference, so setting it later changes what the next check sees
  // without installing another function.
  Vorn::PlatformEnvironment::GetReachability = [&] {
    return reachable ? Vorn::PlatformEnvironment::Reachability::ReachableViaLocalAreaNetwork
                     : Vorn::PlatformEnvironment::Reachability::NotReachable;
  };
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(Dialogs()[0]->MessageText->text(), "Could not connect. Please check your network.");
  EXPECT_EQ(Dialogs()[0]->ConfirmText->text(), "Retry");
  // The connection is checked before any command goes out; a count above 0 would mean that the
  // order had changed.
  EXPECT_EQ(server.Commands("hotter"), 0);
  reachable = true;
  Dialogs()[0]->OnClick(true);
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }));
}

TEST_F(UpdatableStartTest, VersionListThatDoesNotMatchIsTriedFourTimesThenOffered) {
  server.buildInfo = BuildInfo();
  Publish(10, 10);
  // Put comes after Publish, so the version information still gives the length and hash of the
  // real list while the server hands out this text.
  server.Put("1_0_0_5/Windows64/GameResourceVersion.dat", "not the list the version information describes");
  const size_t from = server.Requested().size();
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(Dialogs()[0]->MessageText->text(), "Network error: the resource list did not arrive.");
  EXPECT_EQ(Dialogs()[0]->ConfirmText->text(), "Retry!");
  int lists = 0;
  // Each comparison adds 0 or 1, so this counts the requests for the list: one try and three
  // repeats.
  for (const auto& p : RequestedSince(from)) lists += p.find("GameResourceVersion.dat") != std::string::npos;
  EXPECT_EQ(lists, 4);
  EXPECT_EQ(Current(), "ProcedureCheckVersion");
}

TEST_F(UpdatableStartTest, AGroupThatKeepsFailingRestartsFromBaseThreeTimesThenAsks) {
  server.buildInfo = BuildInfo();
  Publish(10, 10);
  // The list promises 10 bytes of 'x' while the server now sends 7 other bytes. "Base" stays
  // intact, so only the second group fails.
  server.Put("1_0_0_5/Windows64/Music/theme.bin", "damaged");  // fails its length and hash check
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  EXPECT_EQ(Dialogs()[0]->MessageText->text(), "The network is poor.");
  EXPECT_EQ(Dialogs()[0]->ConfirmText->text(), "Retry");
  int failures = 0;
  for (const auto& [level, message] : logs)
    failures += message.find("Update other resources complete with errors.") != std::string::npos;
  // The first pass and three restarts each log the failure once before the dialog appears.
  EXPECT_EQ(failures, 4);
  EXPECT_EQ(Current(), "ProcedureUpdateResource");
  // The damage repaired, the button downloads again and the start-up goes on.
  Publish(10, 10);
  Dialogs()[0]->OnClick(true);
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }));
}

TEST_F(UpdatableStartTest, DecliningALargeDownloadQuits) {
  server.buildInfo = BuildInfo();
  // 2,097,143 + 10 = 2,097,153 bytes, one above the size that downloads without asking.
  Publish(2097143, 10);
  const size_t from = server.Requested().size();
  Boot(server.Config());
  engine::ShutdownType asked = engine::ShutdownType::None;
  root->GetComponent<engine::BaseComponent>()->SetShutdownHandler([&](engine::ShutdownType type) { asked = type; });
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  Dialogs()[0]->OnClick(false);
  // Leaves time for the quit to reach the handler, and for a download wrongly started by the
  // refusal to appear in the request list.
  eng->StepFrames(30);
  EXPECT_EQ(asked, engine::ShutdownType::Quit);
  for (const auto& p : RequestedSince(from)) EXPECT_EQ(p.find("Base/"), std::string::npos) << p;
}

// A device that cannot store the downloads is told so at once, not as a network fault retried.
TEST_F(UpdatableStartTest, ResourcesThatCannotBeStoredAskAtOnceWithoutCallingItTheNetwork) {
  server.buildInfo = BuildInfo();
  Publish(10, 10);
  // A plain file under this name makes it impossible to create anything below it. The temporary
  // stream is closed at the end of the statement, so the file exists before the boot.
  std::ofstream(save.path / "Resources") << "a file where the resource folder goes";
  const size_t from = server.Requested().size();
  Boot(server.Config());
  ASSERT_TRUE(RunUntil([&] { return !Dialogs().empty(); }));
  // In the player's language (English here) from the built-in dictionary.
  EXPECT_EQ(Dialogs()[0]->MessageText->text(),
            "The device cannot store the update: not enough space, or the folder cannot be written.");
  EXPECT_EQ(Dialogs()[0]->ConfirmText->text(), "Retry");
  int lists = 0;
  for (const auto& p : RequestedSince(from)) lists += p.find("GameResourceVersion.dat") != std::string::npos;
  // One request, against four for a list that does not match: a storage failure must not use up
  // the network retries.
  EXPECT_EQ(lists, 1);
  EXPECT_TRUE(Logged("Not a directory", engine::LogLevel::Error));
  // Once the folder can be made, the button goes on.
  fs::remove(save.path / "Resources");
  Dialogs()[0]->OnClick(true);
  ASSERT_TRUE(RunUntil([&] { return FormOpened(1001); }));
}

}  // namespace
}  // namespace Vorn::Main::Testing

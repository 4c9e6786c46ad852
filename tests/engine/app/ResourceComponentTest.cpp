/*
 * Runs a resource component against a local HTTP server, from receiving a version list through
 * checking and downloading to the stored files, and also covers asset loading and the version list
 * parser. Each fixture test has its own server, engine and temporary folder, and update events
 * become log lines. Downloads follow a fixed order: PublishList brings in the list, CheckResources
 * works out what is needed, and UpdateResources fetches a group. The results come through
 * callbacks, so Pump steps the engine until they arrive.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/app/EventComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/app/ResourceUpdateFailureEventArgs.h"
#include "engine/app/ResourceUpdateStartEventArgs.h"
#include "engine/app/ResourceUpdateSuccessEventArgs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/WebRequestComponent.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Version list hashes are taken over bytes, so text content is converted first.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Serves fixed files under /res/ and counts the requests per path.
class FileServer {
 public:
  FileServer() {
    svr_.Get(R"(/res/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(m_);
      // Counted before the lookup, so requests answered with 404 show up in Hits too.
      ++hits_[req.matches[1]];
      auto it = files_.find(req.matches[1]);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    // Binding before the thread starts means the port is known as soon as the constructor ends.
    // The system picks a free one, so parallel runs do not collide.
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    // Stopping before the listen loop runs would leave it running; wait until it does.
    for (int i = 0; i < 5000 && !svr_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FileServer() {
    // Stopping makes the listen call return so that the join can finish. A thread still joinable
    // at its destruction would end the process.
    svr_.stop();
    thread_.join();
  }
  void Put(const std::string& name, const std::string& content) {
    std::lock_guard<std::mutex> lock(m_);
    files_[name] = content;
  }
  int Hits(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_);
    // A name never requested gets an entry of 0, which is what the tests for "no request was made"
    // read.
    return hits_[name];
  }
  // Has no trailing slash: the route matches only if a slash stands between this prefix and the
  // resource name.
  std::string Prefix() const { return "http://127.0.0.1:" + std::to_string(port_) + "/res"; }

 private:
  httplib::Server svr_;
  int port_ = 0;
  std::thread thread_;
  // Guards both maps, which the test thread and the server's handler use at the same time.
  std::mutex m_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> hits_;
};

// Describes a file served uncompressed, so both pairs of length and hash are equal: "alpha" has
// length 5 twice. A test that serves deflated content must overwrite zipLength and zipHashCode
// with those of the deflated bytes.
ResourceVersionList::Resource Entry(const std::string& name, const std::string& group, const std::string& content) {
  ResourceVersionList::Resource r;
  r.name = name;
  r.group = group;
  r.length = static_cast<int64_t>(content.size());
  r.hashCode = ResourceVersionList::Hash(Bytes(content));
  r.zipLength = r.length;
  r.zipHashCode = r.hashCode;
  return r;
}

std::string Deflate(const std::string& s) {
  // The bound is the worst case for this input. The compress call then writes the real size into
  // len, and the buffer is cut down to it.
  uLongf len = compressBound(static_cast<uLong>(s.size()));
  std::string out(len, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(s.data()),
           static_cast<uLong>(s.size()));
  out.resize(len);
  return out;
}

class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() /
           ("appcomp_res_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since a stored file would
    // change what the check reports.
    fs::remove_all(base);
    fs::create_directories(base / "rw");
    GameObject* fw = GameObject::Create("Framework");
    events = fw->AddComponent<EventComponent>();
    web = fw->AddComponent<WebRequestComponent>();
    res = fw->AddComponent<ResourceComponent>();
    res->SetResourceMode(ResourceMode::Updatable);
    res->SetReadWritePath((base / "rw").string());
    res->SetUpdatePrefixUri(server.Prefix());
    events->Subscribe(ResourceUpdateStartEventArgs::EventId(), this, "s", [this](void*, const GameEventArgs& e) {
      log.push_back("start " + static_cast<const ResourceUpdateStartEventArgs&>(e).Name);
    });
    events->Subscribe(ResourceUpdateSuccessEventArgs::EventId(), this, "ok", [this](void*, const GameEventArgs& e) {
      log.push_back("ok " + static_cast<const ResourceUpdateSuccessEventArgs&>(e).Name);
    });
    events->Subscribe(ResourceUpdateFailureEventArgs::EventId(), this, "f", [this](void*, const GameEventArgs& e) {
      auto& a = static_cast<const ResourceUpdateFailureEventArgs&>(e);
      // Ends in tries used over tries allowed, so "3/3" marks the failure after which no further
      // try follows.
      log.push_back("fail " + a.Name + " " + std::to_string(a.RetryCount) + "/" + std::to_string(a.TotalRetryCount));
    });
  }
  void TearDown() override {
    // Destroying the components first means none of them works on the folder while it is removed.
    eng.DestroyAllObjects();
    fs::remove_all(base);
  }
  // Serves the list and brings it in; returns whether the update succeeded.
  bool PublishList(const ResourceVersionList& list, bool zip, int hashDelta = 0) {
    // The callbacks write to locals by reference, which is why this waits in Pump before
    // returning. The list must also be on the server before the update asks for it.
    std::string plain = list.ToJson();
    std::string sent = zip ? Deflate(plain) : plain;
    server.Put(ResourceComponent::kRemoteVersionListName, sent);
    bool done = false, ok = false;
    ResourceComponent::UpdateVersionListCallbacks cb;
    cb.success = [&](const std::string&, const std::string&) { done = ok = true; };
    cb.failure = [&](const std::string&, const std::string& error) {
      done = true;
      lastError = error;
    };
    // Lengths stay true and only hashes are shifted, so a refusal must come from the hash. Without
    // zip the sent bytes are the plain ones, so both expected hashes move together; with zip just
    // the plain hash moves, and the transfer itself still matches.
    res->UpdateVersionList(static_cast<int>(plain.size()), ResourceVersionList::Hash(Bytes(plain)) + hashDelta,
                           static_cast<int>(sent.size()),
                           ResourceVersionList::Hash(Bytes(sent)) + (zip ? 0 : hashDelta), cb);
    Pump([&] { return done; });
    return ok;
  }
  // Checks the files against the list, then updates the group; whether all of it succeeded.
  bool CheckAndUpdate(const std::string& group) {
    // -1 means "not called yet", because 0 is a valid number of files to update.
    int count = -1;
    res->CheckResources([&](int, int, int n, int64_t, int64_t) { count = n; });
    Pump([&] { return count >= 0; });
    // An empty optional separates "no answer yet" from an answer of false. If the wait times out,
    // the group counts as failed.
    std::optional<bool> result;
    res->UpdateResources(group, [&](const std::string&, bool ok) { result = ok; });
    Pump([&] { return result.has_value(); });
    return result.value_or(false);
  }
  // Real time limits the wait to 15 seconds, since the answers come from the server's thread and
  // no number of frames can be predicted. The short sleep gives that thread room to run.
  template <class F> void Pump(F&& finished) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!finished() && std::chrono::steady_clock::now() < until) {
      eng.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Two more frames let late events reach the log before the caller inspects it.
    eng.StepFrames(2);
    // An ASSERT returns from this function only: the test is marked as failed, but the caller
    // carries on with whatever values it has.
    ASSERT_TRUE(finished());
  }

  // Declared before the engine and so destroyed after it: the server is still up while the engine
  // is torn down.
  FileServer server;
  Engine eng;
  EventComponent* events = nullptr;
  WebRequestComponent* web = nullptr;
  ResourceComponent* res = nullptr;
  fs::path base;
  std::vector<std::string> log;
  std::string lastError;
};

TEST_F(ResourceTest, VersionListIsCheckedByLengthAndHashBeforeUse) {
  ResourceVersionList list;
  list.internalResourceVersion = 45;
  list.resources.push_back(Entry("Base/a.txt", "Base", "alpha"));
  // With no local list at all, any version asked for needs an update.
  EXPECT_EQ(res->CheckVersionList(45), ResourceComponent::CheckVersionListResult::NeedUpdateVersionList);
  // The served list is correct and the expected hash is off by one. The refusal must leave no list
  // behind, neither in memory nor as the current one.
  EXPECT_FALSE(PublishList(list, false, /*hashDelta=*/1));
  EXPECT_NE(lastError.find("Hash"), std::string::npos) << lastError;
  EXPECT_EQ(res->versionList(), nullptr);
  // Sent deflated this time, which exercises both pairs of length and hash. Success also writes
  // the list into the read-write folder.
  ASSERT_TRUE(PublishList(list, /*zip=*/true));
  EXPECT_EQ(res->CheckVersionList(45), ResourceComponent::CheckVersionListResult::Updated);
  EXPECT_TRUE(fs::exists(base / "rw" / ResourceComponent::kVersionListFileName));
}

TEST_F(ResourceTest, GroupUpdateStoresGoodFilesAndRefusesBadHashes) {
  ResourceVersionList list;
  list.internalResourceVersion = 2;
  list.resources.push_back(Entry("Base/a.txt", "Base", "alpha"));
  auto zipped = Entry("Base/z.bin", "Base", std::string(300, 'z'));
  std::string deflated = Deflate(std::string(300, 'z'));
  // length and hashCode still describe the 300 plain bytes, while the zip fields describe what
  // travels, so the download and the inflated result can each be checked.
  zipped.zipLength = static_cast<int64_t>(deflated.size());
  zipped.zipHashCode = ResourceVersionList::Hash(Bytes(deflated));
  list.resources.push_back(zipped);
  // The server will send "tampered", which has 8 characters like "expected". The length check
  // therefore passes, and the hash alone can refuse the file.
  list.resources.push_back(Entry("Base/bad.txt", "Base", "expected"));
  list.resources.push_back(Entry("Music/m.ogg", "Music", "music"));
  auto other = Entry("Base/variant.txt", "Base", "v");
  // The current variant is set to en-us below, so this entry must not be counted or fetched. The
  // server has no such file either.
  other.variant = "ko-kr";
  list.resources.push_back(other);
  server.Put("Base/a.txt", "alpha");
  server.Put("Base/z.bin", deflated);
  server.Put("Base/bad.txt", "tampered");
  res->SetCurrentVariant("en-us");
  ASSERT_TRUE(PublishList(list, false));

  int count = -1;
  int64_t total = 0, zipTotal = 0;
  res->CheckResources([&](int, int, int n, int64_t t, int64_t z) {
    count = n;
    total = t;
    zipTotal = z;
  });
  Pump([&] { return count >= 0; });
  EXPECT_EQ(count, 4);  // the other variant is left out
  // The terms are "alpha", the 300 z characters, "expected" and "music": 318 bytes in all.
  EXPECT_EQ(total, 5 + 300 + 8 + 5);
  // Only z.bin is deflated, so its 300 plain bytes are swapped for the deflated size and the rest
  // stays the same.
  EXPECT_EQ(zipTotal, total - 300 + static_cast<int64_t>(deflated.size()));

  std::optional<bool> result;
  res->UpdateResources("Base", [&](const std::string& g, bool ok) {
    EXPECT_EQ(g, "Base");
    result = ok;
  });
  Pump([&] { return result.has_value(); });
  // One bad file makes the whole group fail, yet the good files of the group are stored all the
  // same.
  EXPECT_FALSE(*result);
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(read(base / "rw" / "Base/a.txt"), "alpha");
  EXPECT_EQ(read(base / "rw" / "Base/z.bin"), std::string(300, 'z'));
  EXPECT_FALSE(fs::exists(base / "rw" / "Base/bad.txt"));
  // A bad hash is worth another download, so the file is requested three times, with a start event
  // for each try.
  EXPECT_EQ(server.Hits("Base/bad.txt"), 3);
  auto countOf = [&](const std::string& line) { return std::count(log.begin(), log.end(), line); };
  EXPECT_EQ(countOf("ok Base/a.txt"), 1);
  EXPECT_EQ(countOf("ok Base/z.bin"), 1);
  EXPECT_EQ(countOf("start Base/bad.txt"), 3);
  EXPECT_EQ(countOf("fail Base/bad.txt 3/3"), 1);
  EXPECT_EQ(countOf("start Music/m.ogg"), 0);
  // The refused file keeps waiting in its group. The Music file also waits, because only the Base
  // group was updated.
  EXPECT_EQ(res->UpdateWaitingCount("Base"), 1);
  EXPECT_EQ(res->UpdateWaitingCount("Music"), 1);
}

TEST_F(ResourceTest, LoadAssetFindsTemplatesAndDataFilesInALaterFrame) {
  const std::string tpl = "Assets/GameMain/VResources/Modules/Shop/Cell.prefab";
  AssetRegistry::Get().RegisterBuilder(tpl, [](Transform* parent) { return GameObject::Create("Cell", parent); });
  std::vector<std::string> got;
  ResourceComponent::LoadAssetCallbacks cb;
  // The user data passed to LoadAsset comes back here, which tells the two requests apart although
  // they share one set of callbacks.
  cb.success = [&](const std::string& name, const ResourceComponent::LoadedAsset& a, const std::any& ud) {
    got.push_back("ok " + name + (a.isTemplate ? " template " : " data ") + std::any_cast<std::string>(ud));
  };
  cb.failure = [&](const std::string& name, const std::string&, const std::any& ud) {
    got.push_back("fail " + name + " " + std::any_cast<std::string>(ud));
  };
  res->LoadAsset(tpl, cb, std::string("a"));
  res->LoadAsset("Assets/GameMain/VResources/Nothing.bytes", cb, std::string("b"));
  // Callbacks must not run inside LoadAsset itself, so a caller can finish its own setup first.
  // One step then delivers both results in the order of the calls.
  EXPECT_TRUE(got.empty());
  eng.Step();
  EXPECT_EQ(got,
            (std::vector<std::string>{"ok " + tpl + " template a", "fail Assets/GameMain/VResources/Nothing.bytes b"}));
  // The registry outlives the test, so the builder is taken out again.
  AssetRegistry::Get().UnregisterBuilder(tpl);
}

TEST_F(ResourceTest, DeclaredLengthsBeyondTheLimitAreRefusedAndInflatingStopsAtTheDeclaredLength) {
  // A version list said to be 2,147,483,647 bytes long is refused before any request.
  ResourceComponent::UpdateVersionListCallbacks cb;
  std::string error;
  cb.failure = [&](const std::string&, const std::string& e) { error = e; };
  res->UpdateVersionList(2147483647, 1, 2147483647, 1, cb);
  Pump([&] { return !error.empty(); });
  EXPECT_NE(error.find("out of the range"), std::string::npos) << error;
  // The failure alone would not show when the refusal came; zero hits prove that nothing was
  // requested.
  EXPECT_EQ(server.Hits(ResourceComponent::kRemoteVersionListName), 0);

  // A resource whose stream inflates beyond its declared length is refused, not inflated whole.
  ResourceVersionList list;
  list.internalResourceVersion = 3;
  // 4u << 20 is 4,194,304 bytes of one character, which deflate to a small fraction of that.
  const std::string bomb = Deflate(std::string(4u << 20, 'x'));
  auto entry = Entry("Base/bomb.bin", "Base", std::string(100, 'x'));
  // These match the served stream, so the download passes its checks and the refusal has to come
  // from inflating beyond the declared 100 bytes.
  entry.zipLength = static_cast<int64_t>(bomb.size());
  entry.zipHashCode = ResourceVersionList::Hash(Bytes(bomb));
  list.resources.push_back(entry);
  server.Put("Base/bomb.bin", bomb);
  ASSERT_TRUE(PublishList(list, false));
  EXPECT_FALSE(CheckAndUpdate("Base"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "fail Base/bomb.bin 3/3"), 1);
  EXPECT_FALSE(fs::exists(base / "rw" / "Base/bomb.bin"));
}

TEST_F(ResourceTest, AListOfClashingPathsOrAReservedNameIsRefusedAndNeverReplacesTheLocalList) {
  ResourceVersionList clash;
  clash.internalResourceVersion = 4;
  // "Base" would have to be a file and, for "Base/base.bin", a folder at the same time.
  clash.resources.push_back(Entry("Base", "Base", "file"));
  clash.resources.push_back(Entry("Base/base.bin", "Base", "inside"));
  EXPECT_FALSE(PublishList(clash, false));
  EXPECT_NE(lastError.find("also a folder of 'Base/base.bin'"), std::string::npos) << lastError;
  // The clash is found before the list is taken over or written, so a refused list leaves no
  // trace.
  EXPECT_EQ(res->versionList(), nullptr);
  EXPECT_FALSE(fs::exists(base / "rw" / ResourceComponent::kVersionListFileName));

  ResourceVersionList good;
  good.internalResourceVersion = 4;
  good.resources.push_back(Entry("Base/base.bin", "Base", "inside"));
  ASSERT_TRUE(PublishList(good, false));
  // Kept as text so that the file on disk can be compared byte for byte after the next list is
  // refused.
  const std::string stored = good.ToJson();

  ResourceVersionList list;
  list.internalResourceVersion = 5;
  // As a resource, this name would overwrite the component's own stored list. The server does
  // offer such a file, so zero hits below mean it was never asked for.
  list.resources.push_back(Entry(ResourceComponent::kVersionListFileName, "Base", "{}"));
  server.Put(ResourceComponent::kVersionListFileName, "{}");
  EXPECT_FALSE(PublishList(list, false));
  EXPECT_NE(lastError.find("keeps that name for itself"), std::string::npos) << lastError;
  EXPECT_EQ(server.Hits(ResourceComponent::kVersionListFileName), 0);
  std::ifstream in(base / "rw" / ResourceComponent::kVersionListFileName, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), stored);
}

// One version kept "Base/base.bin", the next keeps "Base" as a file, and the one after goes back:
// what the earlier version left in the way is replaced.
TEST_F(ResourceTest, AStaleFileOrFolderInTheWayOfAResourceIsReplaced) {
  // The three rounds go from folder to file and back to folder, as versions 5, 6 and 7. All use
  // one read-write folder, so each round meets what the previous one stored.
  const char* steps[][2] = {{"Base/base.bin", "inside"}, {"Base", "file"}, {"Base/base.bin", "again"}};
  int version = 5;
  for (const auto& [name, content] : steps) {
    SCOPED_TRACE(name);
    ResourceVersionList list;
    list.internalResourceVersion = version++;
    list.resources.push_back(Entry(name, "Base", content));
    server.Put(name, content);
    ASSERT_TRUE(PublishList(list, false));
    EXPECT_TRUE(CheckAndUpdate("Base"));
    // Clearing the obstacle must not be reported as a storage fault.
    EXPECT_TRUE(res->storageError().empty()) << res->storageError();
    std::ifstream in(base / "rw" / name, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), content);
  }
}

// A resource that cannot be stored is a storage fault: named with its reason, not downloaded again.
TEST_F(ResourceTest, AResourceThatCannotBeStoredFailsAtOnceAsAStorageFault) {
  ResourceVersionList list;
  list.internalResourceVersion = 6;
  list.resources.push_back(Entry("Base/a.txt", "Base", "alpha"));
  server.Put("Base/a.txt", "alpha");
  // Published while the path is still usable, so that storing the list succeeds and only the
  // resource meets the bad path.
  ASSERT_TRUE(PublishList(list, false));
  // The resource folder now lies below a file, so nothing can be made in it.
  std::ofstream(base / "file") << "x";
  res->SetReadWritePath((base / "file" / "rw").string());
  EXPECT_FALSE(CheckAndUpdate("Base"));
  EXPECT_NE(res->storageError().find("Can not make the folder '" + (base / "file" / "rw" / "Base").string() +
                                     "': Not a directory"),
            std::string::npos)
      << res->storageError();
  // One request is enough, because downloading again cannot cure a folder that cannot be made. The
  // failure event still reads 3/3, which marks it as final.
  EXPECT_EQ(server.Hits("Base/a.txt"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "fail Base/a.txt 3/3"), 1);
}

TEST(ResourceVersionList, NumbersOutOfRangeAndClashingPathsAreRefused) {
  // Builds raw JSON text, so the cases can hold values that the struct's own fields could not,
  // such as 6e23 or a numeric group.
  auto listOf = [](const std::string& resources, const std::string& version = "1") {
    return R"({"InternalResourceVersion":)" + version + R"(,"Resources":[)" + resources + "]}";
  };
  auto entry = [](const std::string& name, const std::string& more = "") {
    return R"({"Name":")" + name + R"(","Length":1,"HashCode":1)" + more + "}";
  };
  // Pairs mark both sides of a limit: a name part of 240 bytes passes and one of 241 fails. A path
  // clash is refused whether the file or the folder's content comes first. One name may appear for
  // two variants, en and ko, but not once without a variant and once with one.
  const struct {
    std::string text;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {listOf(entry("a") + "," + entry("b", R"(,"ZipLength":0,"ZipHashCode":-2147483648)")), nullptr},
      {listOf(R"({"Name":"a","Length":6e23,"HashCode":1})"), "'Length' of 'a' is not an integer"},
      {listOf(R"({"Name":"a","Length":2147483647,"HashCode":1})"), "'Length' of 'a' is out of range"},
      {listOf(R"({"Name":"a","Length":-1,"HashCode":1})"), "out of range"},
      {listOf(R"({"Name":"a","Length":1,"HashCode":4294967295})"), "'HashCode' of 'a' is out of range"},
      {listOf(entry("a", R"(,"ZipLength":9223372036854775808)")), "'ZipLength' of 'a' is out of range"},
      {listOf(entry("a"), "1e30"), "'InternalResourceVersion' is not an integer"},
      {listOf(entry("a"), "2147483648"), "'InternalResourceVersion' is out of range"},
      {listOf(R"({"Name":"a","Length":1,"HashCode":1,"Group":7})"), "'Group' of 'a' is not a text"},
      {listOf(entry("Base") + "," + entry("Base/base.bin")), "also a folder of 'Base/base.bin'"},
      {listOf(entry("Base/x/y") + "," + entry("Base-2") + "," + entry("Base/x")), "'Base/x', which is also a folder"},
      {listOf(entry("a") + "," + entry("a", R"(,"Variant":"ko")")), "names resource 'a' twice"},
      // Names that cannot be stored are refused with the list, naming them.
      {listOf(entry("a") + "," + entry("../evil.txt")), "'../evil.txt' is invalid: it would leave"},
      {listOf(entry("Base/" + std::string(241, 'n'))), "a part of it is longer than 240 bytes"},
      {listOf(entry("Base/" + std::string(240, 'n'))), nullptr},
      {listOf(entry([] {
         std::string deep;
         // Puts x below 33 folders, one more than allowed. The path has just 67 bytes, so the
         // length limit plays no part.
         for (int i = 0; i < 33; ++i) deep += "d/";
         return deep + "x";
       }())),
       "more than 32 folders deep"},
      {listOf(entry([] {
         std::string deep;
         // Gives 3001 bytes, which breaks the depth limit as well; the length is the fault that
         // has to be named.
         for (int i = 0; i < 1500; ++i) deep += "d/";
         return deep + "x";
       }())),
       "longer than 1024 bytes"},
      {listOf(entry("a", R"(,"Variant":"en")") + "," + entry("a", R"(,"Variant":"ko")")), nullptr},
  };
  for (const auto& c : cases) {
    std::string error;
    auto list = ResourceVersionList::Parse(c.text, error);
    // A list must come back exactly when no error is expected. The text and the message are
    // printed to identify the failing case.
    EXPECT_EQ(list.has_value(), c.error == nullptr) << c.text << ": " << error;
    if (c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
  }
}

// The name of the local list is reserved at the top level only, so the same name inside Sub is
// accepted. Names that climb out, are absolute, hold empty or dot parts, use backslashes or end in
// .download are refused.
TEST(ResourceVersionList, SafeNames) {
  for (const char* ok : {"a.txt", "Base/a.txt", "Music/Sub/x.ogg", "Sub/GameResourceVersion.json"})
    EXPECT_TRUE(ResourceVersionList::IsSafeName(ok)) << ok;
  for (const char* bad : {"", "../a", "Base/../../a", "/etc/passwd", "C:/x", "a\\b", "a//b", "./a", "Base/..",
                          "GameResourceVersion.json", "Base/a.txt.download"})
    EXPECT_FALSE(ResourceVersionList::IsSafeName(bad)) << bad;
  std::string error;
  // The root must be an object, so an array is refused.
  EXPECT_FALSE(ResourceVersionList::Parse("[1,2]", error).has_value());
  // An entry with a name but neither length nor hash is refused too, as nothing could be checked
  // against it.
  EXPECT_FALSE(ResourceVersionList::Parse(R"({"InternalResourceVersion":1,"Resources":[{"Name":"a"}]})", error));
}

}  // namespace

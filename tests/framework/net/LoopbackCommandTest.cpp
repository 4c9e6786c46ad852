// The command protocol end to end against a loopback server that decodes what the client sends,
// over http and over https (a certificate made by the test, trusted through SSL_CERT_FILE).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "../LogCapture.h"
#include "NetTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequestComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/net/CheckNetService.h"
#include "framework/net/CommandCodec.h"
#include "framework/net/CommandProtocol.h"
#include "support/TestCertificates.h"

namespace Vorn::test {
namespace {

using ordered_json = nlohmann::ordered_json;

// What the server saw of one request.
struct Seen {
  // libEncoding and contentType are header values and stay empty when the header is absent. The
  // path does not include the host.
  std::string method, path, libEncoding, contentType;
  std::vector<uint8_t> timeBytes;  // bytes 4 to 7 of the gzip data
  // Stays null for probes and for bodies that fail before the JSON step.
  ordered_json envelope;
  std::vector<std::string> faults;  // everything that did not decode as it should
};

// Stricter than a normal decoder: it also reports upper-case hex digits, because the client
// promises lower case. It only ever sets ok to false, so the caller must start it as true, and on
// failure it returns what was decoded so far.
std::string PercentDecode(const std::string& s, bool& ok) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // The length test comes first so that the two digit reads stay inside the string. The isupper
    // tests are needed because isxdigit accepts "2B" as readily as "2b".
    if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(s[i + 2])) || std::isupper(static_cast<unsigned char>(s[i + 1])) ||
        std::isupper(static_cast<unsigned char>(s[i + 2]))) {
      ok = false;  // malformed, or upper-case hex digits
      return out;
    }
    out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return out;
}

// Plain, or TLS with the given certificate.
class CommandServer {
 public:
  // A null identity gives a plain HTTP server, anything else a TLS one. The handlers capture this
  // object and run on the server's own threads, so whatever they share with the test needs the
  // mutex.
  explicit CommandServer(const engine::test::TestIdentity* tls = nullptr)
      : server_(tls ? std::make_unique<httplib::SSLServer>(tls->cert(), tls->key())
                    : std::make_unique<httplib::Server>()),
        scheme_(tls ? "https" : "http") {
    server_->Post(R"(/app/(\w+)\.action)", [this](const httplib::Request& req, httplib::Response& res) {
      Seen seen = Decode(req);
      const std::string command = req.matches[1];
      const std::string stamp = seen.envelope.value("mTimestamp", std::string());
      {
        // The lock ends with this block because the "never" branch below takes the same mutex,
        // which cannot be locked twice by one thread.
        std::lock_guard lock(mutex_);
        seen_.push_back(seen);
      }
      std::string reply;
      if (command == "errcmd") {
        // Echoes the timestamp so that the reply is matched, and the failure then comes from
        // mError, not from a time-out.
        reply = R"({"responseMsg":{"mCommand":"errcmd","mTimestamp":")" + stamp + R"(","mData":{"mError":7}}})";
      } else if (command == "othertime") {
        // The fixed timestamp "0" is meant to match no pending request, so the client has to
        // ignore this reply.
        reply = R"({"responseMsg":{"mCommand":"othertime","mTimestamp":"0","mData":{}}})";
      } else if (command == "never") {
        std::unique_lock lock(mutex_);
        // Waiting gives up the mutex, so the test can still call seen() and Release(). The
        // condition also covers a release that came before the request, in which case there is no
        // wait at all.
        cv_.wait(lock, [this] { return released_; });
        reply = R"({"responseMsg":{"mCommand":"never","mTimestamp":")" + stamp + R"(","mData":{}}})";
      } else {
        reply = R"({"responseMsg":{"mCommand":")" + command + R"(","mTimestamp":")" + stamp +
                R"(","mData":{"mGameVersion":"1.0.0"}}})";
      }
      // Replies go back as Base64 text of gzip, with the client's patched time bytes too.
      res.set_content(CommandProtocol::CompressText(reply), "text/plain");
    });
    // Probes are plain GETs without a body, so they skip Decode and leave the envelope and time
    // bytes unset.
    server_->Get("/probe", [this](const httplib::Request& req, httplib::Response& res) {
      Seen seen;
      seen.method = req.method;
      seen.path = req.path;
      seen.libEncoding = req.get_header_value("lib-encoding");
      {
        std::lock_guard lock(mutex_);
        seen_.push_back(seen);
      }
      res.set_content("", "text/html");  // an empty page still proves the address answers
    });
    // The system picks a free port, so parallel runs do not collide. Binding before the thread
    // starts means port_ is set once and Base() can read it without a lock.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping before the listen loop runs would leave it running and the join hanging (a test
    // that never calls the server ends that fast); wait until it does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }
  ~CommandServer() {
    // Release has to come first. A handler still waiting in "never" would keep the listening
    // thread from finishing, and the join below would hang.
    Release();
    server_->stop();
    thread_.join();
  }
  void Release() {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a handler cannot check the flag, miss the notification and then
    // sleep. It stays true, so later "never" requests are answered at once.
    released_ = true;
    cv_.notify_all();
  }
  std::string Base() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::vector<Seen> seen() {
    // Returns a copy made under the lock, so a test can inspect it while the server goes on
    // recording.
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  // Undoes the client's steps in reverse: prefix, percent escapes, Base64, gzip, JSON. Each
  // problem is noted in faults, and decoding stops where the next step would have nothing to work
  // on.
  static Seen Decode(const httplib::Request& req) {
    Seen s;
    s.method = req.method;
    s.path = req.path;
    s.libEncoding = req.get_header_value("lib-encoding");
    s.contentType = req.get_header_value("Content-Type");
    const std::string prefix = "requestMsg%3d";
    if (req.body.rfind(prefix, 0) != 0) {
      s.faults.push_back("body does not begin with requestMsg%3d");
      return s;
    }
    const std::string coded = req.body.substr(prefix.size());
    // Checked on the text as it came over the wire, before decoding, because afterwards an escaped
    // "+" looks the same as a raw one.
    if (coded.find_first_of("+/= ") != std::string::npos) s.faults.push_back("unescaped + / = or space");
    bool ok = true;
    std::string b64 = PercentDecode(coded, ok);
    if (!ok) s.faults.push_back("bad percent escape");
    auto gz = CommandCodec::Base64Decode(b64);
    // Eight bytes are the least needed to copy bytes 4 to 7 below.
    if (!gz || gz->size() < 8) {
      s.faults.push_back("not Base64 of gzip");
      return s;
    }
    s.timeBytes.assign(gz->begin() + 4, gz->begin() + 8);
    auto text = CommandCodec::Gunzip(gz->data(), gz->size());
    if (!text) {
      s.faults.push_back("not gzip");
      return s;
    }
    // The last argument turns off exceptions, so bad JSON yields a discarded value that can be
    // noted as a fault.
    s.envelope = ordered_json::parse(*text, nullptr, false);
    if (s.envelope.is_discarded()) s.faults.push_back("envelope is not JSON");
    return s;
  }

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  std::thread thread_;
  int port_ = 0;
  // Guards released_ and seen_, and is the mutex cv_ waits on. The other members are set during
  // construction.
  std::mutex mutex_;
  std::condition_variable cv_;
  bool released_ = false;
  std::vector<Seen> seen_;
};

// Finds a port on which a connection is refused: binding to port 0 lets the system choose one, and
// the socket is closed again without ever listening.
int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  // An in-out value: it gives the buffer size to getsockname, which writes back the length of the
  // address.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  // The port is stored in network byte order and has to be converted before it goes into a URL.
  return ntohs(addr.sin_port);
}

// Requests go through the engine's web-request component, as in the program. The parameter:
// over https.
class LoopbackCommandTest : public NetServiceTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    NetServiceTest::SetUp();
    web_ = engine::GameObject::Create("Framework")->AddComponent<engine::WebRequestComponent>();
    GameEntryBase::WebRequest = web_;
    // With no transport set, commands go through GameEntryBase::WebRequest, so the real component
    // replaces the fixture's fake one.
    NetService::Instance()->SetTransport(nullptr);
  }
  void TearDown() override {
    // Must come before the wait: a request held by "never" would otherwise stay pending until the
    // frame limit ran out.
    server_.Release();
    // Let held transfers finish so nothing outlives the test.
    PumpUntil([&] { return web_->PendingCount() == 0; });
    // Cleared so that the global does not keep pointing at this test's component once the fixture
    // is torn down.
    GameEntryBase::WebRequest = nullptr;
    NetServiceTest::TearDown();
  }
  // Frames until `done` holds; bounded, so a lost reply fails the test instead of hanging it.
  bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 200000; ++i) {
      if (done()) return true;
      // Gives the server's threads a chance to run. Transfers are handed over only during Step, so
      // waiting without frames would never finish.
      std::this_thread::yield();
      engine_->Step();
    }
    // Looks once more, since the last Step may have met the condition.
    return done();
  }
  std::shared_ptr<NetData> Send(const std::string& command, std::shared_ptr<Outcome> out,
                                const std::string& base = "") {
    auto nd = NetData::Make(command, {}, Record(out));
    // The address has to be set before the command is added, because adding it sends it. The
    // service appends the command name and ".action" to this base.
    nd->UrlStr = base.empty() ? server_.Base() + "app/" : base;
    CommandService::Instance()->AddExecuteCommand(nd);
    return nd;
  }
  // Frames until the component has handed every finished transfer over.
  void AwaitDelivery(int stillHeld = 0) {
    // stillHeld is the number of transfers the server is deliberately keeping back. A failed
    // ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_TRUE(PumpUntil([&] { return web_->PendingCount() <= stillHeld; })) << "the loopback server never answered";
  }

  std::string Scheme() const { return GetParam() ? "https" : "http"; }

  // The order of these members matters: the CA issues the server's certificate, is then made
  // trusted, and only then does the server start. They are destroyed in reverse, so the server
  // stops while its certificate still exists.
  engine::test::TestCa ca_;
  engine::test::TestIdentity serverCert_ = ca_.Issue({"127.0.0.1"});
  engine::test::TrustedCertificates trust_{{&ca_.identity()}};
  CommandServer server_{GetParam() ? &serverCert_ : nullptr};
  engine::WebRequestComponent* web_ = nullptr;
};

// Runs each test twice, with false for http and true for https, and names the runs accordingly.
INSTANTIATE_TEST_SUITE_P(Transport, LoopbackCommandTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Https" : "Http"; });

TEST_P(LoopbackCommandTest, ServerDecodesTheRequestAndItsReplyReachesTheCallbackOnALaterPump) {
  auto out = std::make_shared<Outcome>();
  auto nd = Send("hotter", out);
  // Send runs no frame, so even a server that answers at once cannot have reached the callback
  // yet.
  EXPECT_EQ(out->calls, 0);
  AwaitDelivery();
  EXPECT_EQ(out->calls, 1);  // delivered, then matched by the pump, in a later frame
  EXPECT_EQ(out->status, CallBackStatus::CALL_SUCCESS);
  EXPECT_EQ(std::any_cast<std::string>(out->param), R"({"mGameVersion":"1.0.0"})");
  // Extra frames show that the finished request is not reported a second time.
  Frames(3);
  EXPECT_EQ(out->calls, 1);

  auto seen = server_.seen();
  ASSERT_EQ(seen.size(), 1u);
  const Seen& s = seen[0];
  // The streamed part is evaluated only when the check fails, and then faults has a first entry to
  // print.
  EXPECT_TRUE(s.faults.empty()) << s.faults[0];
  EXPECT_EQ(s.method, "POST");
  EXPECT_EQ(s.path, "/app/hotter.action");
  EXPECT_EQ(s.libEncoding, "libDrumhazeZip");
  EXPECT_EQ(s.contentType, "application/x-www-form-urlencoded");
  // The fixed time bytes must survive the whole way to the server, not just the compression step.
  EXPECT_EQ(s.timeBytes, (std::vector<uint8_t>{0x19, 0x86, 0x02, 0x20}));
  std::vector<std::string> keys;
  for (auto& [k, v] : s.envelope.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"mCommand", "mTimestamp", "mChannelId", "mData", "mDeviceId", "mPlayerId",
                                            "mAreaId", "mVersion", "mGameId"}));
  EXPECT_EQ(s.envelope["mCommand"], "hotter");
  // The server echoed this same number, which is how the reply found its request.
  EXPECT_EQ(s.envelope["mTimestamp"], std::to_string(nd->Index));
  EXPECT_EQ(s.envelope["mData"], ordered_json::object());
  EXPECT_EQ(s.envelope["mPlayerId"], "");
  EXPECT_EQ(s.envelope["mAreaId"], "0");
  EXPECT_TRUE(s.envelope["mGameId"].is_number_integer());
}

TEST_P(LoopbackCommandTest, ErrorReplyFailsWithItsCode) {
  auto out = std::make_shared<Outcome>();
  Send("errcmd", out);
  AwaitDelivery();
  EXPECT_EQ(out->calls, 1);
  EXPECT_EQ(out->status, CallBackStatus::CALL_FALIED);
  // The server's code 7 reaches the callback unchanged. A -404 here would mean that the reply was
  // never matched or could not be decoded.
  EXPECT_EQ(out->errorCode, 7);
  EXPECT_TRUE(handler_.executed.empty());
}

TEST_P(LoopbackCommandTest, ReplyForAnotherTimestampIsIgnoredAndMissingReplyTimesOut) {
  auto other = std::make_shared<Outcome>();
  auto never = std::make_shared<Outcome>();
  Send("othertime", other);
  Send("never", never);  // the server holds this one
  // "othertime" is delivered while "never" stays with the server, so one transfer is still
  // pending.
  AwaitDelivery(/*stillHeld=*/1);
  Frames(5);
  EXPECT_EQ(other->calls, 0);
  EXPECT_EQ(never->calls, 0);
  AdvanceMs(30001);
  // Two frames are needed because the pump ends one overdue request per tick.
  Frames(2);
  for (const auto& out : {other, never}) {
    EXPECT_EQ(out->calls, 1);
    EXPECT_EQ(out->status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(out->errorCode, -404);
  }
  // The held reply arriving after the time-out matches nothing.
  server_.Release();
  AwaitDelivery();
  Frames(2);
  // The request was already ended by the time-out, so the late reply must not cause a second
  // callback.
  EXPECT_EQ(never->calls, 1);
}

TEST_P(LoopbackCommandTest, ClosedPortFailsWithTransportError) {
  auto out = std::make_shared<Outcome>();
  // The scheme follows the parameter, so a refused connection is tried for both http and https.
  Send("hotter", out, Scheme() + "://127.0.0.1:" + std::to_string(ClosedPort()) + "/app/");
  AwaitDelivery();
  EXPECT_EQ(out->calls, 1);
  EXPECT_EQ(out->status, CallBackStatus::CALL_FALIED);
  EXPECT_EQ(out->errorCode, -404);
}

TEST_P(LoopbackCommandTest, ConnectivityCheckProbesWithPlainGets) {
  auto* svc = CheckNetService::Instance();
  // The service is a shared instance, so its address list is put back at the end for the tests
  // that follow.
  const auto saved = svc->mCheckUrls;
  const std::string closed = Scheme() + "://127.0.0.1:" + std::to_string(ClosedPort()) + "/probe";
  Testing::LogCapture log;
  auto probesOfClosed = [&] {
    int n = 0;
    // The comparison adds 1 for a log line that begins with the failure message for the closed
    // address and 0 for others. A refused probe never reaches the server, so the log is the only
    // place to count it.
    for (const auto& l : log.lines) n += l.message.rfind("Web request '" + closed + "' failed", 0) == 0;
    return n;
  };
  svc->mCheckUrls = {closed, server_.Base() + "probe"};
  std::vector<bool> answers;
  svc->StartDoCheckNet([&](bool ok) { answers.push_back(ok); });
  PumpUntil([&] { return !answers.empty(); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  // One address gets three tries before the check moves on to the next.
  EXPECT_EQ(probesOfClosed(), 3);
  auto seen = server_.seen();
  ASSERT_EQ(seen.size(), 1u);  // three refused tries of the closed port, then one here
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, "/probe");

  // The same closed address twice gives 2 x 3 = 6 refused probes and a single answer of false. The
  // answers are cleared first because the wait ends as soon as there is one.
  svc->mCheckUrls = {closed, closed};
  answers.clear();
  log.lines.clear();
  svc->StartDoCheckNet([&](bool ok) { answers.push_back(ok); });
  PumpUntil([&] { return !answers.empty(); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(probesOfClosed(), 6);
  svc->mCheckUrls = saved;
}

// A TLS server that is not the one asked for: its certificate is from an issuer nobody trusts,
// or names another host.
class RejectedCertificateTest : public LoopbackCommandTest {};
// Only the https value is used, as plain http has no certificate to reject. That is why these
// tests have a class of their own.
INSTANTIATE_TEST_SUITE_P(Transport, RejectedCertificateTest, ::testing::Values(true),
                         [](const auto&) { return std::string("Https"); });

TEST_P(RejectedCertificateTest, CommandEndsWithTransportFailureAndAnErrorLogWithoutReachingTheServer) {
  engine::test::TestCa stranger("Someone else's CA");
  // Names the right host, but its issuer is not in the trusted list. The next certificate is the
  // opposite case: a trusted issuer and the wrong host name.
  const engine::test::TestIdentity untrusted = stranger.Issue({"127.0.0.1"});
  const engine::test::TestIdentity otherHost = ca_.Issue({"other.example"});
  for (const auto* cert : {&untrusted, &otherHost}) {
    // A fresh server and log for each certificate, so the counts below belong to one case.
    CommandServer impostor(cert);
    Testing::LogCapture log;
    auto out = std::make_shared<Outcome>();
    Send("hotter", out, impostor.Base() + "app/");
    AwaitDelivery();
    Frames(2);
    EXPECT_EQ(out->calls, 1);
    EXPECT_EQ(out->status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(out->errorCode, -404);
    // The connection has to end during the TLS handshake, before any part of the command is sent
    // as a request.
    EXPECT_TRUE(impostor.seen().empty());
    int errors = 0;
    for (const auto& l : log.lines)
      errors += l.level == engine::LogLevel::Error &&
                l.message.find("Certificate of 127.0.0.1 rejected") != std::string::npos;
    // Exactly one error line: the rejection must be reported, but not repeated for the same
    // request.
    EXPECT_EQ(errors, 1);
  }
}

}  // namespace
}  // namespace Vorn::test

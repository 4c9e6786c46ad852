/*
 * Runs the web request component against real loopback servers, plain and TLS, and checks how each
 * request ends. Transfers overlap with the frames, but their results are delivered during engine
 * steps on the main thread, once to the callback and once as an event. The fixture records both by
 * serial id, so tests add requests, pump frames until none is pending, then look results up.
 * Certificate tests issue their own authorities and trust them only for the scope of a local
 * object.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/app/EventComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/net/WebRequestFailureEventArgs.h"
#include "engine/net/WebRequestSuccessEventArgs.h"
#include "support/TestCertificates.h"

using namespace engine;

namespace {

std::string Text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// A loopback server of the test's own, plain or TLS with a given certificate; /slow holds its
// reply until the test lets it go.
class LoopbackServer {
 public:
  // A null identity gives a plain HTTP server. The identity is read only here, while the server is
  // constructed.
  explicit LoopbackServer(const test::TestIdentity* tls = nullptr)
      : svr_(tls ? std::make_unique<httplib::SSLServer>(tls->cert(), tls->key()) : std::make_unique<httplib::Server>()),
        scheme_(tls ? "https" : "http") {
    // Runs before routing, so requests for unknown paths count as well. Returning Unhandled lets
    // the normal routes answer.
    svr_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      ++requests_;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    svr_->Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    // Sends back what arrived as type|X-Test|body. A header that is absent leaves its field empty,
    // which shows as two bars in a row.
    svr_->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Test") + "|" + req.body,
                      "text/plain");
    });
    svr_->Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("put:" + req.body, "text/plain");
    });
    svr_->Delete("/item",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("deleted", "text/plain"); });
    svr_->Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    svr_->Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    svr_->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(m_);
      // The predicate covers a release that came before the wait as well as spurious wake-ups. The
      // 10 second cap keeps a forgotten Release from blocking the server for good.
      cv_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
      res.set_content("late", "text/plain");
    });
    // Binding happens before the thread starts, so the port is known to Url as soon as the
    // constructor returns.
    port_ = svr_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_->listen_after_bind(); });
    // Stopping before the listen loop runs would leave it running; wait until it does.
    for (int i = 0; i < 5000 && !svr_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // A handler may still be held in /slow. Without this release, joining the thread could take
    // until the 10 second cap runs out.
    Release();
    svr_->stop();
    thread_.join();
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m_);
    // Set under the mutex, so a handler cannot miss the notification between testing the flag and
    // going to sleep.
    released_ = true;
    cv_.notify_all();
  }
  std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return scheme_ + "://" + host + ":" + std::to_string(port_) + path;
  }
  // Requests that reached the HTTP layer.
  int requests() const { return requests_; }

 private:
  std::unique_ptr<httplib::Server> svr_;
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
  std::mutex m_;
  std::condition_variable cv_;
  bool released_ = false;
  // Atomic because server threads raise it while the test thread reads it.
  std::atomic<int> requests_{0};
};

// A port nothing listens on: bound once by a socket that is closed again.
// A socket bound to a free loopback port; returns the socket and sets `port`.
int BoundSocket(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the system for a free port, and getsockname below then tells which one it chose.
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  // The caller owns the descriptor and has to close it.
  return fd;
}

// The number is known to have been free a moment ago, so a connection to it is refused unless
// another process takes the port in between.
int ClosedPort() {
  int port = 0;
  ::close(BoundSocket(port));
  return port;
}

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* fw = GameObject::Create("Framework");
    events = fw->AddComponent<EventComponent>();
    web = fw->AddComponent<WebRequestComponent>();
    mainThread = std::this_thread::get_id();
    // The handler captures the fixture, while the log is reached through static calls and outlives
    // it, so TearDown must unsubscribe with this id.
    logId = Log::Subscribe([this](LogLevel l, const std::string& m, const std::string&) { logs.emplace_back(l, m); });
    events->Subscribe(WebRequestSuccessEventArgs::EventId(), this, "ok", [this](void*, const GameEventArgs& e) {
      // The cast relies on the subscribed event id: only events of that type arrive here.
      auto& a = static_cast<const WebRequestSuccessEventArgs&>(e);
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++eventCount[a.SerialId];
      successBody[a.SerialId] = Text(a.Bytes);
    });
    events->Subscribe(WebRequestFailureEventArgs::EventId(), this, "fail", [this](void*, const GameEventArgs& e) {
      auto& a = static_cast<const WebRequestFailureEventArgs&>(e);
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++eventCount[a.SerialId];
      failureText[a.SerialId] = a.ErrorMessage;
      // Tests that pass user data must pass a std::string, since any_cast throws for another type.
      // Requests made with {} have no value and are skipped.
      if (a.UserData.has_value()) failureData[a.SerialId] = std::any_cast<std::string>(a.UserData);
    });
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so eng, declared first, would outlive the maps the
    // handlers write to. Destroying the objects here ends the component while those maps still
    // exist.
    eng.DestroyAllObjects();
    Log::Unsubscribe(logId);
  }
  // Log lines at `level` that contain every one of `parts`.
  int Logged(LogLevel level, std::initializer_list<std::string> parts) const {
    int n = 0;
    for (const auto& [l, m] : logs) {
      bool all = l == level;
      for (const auto& p : parts) all = all && m.find(p) != std::string::npos;
      // A match adds 1 and a mismatch 0, as the bool converts to int.
      n += all;
    }
    return n;
  }

  WebRequestComponent::Callback Record() {
    return [this](const WebRequestResult& r) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      // Counted as well as stored, because a second delivery would merely overwrite the result and
      // go unseen.
      ++callbackCount[r.serialId];
      results[r.serialId] = r;
    };
  }
  // Frames until every request has been delivered, within a wall-clock bound.
  void PumpUntilDone() {
    // Longer than the 10 seconds /slow can hold a reply, so even a request that waits for it can
    // finish before the bound.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (web->PendingCount() > 0 && std::chrono::steady_clock::now() < until) {
      eng.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    eng.StepFrames(2);  // queued events reach their handlers
    // ASSERT leaves only this helper. The calling test goes on, and its own checks then run on
    // incomplete results.
    ASSERT_EQ(web->PendingCount(), 0);
  }

  Engine eng;
  EventComponent* events = nullptr;
  WebRequestComponent* web = nullptr;
  std::thread::id mainThread;
  std::map<int, int> callbackCount, eventCount;
  std::map<int, WebRequestResult> results;
  std::map<int, std::string> successBody, failureText, failureData;
  std::vector<std::pair<LogLevel, std::string>> logs;
  int logId = 0;
};

TEST_F(WebRequestTest, GetPostPutDeleteSucceedOnTheMainThreadExactlyOnce) {
  LoopbackServer server;
  int get = web->AddWebRequest(server.Url("/hello"), {}, Record());
  WebRequestInfo post;
  post.url = server.Url("/echo");
  post.method = "POST";
  post.body = {'a', '=', '1'};
  post.contentType = "application/json";
  post.headers = {{"X-Test", "yes"}};
  int postId = web->AddWebRequest(post, Record());
  int form = web->AddFormPost(server.Url("/echo"), {{"requestMsg", "a b+/="}, {"k", "v"}}, {}, Record());
  WebRequestInfo put;
  put.url = server.Url("/echo");
  put.method = "PUT";
  put.body = {'z'};
  int putId = web->AddWebRequest(put, Record());
  WebRequestInfo del;
  del.url = server.Url("/item");
  del.method = "DELETE";
  int delId = web->AddWebRequest(del, Record());
  // Nothing ends inside the frame that asked for it.
  eng.Step();
  EXPECT_TRUE(results.empty());
  PumpUntilDone();

  for (int id : {get, postId, form, putId, delId}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(callbackCount[id], 1);
    EXPECT_EQ(eventCount[id], 1);
    EXPECT_TRUE(results[id].success) << results[id].error;
    EXPECT_EQ(results[id].httpStatus, 200);
  }
  EXPECT_EQ(successBody[get], "hi");
  EXPECT_EQ(Text(results[postId].bytes), "application/json|yes|a=1");
  // The form is encoded in the order given, with a space as %20 rather than a plus sign. The
  // middle field is empty because no X-Test header was sent.
  EXPECT_EQ(Text(results[form].bytes), "application/x-www-form-urlencoded||requestMsg=a%20b%2B%2F%3D&k=v");
  EXPECT_EQ(Text(results[putId].bytes), "put:z");
  EXPECT_EQ(Text(results[delId].bytes), "deleted");
}

TEST_F(WebRequestTest, RefusedTimedOutOverLimitAndErrorStatusFailWithTextAndUserData) {
  LoopbackServer server;
  int refused = web->AddWebRequest("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x",
                                   std::any(std::string("mine")), Record());
  WebRequestInfo slow;
  slow.url = server.Url("/slow");
  // Far below the 10 seconds the server may hold the reply, so the client's own limit is what ends
  // this request.
  slow.timeoutSeconds = 0.3;
  int timedOut = web->AddWebRequest(slow, Record());
  WebRequestInfo big;
  big.url = server.Url("/big");
  // The reply has 5000 bytes, five times this limit.
  big.maxResponseBytes = 1000;
  int overLimit = web->AddWebRequest(big, Record());
  int notFound = web->AddWebRequest(server.Url("/missing"), {}, Record());
  // These three have an unsupported scheme, no host, and a port above 65535. They still get a
  // serial id and report through the callback and the event like any other failure.
  int badUrl = web->AddWebRequest("ftp://example/x", {}, Record());
  int noHost = web->AddWebRequest("https://", {}, Record());
  int badPort = web->AddWebRequest("http://127.0.0.1:99999/x", {}, Record());
  PumpUntilDone();
  // Released only after pumping. Doing it sooner would let /slow answer and the request succeed.
  server.Release();

  for (int id : {refused, timedOut, overLimit, notFound, badUrl, noHost, badPort}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(callbackCount[id], 1);
    EXPECT_EQ(eventCount[id], 1);
    EXPECT_FALSE(results[id].success);
    EXPECT_FALSE(results[id].error.empty());
    EXPECT_EQ(failureText[id], results[id].error);
    // Data that had already arrived, as with the over-limit reply, is not handed on with a
    // failure.
    EXPECT_TRUE(results[id].bytes.empty());
  }
  EXPECT_EQ(failureData[refused], "mine");
  EXPECT_EQ(std::any_cast<std::string>(results[refused].userData), "mine");
  EXPECT_NE(results[timedOut].error.find("timed out"), std::string::npos) << results[timedOut].error;
  EXPECT_NE(results[overLimit].error.find("larger"), std::string::npos) << results[overLimit].error;
  // An error status counts as a failure, but the status itself stays readable.
  EXPECT_EQ(results[notFound].httpStatus, 404);
}

TEST_F(WebRequestTest, HttpsReachesAServerTrustedThroughTheCertificateFileOrFolder) {
  test::TestCa ca;
  // Both names are in the certificate because the requests below reach the server once by address
  // and once by name.
  test::TestIdentity cert = ca.Issue({"127.0.0.1", "localhost"});
  LoopbackServer server(&cert);
  for (auto via : {test::TrustedCertificates::Via::File, test::TrustedCertificates::Via::Directory}) {
    SCOPED_TRACE(via == test::TrustedCertificates::Via::File ? "SSL_CERT_FILE" : "SSL_CERT_DIR");
    // Lives for one pass of the loop, so the file and the folder are each tried as the way to
    // trust the authority.
    test::TrustedCertificates trust({&ca.identity()}, via);
    // Only the results are cleared. The callback counts stay and must still be 1 below, so serial
    // ids may not repeat between passes.
    results.clear();
    int byAddress = web->AddWebRequest(server.Url("/hello"), {}, Record());
    int byName = web->AddWebRequest(server.Url("/hello", "localhost"), {}, Record());
    int form = web->AddFormPost(server.Url("/echo"), {{"requestMsg", "a b+/="}}, {}, Record());
    PumpUntilDone();
    for (int id : {byAddress, byName, form}) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(results[id].success) << results[id].error;
      EXPECT_EQ(results[id].httpStatus, 200);
      EXPECT_EQ(callbackCount[id], 1);
    }
    EXPECT_EQ(successBody[byAddress], "hi");
    EXPECT_EQ(successBody[byName], "hi");
    EXPECT_EQ(Text(results[form].bytes), "application/x-www-form-urlencoded||requestMsg=a%20b%2B%2F%3D");
  }
  // Three requests in each of two passes. A higher number would mean that something was sent
  // twice.
  EXPECT_EQ(server.requests(), 6);
}

TEST_F(WebRequestTest, HttpsKeepsTheTimeOutAndTheSizeLimit) {
  test::TestCa ca;
  test::TestIdentity cert = ca.Issue({"127.0.0.1"});
  test::TrustedCertificates trust({&ca.identity()});
  LoopbackServer server(&cert);
  // A port that takes connections but never answers the TLS handshake.
  int mutePort = 0;
  int mute = BoundSocket(mutePort);
  // Nothing ever calls accept, but the system completes connections from the backlog. The client
  // therefore connects and then waits for a handshake reply instead of being refused.
  ASSERT_EQ(::listen(mute, 4), 0);

  WebRequestInfo slow;
  slow.url = server.Url("/slow");
  slow.timeoutSeconds = 0.3;
  int slowReply = web->AddWebRequest(slow, Record());
  // Copies the 0.3 second limit too, so the time limit must also cover the handshake.
  WebRequestInfo silent = slow;
  silent.url = "https://127.0.0.1:" + std::to_string(mutePort) + "/x";
  int noHandshake = web->AddWebRequest(silent, Record());
  WebRequestInfo big;
  big.url = server.Url("/big");
  big.maxResponseBytes = 1000;
  int overLimit = web->AddWebRequest(big, Record());
  PumpUntilDone();
  server.Release();
  ::close(mute);

  for (int id : {slowReply, noHandshake, overLimit}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(callbackCount[id], 1);
    EXPECT_FALSE(results[id].success);
    // The flag is kept for certificate failures. Running out of time or space over TLS must not
    // set it.
    EXPECT_FALSE(results[id].certificateRejected);
  }
  EXPECT_NE(results[slowReply].error.find("timed out"), std::string::npos) << results[slowReply].error;
  EXPECT_NE(results[noHandshake].error.find("timed out"), std::string::npos) << results[noHandshake].error;
  EXPECT_NE(results[overLimit].error.find("larger"), std::string::npos) << results[overLimit].error;
}

TEST_F(WebRequestTest, HttpsFailsBeforeSendingWhenTheServerIsNotTheOneAsked) {
  test::TestCa trusted;
  test::TestCa stranger("Someone else's CA");
  // Names the right hosts, so the unknown issuer is the only thing wrong with it.
  test::TestIdentity untrusted = stranger.Issue({"127.0.0.1", "localhost"});
  // The reverse case: the issuer is trusted, but neither the address nor the name matches.
  test::TestIdentity otherHost = trusted.Issue({"other.example"});
  test::TrustedCertificates trust({&trusted.identity()});
  struct Case {
    const char* name;
    const test::TestIdentity* cert;  // null: a plain-http server
    const char* host;
    bool rejected;
    const char* reason;
  };
  for (const Case& c : {Case{"untrusted issuer", &untrusted, "127.0.0.1", true, "unable to get local issuer"},
                        Case{"certificate for another address", &otherHost, "127.0.0.1", true, "IP address mismatch"},
                        Case{"certificate for another name", &otherHost, "localhost", true, "hostname mismatch"},
                        Case{"plain http on the port", nullptr, "127.0.0.1", false, "TLS handshake with 127.0.0.1"}}) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so the count of 1 below covers this case's request alone.
    logs.clear();
    LoopbackServer server(c.cert);
    std::string url = server.Url("/hello", c.host);
    // The plain server's URL starts with http. Replacing those four letters with https makes the
    // client begin a TLS handshake on a port that speaks plain HTTP.
    if (!c.cert) url.replace(0, 4, "https");
    int id = web->AddWebRequest(url, {}, Record());
    PumpUntilDone();
    const WebRequestResult& r = results[id];
    EXPECT_EQ(callbackCount[id], 1);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.certificateRejected, c.rejected);
    EXPECT_NE(r.error.find(c.host), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    EXPECT_EQ(failureText[id], r.error);
    // A rejected certificate is logged as an error and a failed handshake as a warning, in a
    // single line holding both the URL and the reason.
    EXPECT_EQ(Logged(c.rejected ? LogLevel::Error : LogLevel::Warning, {url, r.error}), 1);
    // Nothing reached the server, over TLS or in the clear.
    EXPECT_EQ(server.requests(), 0);
  }
}

TEST_F(WebRequestTest, DestroyingTheComponentStopsATransferInFlight) {
  LoopbackServer server;
  bool called = false;
  web->AddWebRequest(server.Url("/slow"), {}, [&](const WebRequestResult&) { called = true; });
  eng.Step();
  auto start = std::chrono::steady_clock::now();
  // The event component sits on the same object, so both fixture pointers dangle from here on and
  // PumpUntilDone must not be called.
  GameObject::DestroyImmediate(web->gameObject());
  // The server may hold the reply for 10 seconds, so finishing within 5 shows that destruction
  // cuts the transfer off rather than waiting for it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(called);
  server.Release();
}

}  // namespace

#pragma once
// The web-request component: HTTP and HTTPS GET, POST, PUT and DELETE on worker threads. Each
// request ends exactly once, on the main thread during a later frame's Update: its callback runs,
// then a WebRequestSuccessEventArgs or WebRequestFailureEventArgs is fired through the event
// component. A refused connection, a time-out, a non-2xx status and a reply over the size limit
// are failures with an error text. HTTPS always verifies the server's certificate chain and host
// name against OpenSSL's default store (the system's certificates, or SSL_CERT_FILE and
// SSL_CERT_DIR when set); a rejected certificate is a failure logged as an error, and the request
// is never sent again over plain HTTP. The frame never waits on the network; destruction stops
// the transfers and joins the workers. A loop that runs ahead of real time (the headless program)
// asks InFlight() and waits with WaitForAnswer(), so a request's answer or time-out comes in the
// game time it would in a window.
#include <any>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/FrameworkComponent.h"
#include "engine/net/WebRequestInfo.h"
#include "engine/net/WebRequestResult.h"

namespace engine {

class WebRequestComponent : public FrameworkComponent {
 public:
  using Callback = std::function<void(const WebRequestResult&)>;
  static constexpr int kDefaultWorkerCount = 4;

  WebRequestComponent();
  ~WebRequestComponent() override;

  // Returns the request's serial id (from 1).
  int AddWebRequest(WebRequestInfo info, Callback onDone = {});
  int AddWebRequest(const std::string& url, std::any userData = {}, Callback onDone = {});
  // A POST of `fields` as "application/x-www-form-urlencoded" (RFC 3986 unreserved bytes kept,
  // every other byte as %XX).
  int AddFormPost(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                  std::any userData = {}, Callback onDone = {});
  static std::string FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields);

  // Time-out for requests that give none of their own (seconds).
  double timeout() const { return timeout_; }
  void SetTimeout(double seconds) { timeout_ = seconds; }
  // Worker threads; takes effect before the first request.
  void SetWorkerCount(int count) { workerCount_ = count < 1 ? 1 : count; }

  // Requests not yet ended (queued, running, or finished and awaiting delivery).
  int PendingCount() const { return static_cast<int>(pending_.size()); }
  bool IsPending(int serialId) const { return pending_.count(serialId) != 0; }

  // Delivers finished requests. Runs in Update; callable directly from code outside the loop.
  void DeliverFinished();
  // Stops every transfer and joins the workers; pending requests are dropped undelivered.
  void Shutdown();

  void Update() override;
  void OnDestroy() override;

  // Requests of every component being sent now (queued or on a worker, not yet answered).
  static int InFlight();
  // Waits until `deadline` or until a request in flight is answered, whichever comes first.
  static void WaitForAnswer(std::chrono::steady_clock::time_point deadline);

 private:
  struct Task;
  struct Pending {
    std::any userData;
    std::string url;
    Callback onDone;
    int64_t frame = 0;
  };
  void EnsureWorkers();
  void WorkerLoop();
  void Run(Task& task);
  void Finish(WebRequestResult result);

  double timeout_ = 30;
  int workerCount_ = kDefaultWorkerCount;
  int nextSerialId_ = 1;
  int inFlight_ = 0;  // this component's share of InFlight(), under mutex_
  std::unordered_map<int, Pending> pending_;

  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::unique_ptr<Task>> tasks_;
  std::vector<WebRequestResult> finished_;
  std::vector<std::thread> workers_;
  std::vector<Task*> running_;
  std::atomic<bool> stopping_{false};
};

}  // namespace engine

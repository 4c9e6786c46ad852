/*
 * Takes requests on the main thread, runs them on a small pool of worker threads and hands the
 * outcomes back on the main thread. AddWebRequest splits a request in two: callback and user data
 * stay in pending_, which the workers do not touch, and a Task goes through tasks_ to WorkerLoop,
 * Run and Finish. Finish puts the outcome in finished_, where DeliverFinished picks it up and
 * matches it to its pending entry by serial id. mutex_ guards the queues; gFlightMutex guards the
 * count shared by all components and is taken inside mutex_, not the other way round.
 */
#include "engine/net/WebRequestComponent.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/app/EventComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpExchange.h"
#include "engine/net/WebRequestFailureEventArgs.h"
#include "engine/net/WebRequestSuccessEventArgs.h"

namespace engine {

struct WebRequestComponent::Task {
  int serialId = 0;
  WebRequestInfo info;               // userData stays on the main thread
  HttpExchange* exchange = nullptr;  // while it is being sent
};

namespace {

// The requests of every component that are being sent, and the signal of an answer.
std::mutex gFlightMutex;
std::condition_variable gFlightAnswered;
int gInFlight = 0;

void AddInFlight(int delta) {
  {
    std::lock_guard<std::mutex> lock(gFlightMutex);
    gInFlight += delta;
  }
  // Only a fall in the count can end WaitForAnswer, so a new request wakes nobody.
  if (delta < 0) gFlightAnswered.notify_all();
}

int64_t CurrentFrame() {
  Engine* e = Engine::Current();
  return e ? e->time().frameCount : 0;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string Escape(const std::string& s) {
  std::string out;
  // The bytes must be unsigned: a signed 0xE9 would widen to a negative int and print more than
  // two digits. A space becomes %20, not '+'.
  for (unsigned char c : s) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

WebRequestComponent::WebRequestComponent() = default;

WebRequestComponent::~WebRequestComponent() { Shutdown(); }

std::string WebRequestComponent::FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (auto& [k, v] : fields) {
    // Even an empty first pair has written '=', so `out` is empty only before the first field. The
    // fields a="1 2" and b="x&y" give a=1%202&b=x%26y.
    if (!out.empty()) out += '&';
    out += Escape(k);
    out += '=';
    out += Escape(v);
  }
  return out;
}

int WebRequestComponent::AddWebRequest(const std::string& url, std::any userData, Callback onDone) {
  WebRequestInfo info;
  info.url = url;
  info.userData = std::move(userData);
  return AddWebRequest(std::move(info), std::move(onDone));
}

int WebRequestComponent::AddFormPost(const std::string& url,
                                     const std::vector<std::pair<std::string, std::string>>& fields, std::any userData,
                                     Callback onDone) {
  WebRequestInfo info;
  info.url = url;
  info.method = "POST";
  std::string text = FormUrlEncode(fields);
  info.body.assign(text.begin(), text.end());
  info.contentType = "application/x-www-form-urlencoded";
  info.userData = std::move(userData);
  return AddWebRequest(std::move(info), std::move(onDone));
}

int WebRequestComponent::AddWebRequest(WebRequestInfo info, Callback onDone) {
  int serialId = nextSerialId_++;
  // A request with 0 takes the component's time-out, say 12 s; if that is not positive either, 30
  // s applies.
  if (info.timeoutSeconds <= 0) info.timeoutSeconds = timeout_ > 0 ? timeout_ : 30;
  Pending p;
  p.userData = std::move(info.userData);
  p.url = info.url;
  p.onDone = std::move(onDone);
  p.frame = CurrentFrame();
  pending_.emplace(serialId, std::move(p));

  auto task = std::make_unique<Task>();
  task->serialId = serialId;
  task->info = std::move(info);
  // Leaves no user data in the task, so the caller's object is not used or destroyed on a worker
  // thread.
  task->info.userData.reset();
  EnsureWorkers();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
    if (!stopping_) {  // after Shutdown nothing runs it
      // Counted before the lock is released, so no worker can finish the task and lower the count
      // first.
      ++inFlight_;
      AddInFlight(1);
    }
  }
  cv_.notify_one();
  return serialId;
}

void WebRequestComponent::EnsureWorkers() {
  // The threads start with the first request, which is why a later SetWorkerCount has no effect.
  if (!workers_.empty() || stopping_) return;
  for (int i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

void WebRequestComponent::WorkerLoop() {
  for (;;) {
    std::unique_ptr<Task> task;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      cv_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // Checked before the queue, so tasks still waiting at shutdown are not started.
      if (stopping_) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    Run(*task);
  }
}

// Carries one request from making the exchange to its result. Failures reach Finish as an error
// text, and exceptions are turned into one too, since an exception leaving a thread function ends
// the program. Once stopping_ is set, the result is dropped.
void WebRequestComponent::Run(Task& task) {
  WebRequestResult result;
  result.serialId = task.serialId;
  result.url = task.info.url;
  const WebRequestInfo& info = task.info;
  try {
    std::string error;
    std::unique_ptr<HttpExchange> exchange = HttpExchange::Make(error);
    if (!exchange) {
      result.error = "Request failed: " + error + ".";
      Finish(std::move(result));
      return;
    }
    if (!exchange->Prepare(info, result)) {
      Finish(std::move(result));
      return;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Shutdown sets the flag under this same mutex, so either it is seen here or the task is
      // already in running_ when Shutdown looks for exchanges to stop.
      if (stopping_) return;
      task.exchange = exchange.get();
      running_.push_back(&task);
    }
    exchange->Send(info, result, stopping_);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      task.exchange = nullptr;
      std::erase(running_, &task);
      if (stopping_) return;
    }
  } catch (const std::exception& ex) {
    result.error = std::string("Request failed: ") + ex.what();
  } catch (...) {
    result.error = "Request failed.";
  }
  Finish(std::move(result));
}

void WebRequestComponent::Finish(WebRequestResult result) {
  // A failed request may have received part of a body; it is not passed on.
  if (!result.success) result.bytes.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return;  // Shutdown took this request out of the count
  finished_.push_back(std::move(result));
  --inFlight_;
  AddInFlight(-1);
}

int WebRequestComponent::InFlight() {
  std::lock_guard<std::mutex> lock(gFlightMutex);
  return gInFlight;
}

// Compares with the count at entry, so an answer that came before the call does not end the wait.
// With nothing in flight the count cannot fall, and the wait lasts until the deadline.
void WebRequestComponent::WaitForAnswer(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(gFlightMutex);
  const int before = gInFlight;
  gFlightAnswered.wait_until(lock, deadline, [&] { return gInFlight < before; });
}

void WebRequestComponent::DeliverFinished() {
  std::vector<WebRequestResult> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Takes the whole list and releases the lock, because callbacks run below and may call
    // AddWebRequest, which locks mutex_ itself.
    batch.swap(finished_);
  }
  int64_t frame = CurrentFrame();
  std::vector<WebRequestResult> later;
  for (auto& r : batch) {
    auto it = pending_.find(r.serialId);
    // A callback that calls Shutdown empties pending_, and the rest of the batch is then skipped
    // here.
    if (it == pending_.end()) continue;
    // Never in the frame the request was made in.
    if (it->second.frame == frame && Engine::Current()) {
      later.push_back(std::move(r));
      continue;
    }
    Pending p = std::move(it->second);
    // Erased before the callback, which may add requests and so invalidate iterators, and which
    // already sees IsPending as false.
    pending_.erase(it);
    // A copy, because the event fired after the callback carries the user data as well.
    r.userData = p.userData;
    if (p.onDone) {
      try {
        p.onDone(r);
      } catch (const std::exception& ex) {
        Log::Error(std::string("Web request callback failed: ") + ex.what());
      } catch (...) {
        Log::Error("Web request callback failed.");
      }
    }
    if (r.success) {
      FireEvent(WebRequestSuccessEventArgs::Create(r.serialId, r.url, std::move(p.userData), r.httpStatus,
                                                   std::move(r.bytes)));
    } else {
      const std::string line = "Web request '" + r.url + "' failed: " + r.error;
      if (r.certificateRejected) {
        Log::Error(line);
      } else {
        Log::Warning(line);
      }
      FireEvent(WebRequestFailureEventArgs::Create(r.serialId, r.url, r.error, std::move(p.userData), r.httpStatus));
    }
  }
  if (!later.empty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& r : later) finished_.push_back(std::move(r));
  }
}

// Runs from OnDestroy and again from the destructor; the second run finds empty lists and a count
// of 0. stopping_ is not reset, so no workers start afterwards.
void WebRequestComponent::Shutdown() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    for (Task* t : running_)
      if (t->exchange) t->exchange->Stop();
    tasks_.clear();
    finished_.clear();
    // Takes this component's unanswered requests out of the shared count in one step, which also
    // wakes WaitForAnswer; Finish no longer counts once stopping_ is set.
    AddInFlight(-inFlight_);
    inFlight_ = 0;
  }
  cv_.notify_all();
  // Joined without holding mutex_, which the workers need to see the flag and leave.
  for (auto& w : workers_)
    if (w.joinable()) w.join();
  workers_.clear();
  pending_.clear();
}

void WebRequestComponent::Update() { DeliverFinished(); }

void WebRequestComponent::OnDestroy() { Shutdown(); }

}  // namespace engine

#pragma once
// A transport that sends over real HTTP on a worker thread per request and hands the results to
// the main thread when the test delivers them, as the web-request component does.
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/net/ICommandTransport.h"

namespace Vorn::test {

class LoopbackTransport : public ICommandTransport {
 public:
  ~LoopbackTransport() override;
  int Send(CommandTransportRequest request, Callback onDone) override;
  // Runs the callbacks of finished requests on this thread; waits up to `waitMs` for one when
  // none has finished yet. Returns how many were delivered.
  int Deliver(int waitMs = 0);
  int InFlight();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::pair<Callback, CommandTransportResult>> done_;
  std::vector<std::thread> threads_;
  int running_ = 0;
  int next_ = 1;
};

}  // namespace Vorn::test

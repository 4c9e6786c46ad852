#pragma once
// Helpers for the network service tests: a transport whose requests the test answers, a
// recording response handler, and a fixture with an engine, a manual clock and both installed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Clock.h"
#include "framework/net/CommandDelegate.h"
#include "framework/net/CommandService.h"
#include "framework/net/ICommandTransport.h"
#include "framework/net/NetData.h"
#include "framework/net/NetService.h"

namespace Vorn::test {

// Keeps every request; the test ends them with Succeed/Fail, and they are delivered on the next
// engine frame, as the web-request component does.
class FakeTransport : public ICommandTransport {
 public:
  struct Sent {
    int serialId;
    CommandTransportRequest request;
    Callback onDone;
  };
  int Send(CommandTransportRequest request, Callback onDone) override;
  void Succeed(int serialId, const std::string& body);
  void Fail(int serialId, const std::string& error = "refused");
  // Delivers what was ended since the last frame.
  void Deliver();

  std::vector<Sent> sent;

 private:
  std::vector<std::pair<Callback, CommandTransportResult>> ready_;
  int next_ = 100;
};

class RecordingDelegate : public CommandDelegate {
 public:
  void ExecuteCommand(const std::shared_ptr<NetData>& nd, const std::string& data) override;
  void ErrorCommand(const std::shared_ptr<NetData>& nd) override;
  std::vector<std::string> executed;  // "command:data"
  std::vector<std::string> errors;    // command names
};

// Body the server sends for a reply JSON text.
std::string ServerBody(const std::string& replyJson);

struct Outcome {
  int calls = 0;
  CallBackStatus status = CallBackStatus::CALL_INVALID;
  std::any param;                  // the parameter, unless it was the request itself
  std::weak_ptr<NetData> request;  // the parameter when it was the request (weak: no cycle)
  int errorCode = 0;
};
// A callback that records into `out`.
NetCallBack Record(std::shared_ptr<Outcome> out);

class NetServiceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Frames of 1/60 s; the transport delivers at the start of each.
  void Frames(int n);
  void AdvanceMs(int64_t ms) { clock_->Advance(ms); }
  std::shared_ptr<NetData> Submit(const std::string& command, std::shared_ptr<Outcome> out);

  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<engine::ManualClock> clock_;
  FakeTransport transport_;
  RecordingDelegate handler_;
};

}  // namespace Vorn::test

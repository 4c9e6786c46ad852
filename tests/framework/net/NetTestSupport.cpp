#include "NetTestSupport.h"

#include "framework/net/CommandCodec.h"

namespace Vorn::test {

int FakeTransport::Send(CommandTransportRequest request, Callback onDone) {
  int id = next_++;
  sent.push_back({id, std::move(request), std::move(onDone)});
  return id;
}

void FakeTransport::Succeed(int serialId, const std::string& body) {
  for (auto& s : sent) {
    if (s.serialId != serialId) continue;
    CommandTransportResult r;
    r.serialId = serialId;
    r.success = true;
    r.httpStatus = 200;
    r.bytes.assign(body.begin(), body.end());
    r.userData = s.request.userData;
    ready_.emplace_back(s.onDone, std::move(r));
  }
}

void FakeTransport::Fail(int serialId, const std::string& error) {
  for (auto& s : sent) {
    if (s.serialId != serialId) continue;
    CommandTransportResult r;
    r.serialId = serialId;
    r.error = error;
    r.userData = s.request.userData;
    ready_.emplace_back(s.onDone, std::move(r));
  }
}

void FakeTransport::Deliver() {
  auto ready = std::move(ready_);
  ready_.clear();
  for (auto& [cb, r] : ready) {
    if (cb) cb(r);
  }
}

void RecordingDelegate::ExecuteCommand(const std::shared_ptr<NetData>& nd, const std::string& data) {
  executed.push_back(nd->Command + ":" + data);
  nd->ResponseData = data;
}

void RecordingDelegate::ErrorCommand(const std::shared_ptr<NetData>& nd) { errors.push_back(nd->Command); }

std::string ServerBody(const std::string& replyJson) {
  return CommandCodec::Base64Encode(CommandCodec::Gzip(replyJson));
}

NetCallBack Record(std::shared_ptr<Outcome> out) {
  return [out](CallBackStatus status, const std::any& param) {
    ++out->calls;
    out->status = status;
    out->param.reset();
    out->request.reset();
    if (auto* nd = std::any_cast<std::shared_ptr<NetData>>(&param)) {
      out->request = *nd;
      out->errorCode = (*nd)->ErrorCode();
    } else {
      out->param = param;
    }
  };
}

void NetServiceTest::SetUp() {
  clock_ = std::make_shared<engine::ManualClock>();
  engine::Clock::Set(clock_);
  engine_ = std::make_unique<engine::Engine>();
  NetService::Instance()->SetTransport(&transport_);
  CommandDelegate::SetDelegate(&handler_);
  // Pending work of an earlier test would leak into this one.
  ASSERT_EQ(CommandService::Instance()->PendingCount(), 0u);
}

void NetServiceTest::TearDown() {
  EXPECT_EQ(CommandService::Instance()->PendingCount(), 0u) << "a request never ended";
  NetService::Instance()->SetTransport(nullptr);
  CommandDelegate::SetDelegate(nullptr);
  engine_.reset();
  engine::Clock::Set(nullptr);
}

void NetServiceTest::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    transport_.Deliver();
    engine_->Step();
  }
}

std::shared_ptr<NetData> NetServiceTest::Submit(const std::string& command, std::shared_ptr<Outcome> out) {
  auto nd = NetData::Make(command, {}, Record(std::move(out)));
  CommandService::Instance()->AddExecuteCommand(nd);
  return nd;
}

}  // namespace Vorn::test

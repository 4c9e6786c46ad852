/*
 * Follows a command from submission to its callback, with a fake transport and a clock that the
 * tests move by hand. Submitting sends at once and records the request in transport_.sent; the
 * test then answers by serial id and runs frames, and only the pump in those frames matches
 * replies, ends stale requests and calls back. Whatever goes wrong, a request must end with one
 * callback, and its failure code is the server's own or -404. The fixture's handler records what
 * the delegate saw, separately from the callback.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "NetTestSupport.h"
#include "engine/time/Time.h"
#include "framework/LogCapture.h"
#include "framework/net/CommandProtocol.h"

namespace Vorn::test {
namespace {

// Echoes the command and the request's Index, because these two form the key by which a reply
// finds its request. The data is pasted in as raw JSON text, so it has to be one valid value.
std::string Reply(const NetData& nd, const std::string& data) {
  return ServerBody(R"({"responseMsg":{"mCommand":")" + nd.Command + R"(","mTimestamp":")" + std::to_string(nd.Index) +
                    R"(","mData":)" + data + "}}");
}

TEST_F(NetServiceTest, SuccessReplyCallsBackOnceOnALaterPump) {
  auto out = std::make_shared<Outcome>();
  auto nd = Submit("properties", out);
  ASSERT_EQ(transport_.sent.size(), 1u);
  const auto& req = transport_.sent[0].request;
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.url, NetService::Instance()->mServerUrl + "properties.action");
  EXPECT_EQ(req.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(req.headers, (std::vector<std::pair<std::string, std::string>>{{"lib-encoding", "libDrumhazeZip"}}));

  transport_.Succeed(transport_.sent[0].serialId, Reply(*nd, R"({"v":1})"));
  EXPECT_EQ(out->calls, 0);  // nothing before the transport delivers and the pump runs
  Frames(1);
  EXPECT_EQ(out->calls, 1);
  EXPECT_EQ(out->status, CallBackStatus::CALL_SUCCESS);
  // The callback gets the text of mData alone, without the surrounding responseMsg. The handler
  // below sees the same text along with the command name.
  EXPECT_EQ(std::any_cast<std::string>(out->param), R"({"v":1})");
  EXPECT_EQ(handler_.executed, (std::vector<std::string>{R"(properties:{"v":1})"}));

  // A late duplicate of the same reply finds nothing.
  transport_.Succeed(transport_.sent[0].serialId, Reply(*nd, R"({"v":1})"));
  Frames(3);
  EXPECT_EQ(out->calls, 1);
}

TEST_F(NetServiceTest, ServerErrorAndTransportFailuresEndAsFailed) {
  using Sent = FakeTransport::Sent;
  struct Case {
    const char* name;
    // The answer gets the request as well as the sent record, since a server error must echo the
    // right Index to be matched, while a transport failure needs only the serial id.
    std::function<void(FakeTransport&, const Sent&, const NetData&)> answer;
    int error;
  };
  const Case cases[] = {
      {"mError 7",
       [](FakeTransport& t, const Sent& s, const NetData& nd) { t.Succeed(s.serialId, Reply(nd, R"({"mError":7})")); },
       7},
      {"refused", [](FakeTransport& t, const Sent& s, const NetData&) { t.Fail(s.serialId); }, -404},
      {"not base64", [](FakeTransport& t, const Sent& s, const NetData&) { t.Succeed(s.serialId, "%%%"); }, -404},
      {"empty body", [](FakeTransport& t, const Sent& s, const NetData&) { t.Succeed(s.serialId, ""); }, -404},
      {"not json", [](FakeTransport& t, const Sent& s, const NetData&) { t.Succeed(s.serialId, ServerBody("{oops")); },
       -404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The handler lives as long as the test, so its records are cleared to keep one case from
    // counting in the next. The transport's list keeps growing instead, which is why the newest
    // entry is taken with back().
    handler_.executed.clear();
    handler_.errors.clear();
    auto out = std::make_shared<Outcome>();
    auto nd = Submit("hotter", out);
    c.answer(transport_, transport_.sent.back(), *nd);
    Frames(2);
    EXPECT_EQ(out->calls, 1);
    EXPECT_EQ(out->status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(out->errorCode, c.error);
    // The outcome holds only a weak link to the request. It can be locked here because nd keeps
    // the request alive.
    EXPECT_EQ(out->request.lock(), nd);
    // A failed request goes to the handler's error side only, never to its execute side as well.
    EXPECT_TRUE(handler_.executed.empty());
    EXPECT_EQ(handler_.errors, std::vector<std::string>{"hotter"});
  }
}

TEST_F(NetServiceTest, ALargeReplyIsMatchedAndOneOverTheLimitRefusedUndecoded) {
  // 300,000 members in "mData" (about 2 MB on the wire) are read in linear time and matched.
  std::string data = "{";
  // The comma goes before every member except the first, giving "m0":0,"m1":1 and so on.
  for (int i = 0; i < 300000; ++i) data += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
  data += "}";
  auto out = std::make_shared<Outcome>();
  auto nd = Submit("properties", out);
  // The limit travels with the request, so the transport can enforce it before anything is
  // decoded.
  EXPECT_EQ(transport_.sent.back().request.maxResponseBytes, CommandProtocol::kMaxReplyBytes);
  const std::string body = Reply(*nd, data);
  // Makes sure the body really is below the limit. Otherwise the success case would be testing the
  // refusal path.
  ASSERT_LT(body.size(), CommandProtocol::kMaxReplyBytes);
  transport_.Succeed(transport_.sent.back().serialId, body);
  Frames(2);
  EXPECT_EQ(out->calls, 1);
  EXPECT_EQ(out->status, CallBackStatus::CALL_SUCCESS);

  // One byte over the limit ends as a transport failure, and says why.
  Testing::LogCapture log;
  auto over = std::make_shared<Outcome>();
  Submit("properties", over);
  transport_.Succeed(transport_.sent.back().serialId, std::string(CommandProtocol::kMaxReplyBytes + 1, 'A'));
  Frames(2);
  EXPECT_EQ(over->calls, 1);
  EXPECT_EQ(over->errorCode, -404);
  // Every transport failure reports -404, so the log line is what shows that the size was the
  // cause.
  EXPECT_TRUE(log.Contains("is larger than the limit of"));
}

TEST_F(NetServiceTest, WithoutHandlerSuccessStillCallsBackWithEmptyParameter) {
  CommandDelegate::SetDelegate(nullptr);
  auto out = std::make_shared<Outcome>();
  auto nd = Submit("properties", out);
  // A bare reply, without the word responseMsg, is wrapped and matched like any other.
  transport_.Succeed(transport_.sent[0].serialId, ServerBody(R"({"mCommand":"properties","mTimestamp":")" +
                                                             std::to_string(nd->Index) + R"(","mData":{}})"));
  Frames(2);
  EXPECT_EQ(out->calls, 1);
  EXPECT_EQ(out->status, CallBackStatus::CALL_SUCCESS);
  // The status still says success, but the parameter holds no value. A callback must check for one
  // before casting.
  EXPECT_FALSE(out->param.has_value());
}

TEST_F(NetServiceTest, UnmatchedRepliesAreIgnoredAndTheRequestTimesOut) {
  auto out = std::make_shared<Outcome>();
  auto nd = Submit("hotter", out);
  const int id = transport_.sent[0].serialId;
  // Another timestamp, an array "responseMsg", a reply to a serial id nobody sent.
  transport_.Succeed(id, ServerBody(R"({"responseMsg":{"mCommand":"hotter","mTimestamp":"999999","mData":{}}})"));
  Frames(1);
  // This bypasses the transport and feeds reply text straight to the command service. An array has
  // no key, so it cannot end the pending request.
  CommandService::Instance()->AddExecuteCommand(R"({"responseMsg":[{"mCommand":"hotter"}]})");
  NetService::Instance()->OnWebRequestSuccess({12345, true, 200, {}, "", ""});
  Frames(2);
  EXPECT_EQ(out->calls, 0);

  // The limit lies at 30 seconds: after 29,000 ms the request still waits, and 1,001 ms more makes
  // 30,001 and ends it. The mismatched replies above must neither end it early nor extend its
  // time.
  AdvanceMs(29000);
  Frames(1);
  EXPECT_EQ(out->calls, 0);
  AdvanceMs(1001);
  Frames(1);
  EXPECT_EQ(out->calls, 1);
  EXPECT_EQ(out->status, CallBackStatus::CALL_FALIED);
  EXPECT_EQ(out->errorCode, -404);
  EXPECT_EQ(handler_.errors, std::vector<std::string>{"hotter"});
}

TEST_F(NetServiceTest, TwoStaleRequestsTimeOutOnConsecutiveTicks) {
  auto a = std::make_shared<Outcome>();
  auto b = std::make_shared<Outcome>();
  auto first = Submit("hotter", a);
  auto second = Submit("hotter", b);
  EXPECT_NE(CommandService::GetKey(*first), CommandService::GetKey(*second));
  EXPECT_EQ(transport_.sent.size(), 2u);  // same command, both sent
  AdvanceMs(31000);
  Frames(1);
  // Both requests are overdue, but one tick ends only one of them. The sum is checked because the
  // order between the two is not part of the rule.
  EXPECT_EQ(a->calls + b->calls, 1);
  Frames(1);
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 1);
}

TEST_F(NetServiceTest, RepeatedKeyIsRefusedWithinTheWindowAndReplacesAfterIt) {
  // "time" carries no sequence number in its key.
  auto firstOut = std::make_shared<Outcome>();
  auto secondOut = std::make_shared<Outcome>();
  auto thirdOut = std::make_shared<Outcome>();
  auto first = Submit("time", firstOut);
  // Exactly 5,000 ms still falls inside the window, so the second request is refused without being
  // sent. One millisecond later a repeat is accepted.
  AdvanceMs(5000);
  Submit("time", secondOut);
  EXPECT_EQ(transport_.sent.size(), 1u);
  Frames(1);
  EXPECT_EQ(secondOut->calls, 1);  // refused, and told so
  EXPECT_EQ(secondOut->status, CallBackStatus::CALL_FALIED);
  // Refusing the repeat must not disturb the first request, which is still waiting for its reply.
  EXPECT_EQ(firstOut->calls, 0);

  AdvanceMs(1);  // 5001 ms since the first was sent
  auto third = Submit("time", thirdOut);
  EXPECT_EQ(transport_.sent.size(), 2u);
  // The key now leads to the newer request, so the reply further down ends the third one and not
  // the first.
  EXPECT_EQ(CommandService::Instance()->FindPending("time"), third);
  Frames(1);
  EXPECT_EQ(firstOut->calls, 1);  // the replaced request ends instead of hanging
  EXPECT_EQ(firstOut->status, CallBackStatus::CALL_FALIED);

  // No timestamp is needed in this reply, because the key for "time" is the bare command.
  transport_.Succeed(transport_.sent[1].serialId, ServerBody(R"({"responseMsg":{"mCommand":"time","mData":{}}})"));
  Frames(2);
  EXPECT_EQ(thirdOut->calls, 1);
  EXPECT_EQ(thirdOut->status, CallBackStatus::CALL_SUCCESS);
}

TEST_F(NetServiceTest, RequestsThatCannotBeSentStillEndOnce) {
  auto queued = std::make_shared<Outcome>();
  auto nd = NetData::Make("hotter", {}, Record(queued), /*queue=*/true);
  CommandService::Instance()->AddExecuteCommand(nd);
  auto socket = std::make_shared<Outcome>();
  auto sd = NetData::Make("hotter", {}, Record(socket));
  sd->RequestConnectType = ERequestConnectType::RCT_WSocket;
  CommandService::Instance()->AddExecuteCommand(sd);
  auto noTransport = std::make_shared<Outcome>();
  // The transport is removed only after the first two submissions. They fail because of the queue
  // flag and the socket type, not for lack of a transport.
  NetService::Instance()->SetTransport(nullptr);
  Submit("properties", noTransport);
  EXPECT_TRUE(transport_.sent.empty());
  // The failures are reported through the pump, so frames must run even though nothing was sent.
  Frames(3);
  for (const auto& out : {queued, socket, noTransport}) {
    EXPECT_EQ(out->calls, 1);
    EXPECT_EQ(out->status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(out->errorCode, -404);
  }
}

TEST_F(NetServiceTest, PumpStopsWhileGameTimeIsStopped) {
  auto out = std::make_shared<Outcome>();
  auto nd = Submit("properties", out);
  transport_.Succeed(transport_.sent[0].serialId, Reply(*nd, "{}"));
  // Frames still run with a time scale of 0, but the pump does nothing in them. The reply is kept,
  // and one frame after the scale returns to 1 delivers it.
  engine::Time::SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(out->calls, 0);
  engine::Time::SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(out->calls, 1);
}

TEST_F(NetServiceTest, CallbackMaySubmitTheSameRequestAgain) {
  auto out = std::make_shared<Outcome>();
  std::shared_ptr<NetData> nd;
  // The lambda takes nd by reference because nd is assigned only after the lambda exists. It must
  // therefore not be called once this test body has ended.
  nd = NetData::Make("properties", {}, [&, out](CallBackStatus s, const std::any& p) {
    Record(out)(s, p);
    // Only the first call submits again; without the condition each ending would start another
    // request. The pending entry must already be gone by then, or the repeat would be refused as a
    // duplicate key.
    if (out->calls == 1) CommandService::Instance()->AddExecuteCommand(nd);
  });
  CommandService::Instance()->AddExecuteCommand(nd);
  transport_.Fail(transport_.sent[0].serialId);
  Frames(2);
  ASSERT_EQ(transport_.sent.size(), 2u);
  // The reply is built now, not earlier, so it carries whatever Index the request has after its
  // second submission.
  transport_.Succeed(transport_.sent[1].serialId, Reply(*nd, "{}"));
  Frames(2);
  EXPECT_EQ(out->calls, 2);
  EXPECT_EQ(out->status, CallBackStatus::CALL_SUCCESS);
  nd->CallBackFc = nullptr;  // the callback holds the request itself
}

TEST_F(NetServiceTest, EnvelopeCarriesTheRequestAndConfiguration) {
  auto nd = NetData::Make("hotter");
  nd->GameId = 9;
  nd->RequestData = std::string(R"({"a":"b"})");
  // Moving the clock after the request was made shows that BuildEnvelope itself stamps the time.
  AdvanceMs(777);
  std::string env = NetService::Instance()->BuildEnvelope(*nd);
  EXPECT_EQ(nd->Time, clock_->UtcMilliseconds());
  auto j = nlohmann::ordered_json::parse(env);
  EXPECT_EQ(j["mCommand"], "hotter");
  // The envelope's mTimestamp is the request's sequence number, not the clock time stored in Time.
  EXPECT_EQ(j["mTimestamp"], std::to_string(nd->Index));
  EXPECT_EQ(j["mData"]["a"], "b");
  EXPECT_EQ(j["mGameId"], 9);
  auto empty = NetData::Make("hotter");
  EXPECT_EQ(empty->RequestDataText(), "{}");
  // The raw text is searched, so an empty request has to yield a bare object and not the string
  // "{}".
  EXPECT_NE(NetService::Instance()->BuildEnvelope(*empty).find(R"("mData":{})"), std::string::npos);
}

}  // namespace
}  // namespace Vorn::test

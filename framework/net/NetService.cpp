/*
 * Carries a command from its request data to a reply text queued in CommandService. HttpUrl builds
 * the URL, body and user data, hands them to the transport and notes the serial id it gets back.
 * The transport's callback later looks that id up and queues either the decoded reply or an error
 * reply. Failures, from a missing transport to an undecodable reply, go through QueueFailure,
 * which rebuilds the command and its timestamp from the user data sent along with the transfer.
 */
#include "framework/net/NetService.h"

#include "framework/GameEntryBase.h"
#include "framework/net/CommandProtocol.h"
#include "framework/net/CommandService.h"
#include "framework/net/FormWebRequestAgentHelper.h"
#include "framework/net/NetData.h"
#include "framework/net/NetEnvironment.h"

namespace Vorn {

// HttpUrl works from this copy, so a later change in the configuration does not by itself redirect
// requests.
void NetService::InitData() { mServerUrl = NetEnvironment::ServerUrl(); }

ICommandTransport* NetService::Transport() {
  if (mTransport != nullptr) return mTransport;
  if (GameEntryBase::WebRequest == nullptr) return nullptr;
  // The component is set again on each call, so a component registered later or exchanged is
  // picked up by the next request.
  mWebRequestTransport.SetComponent(GameEntryBase::WebRequest);
  return &mWebRequestTransport;
}

std::string NetService::BuildEnvelope(NetData& nd) const {
  nd.Time = NetEnvironment::CurrentTimeMillis();
  CommandProtocol::Envelope e;
  e.command = nd.Command;
  // The envelope's timestamp is the request's Index, not the clock. HttpUrl puts the same Index
  // into the user data, so error replies made here name the same request; the clock value goes
  // only into nd.Time.
  e.timestamp = nd.Index;
  e.channelId = nd.ChannelId;
  e.data = nd.RequestDataText();
  e.deviceId = NetEnvironment::DeviceId();
  e.playerId = NetData::PlayerId;
  e.areaId = NetData::AreaId;
  e.version = NetEnvironment::VersionText();
  // A GameId of 0 means the request names no game, and the configured one is used.
  e.gameId = nd.GameId != 0 ? nd.GameId : NetEnvironment::GameId();
  return CommandProtocol::BuildEnvelope(e);
}

void NetService::HttpUrl(const std::shared_ptr<NetData>& nd) {
  if (!nd) return;
  const std::string& base = nd->UrlStr.empty() ? mServerUrl : nd->UrlStr;
  const std::string url = CommandProtocol::RequestUrl(base, nd->Command, nd->ThirdPartyUrl);
  std::vector<uint8_t> body;
  if (!nd->ThirdPartyUrl) {
    // A ready SerializedStr is sent as it stands. BuildEnvelope is then skipped, so nd->Time is
    // not stamped and the other envelope fields of the request have no effect.
    const std::string envelope = nd->SerializedStr.empty() ? BuildEnvelope(*nd) : nd->SerializedStr;
    const bool log = NetEnvironment::ShowNetLog();
    // A request or reply is never logged whole (what it carries is not known here): its command,
    // size and result only.
    if (log) {
      NetEnvironment::LogDebug("原始数据= command '" + nd->Command + "', " + std::to_string(envelope.size()) +
                               " bytes");
      NetEnvironment::LogDebug("url: " + url);
    }
    body = CommandProtocol::BuildBody(envelope);
    // The body is the encoded envelope, which no mask can read into: only its size is logged.
    if (log)
      NetEnvironment::LogDebug("postData: command '" + nd->Command + "', " + std::to_string(body.size()) + " bytes");
  }
  const std::string userData = CommandProtocol::BuildUserData(nd->Command, nd->Index, nd->ThirdPartyUrl);
  ICommandTransport* transport = Transport();
  auto request = FormWebRequestAgentHelper::MakeRequest(url, body, userData, transport != nullptr);
  // The transport pointer is used below without a further null check, so this return for an empty
  // request has to stay ahead of the Send call.
  if (!request) {
    // Nothing can carry it: it ends as a transport failure on the next pump.
    QueueFailure(userData, "no web-request transport");
    return;
  }
  request->timeoutSeconds = NetEnvironment::WebRequestTimeout();
  // The limit is also given to the transport for command replies; OnWebRequestSuccess checks the
  // size again before decoding. Plain GETs keep the request's default limit.
  if (!nd->ThirdPartyUrl) request->maxResponseBytes = CommandProtocol::kMaxReplyBytes;
  const int serialId = transport->Send(std::move(*request), [](const CommandTransportResult& result) {
    NetService* service = NetService::Instance();
    if (result.success) {
      service->OnWebRequestSuccess(result);
    } else {
      service->OnWebRequestFailure(result);
    }
  });
  if (serialId <= 0) {
    QueueFailure(userData, "web request refused");
    return;
  }
  // Results are matched by this id, so a result counts only if it is delivered after Send has
  // returned and the entry exists.
  mNetRequestDict[serialId] = true;
}

void NetService::QueueFailure(const std::string& userData, const std::string& error) {
  NetEnvironment::LogDebug("请求失败" + error);
  // The reply needs the command and timestamp from the user data. If that text does not parse, the
  // failure is logged but no reply is queued.
  auto ud = CommandProtocol::ParseUserData(userData);
  if (!ud) return;
  CommandService::Instance()->AddExecuteCommand(CommandProtocol::MakeErrorReply(ud->command, ud->timestamp));
}

void NetService::OnWebRequestSuccess(const CommandTransportResult& result) {
  if (auto custom = mCustomWebRequestDict.find(result.serialId); custom != mCustomWebRequestDict.end()) {
    // The handler is moved out and its entry erased before it runs, so it can start another custom
    // request and change the map without touching an iterator or object still in use here.
    CustomWebRequest handler = std::move(custom->second);
    mCustomWebRequestDict.erase(custom);
    handler.Succeed(result);
    return;
  }
  auto it = mNetRequestDict.find(result.serialId);
  if (it == mNetRequestDict.end()) return;  // another part of the system's request
  // Erasing the entry before the reply is handled means a second result with the same id is
  // ignored.
  mNetRequestDict.erase(it);

  auto ud = CommandProtocol::ParseUserData(result.userData);
  if (!ud) return;
  if (ud->thirdPartyUrl) {
    // A plain GET only proves the address answers; its content is never read.
    CommandService::Instance()->AddExecuteCommand(CommandProtocol::MakeSuccessReply(ud->command, ud->timestamp));
    return;
  }
  if (result.bytes.size() > CommandProtocol::kMaxReplyBytes) {
    // Refused before any decoding: a reply this large would hold the main thread.
    NetEnvironment::LogError("Command reply to '" + ud->command + "' is larger than the limit of " +
                             std::to_string(CommandProtocol::kMaxReplyBytes) + " bytes (" +
                             std::to_string(result.bytes.size()) + " bytes)");
    QueueFailure(result.userData, "reply too large");
    return;
  }
  auto text = CommandProtocol::DecodeReply(result.bytes);
  if (!text) {
    NetEnvironment::LogError("Command reply to '" + ud->command + "' is not a Base64 gzip JSON text (" +
                             std::to_string(result.bytes.size()) + " bytes)");
    QueueFailure(result.userData, "undecodable reply");
    return;
  }
  // This parse serves the log line alone; the text is queued below whether or not it parses as a
  // reply.
  if (NetEnvironment::ShowNetLog()) {
    const CommandProtocol::Reply reply = CommandProtocol::ParseReply(*text);
    NetEnvironment::LogDebug("responseJson： command '" + ud->command + "', " + std::to_string(text->size()) +
                             " bytes, " +
                             (reply.parsed ? "result " + std::to_string(reply.error) : std::string("not a reply")));
  }
  CommandService::Instance()->AddExecuteCommand(*text);
}

// Takes the same route as a success: custom requests first, then command transfers, and unknown
// ids are ignored. A command transfer ends as an error reply built from its user data.
void NetService::OnWebRequestFailure(const CommandTransportResult& result) {
  if (auto custom = mCustomWebRequestDict.find(result.serialId); custom != mCustomWebRequestDict.end()) {
    CustomWebRequest handler = std::move(custom->second);
    mCustomWebRequestDict.erase(custom);
    handler.Fail(result);
    return;
  }
  auto it = mNetRequestDict.find(result.serialId);
  if (it == mNetRequestDict.end()) return;
  mNetRequestDict.erase(it);
  QueueFailure(result.userData, result.error);
}

}  // namespace Vorn

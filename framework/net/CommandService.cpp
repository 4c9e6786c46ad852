#include "framework/net/CommandService.h"

#include <algorithm>

#include "framework/VornSocketInterface.h"
#include "framework/net/CommandDelegate.h"
#include "framework/net/CommandServicePump.h"
#include "framework/net/NetData.h"
#include "framework/net/NetEnvironment.h"
#include "framework/net/NetService.h"

namespace Vorn {

namespace {

bool IsSocketType(const NetData& nd) {
  return nd.RequestConnectType == ERequestConnectType::RCT_WSocket ||
         nd.RequestConnectType == ERequestConnectType::RCT_SocketIO;
}

void CallBack(const std::shared_ptr<NetData>& nd, CallBackStatus status, const std::any& param) {
  NetCallBack fc = nd->CallBackFc;  // the callback may replace it
  if (fc) fc(status, param);
}

}  // namespace

void CommandService::InitData() { CommandServicePump::Attach(); }

std::string CommandService::GetKey(const NetData& nd) {
  if (nd.Index == 0 || nd.Command == "time") return nd.Command;
  return nd.Command + "_" + std::to_string(nd.Index);
}

std::shared_ptr<NetData> CommandService::FindPending(const std::string& key) const {
  for (const auto& [k, nd] : mCommandList) {
    if (k == key) return nd;
  }
  return nullptr;
}

void CommandService::AddExecuteCommand(const std::shared_ptr<NetData>& nd) {
  if (!nd) return;
  // The pump lives with the engine; a new engine (a new scene run, a test) gets its own.
  CommandServicePump::Attach();
  nd->mEnded = false;
  if (nd->Queue) {
    // Queued requests are never sent; the requester still hears that this one ended.
    mRefused.push_back(nd);
    return;
  }
  if (!CheckCommand(nd)) {
    // The same request already pending simply goes on; another one with its key is refused.
    if (FindPending(GetKey(*nd)) != nd) mRefused.push_back(nd);
    return;
  }
  if (nd->RequestStatus != ERequestStatus::RS_MYDATA) return;  // registered, not sent
  switch (nd->RequestConnectType) {
    case ERequestConnectType::RCT_Http:
      NetService::Instance()->HttpUrl(nd);
      break;
    case ERequestConnectType::RCT_WSocket:
      if (VornSocketInterface* sender = VornSocketInterface::Delegate()) {
        sender->SendMsg(*nd);
      } else {
        mRefused.push_back(nd);  // no socket sender: it cannot travel, so it ends as failed
      }
      break;
    case ERequestConnectType::RCT_SocketIO:
      mRefused.push_back(nd);
      break;
    default:
      break;  // registered and never sent: it ends by the time-out
  }
}

void CommandService::AddExecuteCommand(const std::string& data) {
  if (data.empty()) return;
  CommandServicePump::Attach();
  mCommands.push_back(data);
}

bool CommandService::CheckCommand(const std::shared_ptr<NetData>& nd) {
  if (IsSocketType(*nd)) return true;
  const std::string key = GetKey(*nd);
  auto it = std::find_if(mCommandList.begin(), mCommandList.end(), [&](const auto& e) { return e.first == key; });
  if (it == mCommandList.end()) {
    mCommandList.emplace_back(key, nd);
    return true;
  }
  std::shared_ptr<NetData> pending = it->second;
  if (pending == nd) return false;
  if (NetEnvironment::CurrentTimeMillis() - pending->Time < kRepeatWindowMs) {
    if (!nd->Asyn && pending->Asyn) pending->Asyn = false;
    return false;
  }
  // The older request gives its key up; it ends as failed instead of never.
  mCommandList.erase(it);
  mCommandList.emplace_back(key, nd);
  mRefused.push_back(pending);
  return true;
}

void CommandService::RemoveCommand(const NetData& nd) {
  const std::string key = GetKey(nd);
  auto it = std::find_if(mCommandList.begin(), mCommandList.end(),
                         [&](const auto& e) { return e.first == key && e.second.get() == &nd; });
  if (it != mCommandList.end()) mCommandList.erase(it);
}

std::shared_ptr<NetData> CommandService::Match(const CommandProtocol::Reply& reply) {
  if (!reply.parsed || reply.isArray || reply.command.empty()) return nullptr;
  std::shared_ptr<NetData> nd = FindPending(reply.Key());
  if (!nd) return nullptr;
  nd->SetErrorCode(0);
  nd->SetErrorCode(reply.error);
  if (nd->ErrorCode() == 0) {
    if (CommandDelegate* handler = CommandDelegate::Delegate()) {
      handler->ExecuteCommand(nd, reply.dataText);
    } else {
      NetEnvironment::LogDebug("CommandDelegate.Delegate is null");
    }
  }
  return nd;
}

std::shared_ptr<NetData> CommandService::GetNetDateFromList(const std::string& rootData) {
  return Match(CommandProtocol::ParseReply(rootData));
}

bool CommandService::CheckIsArray(const std::string& data) { return CommandProtocol::ParseReply(data).isArray; }

void CommandService::Finish(const std::shared_ptr<NetData>& nd, CallBackStatus status, const std::any& param) {
  if (nd->mEnded) return;
  nd->mEnded = true;
  CallBack(nd, status, param);
}

void CommandService::EndFailed(const std::shared_ptr<NetData>& nd, int errorCode) {
  if (nd->mEnded) return;
  nd->SetErrorCode(errorCode);
  Finish(nd, CallBackStatus::CALL_FALIED, std::any(nd));
  if (CommandDelegate* handler = CommandDelegate::Delegate()) handler->ErrorCommand(nd);
}

void CommandService::ExecuteCommand() {
  // Requests that could not be sent end here, on the pump, like every other request.
  std::vector<std::shared_ptr<NetData>> refused;
  refused.swap(mRefused);
  for (const auto& nd : refused) EndFailed(nd, CommandProtocol::kTransportError);

  // Replies queued while these callbacks run wait for the next tick.
  std::vector<std::string> texts;
  texts.swap(mCommands);
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    std::shared_ptr<NetData> nd = GetNetDateFromList(text);
    if (!nd) continue;  // unmatched (also an array "responseMsg"): discarded
    // The key goes first, so a callback may submit the same request again.
    RemoveCommand(*nd);
    if (nd->ErrorCode() != 0) {
      EndFailed(nd, nd->ErrorCode());
    } else if (IsSocketType(*nd)) {
      Finish(nd, CallBackStatus::CALL_SUCCESS, std::any(nd));
    } else {
      Finish(nd, CallBackStatus::CALL_SUCCESS, nd->ResponseData);
    }
  }
  CommandCheckAll();
}

void CommandService::CommandCheckAll() {
  const int64_t now = NetEnvironment::CurrentTimeMillis();
  const double limitMs = NetEnvironment::WebRequestTimeout() * 1000.0;
  mRemoveList.clear();
  for (const auto& [key, nd] : mCommandList) {
    if (nd->RequestStatus == ERequestStatus::RS_NONE) continue;
    if (static_cast<double>(now - nd->Time) > limitMs) {
      mRemoveList.push_back(nd);
      break;  // at most one per tick
    }
  }
  for (const auto& nd : mRemoveList) {
    RemoveCommand(*nd);
    EndFailed(nd, CommandProtocol::kTransportError);
  }
  mRemoveList.clear();
}

}  // namespace Vorn

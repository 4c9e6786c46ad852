/*
 * Probes a list of addresses one request at a time until one answers or the list is used up. Each
 * answer returns to OnProbeAnswer, which ends the check, retries the address or moves to the next.
 * The check number captured with each probe ties an answer to its own run.
 */
#include "framework/net/CheckNetService.h"

#include "framework/net/CommandService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetEnvironment.h"

namespace Vorn {

CheckNetService::CheckNetService() : mCheckUrls{"https://www.wikipedia.org/", "https://example.com/"} {}

void CheckNetService::StartDoCheckNet(std::function<void(bool)> callBack) {
  if (mDoChecking) return;
  NetEnvironment::LogDebug("开始检查网络状态");
  ++mCheck;
  mDoChecking = true;
  mCallBack = std::move(callBack);
  mCheckCount = 0;
  mUrlIndex = 0;
  DoAddCommand();
}

// Drops the callback without calling it, so the requester gets no answer.
void CheckNetService::StopCheckNet() {
  ++mCheck;
  mCallBack = nullptr;
  mDoChecking = false;
  mCheckCount = 0;
}

void CheckNetService::DoAddCommand() {
  // An empty address list ends here with false.
  if (mUrlIndex < 0 || mUrlIndex >= static_cast<int>(mCheckUrls.size())) {
    EndCheck(false);
    return;
  }
  const unsigned check = mCheck;
  auto nd = NetData::Make("CheckConnectService", {},
                          [this, check](CallBackStatus status, const std::any&) { OnProbeAnswer(check, status); });
  nd->UrlStr = mCheckUrls[static_cast<size_t>(mUrlIndex)];
  nd->ThirdPartyUrl = true;
  CommandService::Instance()->AddExecuteCommand(nd);
}

void CheckNetService::OnProbeAnswer(unsigned check, CallBackStatus status) {
  if (check != mCheck || !mDoChecking) return;  // a stopped or earlier check
  if (status == CallBackStatus::CALL_SUCCESS) {
    NetEnvironment::LogDebug("检查网络链接成功!");
    EndCheck(true);
    return;
  }
  NetEnvironment::LogDebug("检查网络链接失败!");
  // With two addresses and three tries each, the sixth failure in a row ends the check.
  if (++mCheckCount < kTriesPerUrl) {
    DoAddCommand();
    return;
  }
  if (mUrlIndex < static_cast<int>(mCheckUrls.size())) {
    NetEnvironment::LogDebug("连续3次失败，切换网址检查");
    ++mUrlIndex;
  }
  if (mUrlIndex < static_cast<int>(mCheckUrls.size())) {
    mCheckCount = 0;
    DoAddCommand();
    return;
  }
  EndCheck(false);
}

void CheckNetService::EndCheck(bool reachable) {
  // The callback is moved out and the state reset before the call, so it may start a new check
  // itself.
  std::function<void(bool)> callBack = std::move(mCallBack);
  ++mCheck;
  mCallBack = nullptr;
  mDoChecking = false;
  mCheckCount = 0;
  mUrlIndex = 0;
  if (callBack) callBack(reachable);
}

}  // namespace Vorn

/*
 * Carries commands over web requests: Install registers this object with the network service, Send
 * converts a request and later converts its result for the callback, and OnDestroy withdraws it.
 * Without a web-request component Send returns 0 and never calls onDone.
 */
#include "shell/entry/CommandWebTransport.h"

#include "engine/net/WebRequestComponent.h"
#include "framework/net/CommandService.h"
#include "framework/net/NetService.h"

namespace Vorn::Main {

void CommandWebTransport::Install() {
  Vorn::NetService* service = Vorn::NetService::Instance();
  service->InitData();
  service->SetTransport(this);
  Vorn::CommandService::Instance()->InitData();
}

void CommandWebTransport::OnDestroy() {
  // The comparison keeps a transport installed later in place when this older one is destroyed.
  if (Vorn::NetService::Instance()->Transport() == this) Vorn::NetService::Instance()->SetTransport(nullptr);
}

int CommandWebTransport::Send(Vorn::CommandTransportRequest request, Callback onDone) {
  if (!web_) return 0;
  engine::WebRequestInfo info;
  info.url = std::move(request.url);
  info.method = std::move(request.method);
  info.body = std::move(request.body);
  info.contentType = std::move(request.contentType);
  info.headers = std::move(request.headers);
  info.timeoutSeconds = request.timeoutSeconds;
  info.userData = request.userData;
  // The info above holds its own copy, so the string can move on to the callback, which returns it
  // in the result.
  std::string userData = std::move(request.userData);
  return web_->AddWebRequest(std::move(info), [onDone = std::move(onDone), userData](const engine::WebRequestResult& r) {
    Vorn::CommandTransportResult result;
    result.serialId = r.serialId;
    result.success = r.success;
    result.httpStatus = r.httpStatus;
    result.bytes = r.bytes;
    result.error = r.error;
    result.userData = userData;
    if (onDone) onDone(result);
  });
}

}  // namespace Vorn::Main

/*
 * Passes requests to the engine's web-request component and translates its results back into the
 * transport's own result type. Send returns the component's id, or 0 without a component, which
 * NetService treats as refused.
 */
#include "framework/net/WebRequestCommandTransport.h"

#include <string>
#include <utility>

#include "engine/net/WebRequestComponent.h"

namespace Vorn {

int WebRequestCommandTransport::Send(CommandTransportRequest request, Callback onDone) {
  if (component_ == nullptr) return 0;
  engine::WebRequestInfo info;
  info.url = std::move(request.url);
  info.method = std::move(request.method);
  info.body = std::move(request.body);
  info.contentType = std::move(request.contentType);
  info.headers = std::move(request.headers);
  info.timeoutSeconds = request.timeoutSeconds;
  info.maxResponseBytes = request.maxResponseBytes;
  info.userData = std::move(request.userData);
  return component_->AddWebRequest(std::move(info), [onDone = std::move(onDone)](const engine::WebRequestResult& r) {
    if (!onDone) return;
    CommandTransportResult result;
    result.serialId = r.serialId;
    result.success = r.success;
    result.httpStatus = r.httpStatus;
    result.bytes = r.bytes;
    result.error = r.error;
    // The pointer form of any_cast gives null instead of throwing, so user data of another type
    // leaves result.userData empty and the callback still runs.
    if (const auto* text = std::any_cast<std::string>(&r.userData)) result.userData = *text;
    onDone(result);
  });
}

}  // namespace Vorn

/*
 * Runs a request's success or failure handler after clearing it, so the handler may set a new one
 * meanwhile.
 */
#include "framework/net/CustomWebRequest.h"

#include <utility>

namespace Vorn {

void CustomWebRequest::Succeed(const CommandTransportResult& args) {
  Handler h = std::move(OnSucceed);
  OnSucceed = nullptr;
  if (h) h(args);
}

void CustomWebRequest::Fail(const CommandTransportResult& args) {
  Handler h = std::move(OnFail);
  OnFail = nullptr;
  if (h) h(args);
}

}  // namespace Vorn

#pragma once
// The web-request agent that carries the command protocol: a GET without a body, a form POST of
// the body with one, and the "lib-encoding" header taken from the user-data text.
#include <optional>
#include <string>
#include <vector>

#include "framework/net/ICommandTransport.h"

namespace Vorn {

class FormWebRequestAgentHelper {
 public:
  // The request to send, or std::nullopt (and a fatal log line) when `handlersValid` is false.
  static std::optional<CommandTransportRequest> MakeRequest(const std::string& url, const std::vector<uint8_t>& body,
                                                            const std::string& userData, bool handlersValid = true);
};

}  // namespace Vorn

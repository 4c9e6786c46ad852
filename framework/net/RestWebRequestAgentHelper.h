#pragma once
// A web-request agent for JSON REST calls: the verb comes from the user-data member
// "requestType", with "Content-Type: application/json" and a "token" header.
#include <optional>
#include <string>
#include <vector>

#include "framework/net/ICommandTransport.h"

namespace Vorn {

class RestWebRequestAgentHelper {
 public:
  // The request to send, or std::nullopt with a fatal log line (invalid handlers, or a missing
  // or unknown "requestType").
  static std::optional<CommandTransportRequest> MakeRequest(const std::string& url, const std::vector<uint8_t>& body,
                                                            const std::string& userData, bool handlersValid = true);
};

}  // namespace Vorn

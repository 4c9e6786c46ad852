/*
 * Fills in a request record for the transport, starting from its defaults and changing what the
 * body and user data call for; nothing is sent here.
 */
#include "framework/net/FormWebRequestAgentHelper.h"

#include <nlohmann/json.hpp>

#include "framework/net/CommandProtocol.h"
#include "framework/net/NetEnvironment.h"

namespace Vorn {

std::optional<CommandTransportRequest> FormWebRequestAgentHelper::MakeRequest(const std::string& url,
                                                                              const std::vector<uint8_t>& body,
                                                                              const std::string& userData,
                                                                              bool handlersValid) {
  if (!handlersValid) {
    NetEnvironment::LogError("Web request agent helper handler is invalid.");
    return std::nullopt;
  }
  CommandTransportRequest req;
  req.url = url;
  req.userData = userData;
  if (!body.empty()) {
    req.method = "POST";
    req.body = body;
    req.contentType = CommandProtocol::kFormContentType;
  }
  // Only user data that is a JSON object with a "lib-encoding" member adds the header.
  auto j = nlohmann::json::parse(userData, nullptr, false);
  // The parse above reports bad text as discarded instead of throwing, so plain user data still
  // yields a request, just without the header.
  if (!j.is_discarded() && j.is_object()) {
    auto it = j.find("lib-encoding");
    if (it != j.end()) {
      // get<std::string>() would throw on a non-string, so a value such as 5 is sent as its JSON
      // text.
      req.headers.emplace_back("lib-encoding", it->is_string() ? it->get<std::string>() : it->dump());
    }
  }
  return req;
}

}  // namespace Vorn

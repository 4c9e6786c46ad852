/*
 * Turns a URL, a body and a JSON user-data text into a request for the transport, without sending
 * it. The user data decides the verb and the token, and travels on unchanged in the request.
 */
#include "framework/net/RestWebRequestAgentHelper.h"

#include <nlohmann/json.hpp>

#include "framework/net/NetEnvironment.h"

namespace Vorn {

std::optional<CommandTransportRequest> RestWebRequestAgentHelper::MakeRequest(const std::string& url,
                                                                              const std::vector<uint8_t>& body,
                                                                              const std::string& userData,
                                                                              bool handlersValid) {
  if (!handlersValid) {
    NetEnvironment::LogError("Web request agent helper handler is invalid.");
    return std::nullopt;
  }
  // Exceptions are turned off, so bad JSON gives a discarded value. The lookup below then returns
  // an empty text, as it does for a missing or non-string member, and the call ends at the
  // unknown-verb branch.
  auto j = nlohmann::json::parse(userData, nullptr, false);
  auto member = [&](const char* key) -> std::string {
    if (j.is_discarded() || !j.is_object()) return {};
    auto it = j.find(key);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : std::string();
  };
  CommandTransportRequest req;
  req.url = url;
  req.userData = userData;
  req.headers = {{"Content-Type", "application/json"}, {"token", member("token")}};
  const std::string verb = member("requestType");
  // Verbs are compared exactly, so "get" is refused. For GET and DELETE a given body is dropped.
  if (verb == "GET" || verb == "DELETE") {
    req.method = verb;
  } else if (verb == "PUT") {
    req.method = "PUT";
    req.body = body;
  } else if (verb == "POST") {
    req.method = "POST";
    // An empty POST leaves body and contentType at the request's defaults, while PUT assigns the
    // body even when empty.
    if (!body.empty()) {
      req.body = body;
      req.contentType = "application/json";
    }
  } else {
    NetEnvironment::LogError("Undefined requestType");
    return std::nullopt;
  }
  return req;
}

}  // namespace Vorn

#pragma once
// One HTTP request for the web-request component.
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebRequestInfo {
  std::string url;
  std::string method = "GET";  // GET, POST, PUT, DELETE
  std::vector<uint8_t> body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 30;  // whole transfer; 0 or less: the component's time-out
  std::any userData;
  size_t maxResponseBytes = 16u << 20;
};

}  // namespace engine

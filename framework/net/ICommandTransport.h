#pragma once
// The HTTP transport under the network service. Production code sends through the framework's
// web-request component; tests plug in a fake. A request ends exactly once, through its callback,
// during a later frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn {

struct CommandTransportRequest {
  std::string url;
  std::string method = "GET";
  std::vector<uint8_t> body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 30;
  size_t maxResponseBytes = 16u << 20;  // a longer reply ends the request as failed
  std::string userData;                 // the request's user-data text, handed back with its result
};

struct CommandTransportResult {
  int serialId = 0;
  bool success = false;
  int httpStatus = 0;
  std::vector<uint8_t> bytes;
  std::string error;
  std::string userData;
};

class ICommandTransport {
 public:
  using Callback = std::function<void(const CommandTransportResult&)>;
  virtual ~ICommandTransport() = default;
  // Starts the request and returns its serial id (0 or less: refused, and no callback follows).
  virtual int Send(CommandTransportRequest request, Callback onDone) = 0;
};

}  // namespace Vorn

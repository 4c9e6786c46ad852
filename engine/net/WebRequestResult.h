#pragma once
// The outcome of one web request, delivered on the main thread.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WebRequestResult {
  int serialId = 0;
  bool success = false;
  int httpStatus = 0;  // 0 when no reply arrived
  std::vector<uint8_t> bytes;
  std::string error;  // empty on success
  // An https server whose certificate failed verification (untrusted, expired, or naming
  // another host); `error` names the host and the reason.
  bool certificateRejected = false;
  std::any userData;
  std::string url;
};

}  // namespace engine

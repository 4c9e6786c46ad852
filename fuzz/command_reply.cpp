// Feeds the command reply decoder arbitrary response bodies, and arbitrary texts as decoded
// replies, to the parsing the command service does on them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/net/CommandCodec.h"
#include "framework/net/CommandProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Vorn::CommandProtocol;
  // As a response body straight off the wire.
  if (auto text = CommandProtocol::DecodeReply(data, size)) {
    (void)CommandProtocol::ParseReply(*text);
  }
  // As the inflated text of a well-formed body, so the JSON steps see every input.
  std::string_view raw(reinterpret_cast<const char*>(data), size);
  std::string body = Vorn::CommandCodec::Base64Encode(Vorn::CommandCodec::Gzip(raw));
  if (auto text = CommandProtocol::DecodeReply(reinterpret_cast<const uint8_t*>(body.data()), body.size())) {
    auto reply = CommandProtocol::ParseReply(*text);
    (void)reply.Key();
  }
  (void)CommandProtocol::ParseReply(raw);
  (void)CommandProtocol::ParseUserData(raw);
  return 0;
}

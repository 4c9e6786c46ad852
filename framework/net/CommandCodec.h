#pragma once
// Byte codecs of the command protocol: one gzip member and standard padded Base64, over the
// framework's string utilities. Compression keeps one deflate state per thread (setting one up
// costs more than compressing a command); the Base64 decoder wants correct padding and skips
// white space between characters. Decoding never throws; malformed input gives std::nullopt.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

class CommandCodec {
 public:
  // Largest text a reply may inflate to.
  static constexpr size_t kMaxInflatedBytes = 16u << 20;

  // One gzip member (deflate) of `data`.
  static std::vector<uint8_t> Gzip(std::string_view data);
  // The payload of the first gzip member of `data`; std::nullopt when it is not a complete,
  // CRC-correct gzip member or when it would inflate beyond `maxBytes`.
  static std::optional<std::string> Gunzip(const uint8_t* data, size_t size, size_t maxBytes = kMaxInflatedBytes);

  static std::string Base64Encode(const uint8_t* data, size_t size);
  static std::string Base64Encode(const std::vector<uint8_t>& data) { return Base64Encode(data.data(), data.size()); }
  // Standard alphabet with "=" padding; white space between characters is skipped.
  static std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);
};

}  // namespace Vorn

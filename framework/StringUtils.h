#pragma once
// Compressed text (gzip, then Base64) and readable byte sizes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorn {

class StringUtils {
 public:
  // Base64 of the gzip-compressed UTF-8 bytes of `str`.
  static std::string CompressString(const std::string& str);
  // The reverse; the empty text (and a logged error) when `str` is not such a text.
  static std::string DecompressString(const std::string& str);
  static bool TryDecompressString(const std::string& str, std::string& out);

  static std::vector<uint8_t> GzipCompress(const std::string& bytes);
  // Refuses (nullopt) damaged data and output above `maxBytes`.
  static std::optional<std::string> GzipDecompress(const uint8_t* data, size_t size, size_t maxBytes = 64u << 20);
  static std::string Base64Encode(const uint8_t* data, size_t size);
  static std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    return Base64Encode(bytes.data(), bytes.size());
  }
  // Accepts the standard alphabet with or without padding; nullopt for any other character.
  static std::optional<std::vector<uint8_t>> Base64Decode(const std::string& text);

  // "1023 B", "1.50 KB", "2.00 MB", "1.00 GB".
  static std::string GetLengthString(int64_t length);
};

}  // namespace Vorn

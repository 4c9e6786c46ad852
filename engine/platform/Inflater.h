#pragma once
// Inflates a deflate stream (zlib or gzip wrapped) in bounded steps: the output grows by what the
// stream yields, never by a length the data only claims, and stops at a limit. Damaged or
// unfinished streams and output beyond the limit are refused. Never throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Inflater {
 public:
  enum class Wrapper { Zlib, Gzip };

  // False (with `error`) for a damaged or unfinished stream or output longer than `maxBytes`.
  static bool Inflate(const uint8_t* data, size_t size, Wrapper wrapper, size_t maxBytes, std::string& out,
                      std::string* error = nullptr);
  static bool Inflate(const uint8_t* data, size_t size, Wrapper wrapper, size_t maxBytes, std::vector<uint8_t>& out,
                      std::string* error = nullptr);
};

}  // namespace engine

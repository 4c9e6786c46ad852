#pragma once
// PNG encoding and decoding of RGBA8 images through libpng. Decoding outside data never throws:
// a malformed file gives std::nullopt and a logged error.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RasterImage.h"

namespace engine {

class PngCodec {
 public:
  static std::optional<std::vector<uint8_t>> Encode(const RasterImage& image);
  static std::optional<RasterImage> Decode(const uint8_t* data, size_t size);
  static std::optional<RasterImage> Decode(const std::vector<uint8_t>& bytes) {
    return Decode(bytes.data(), bytes.size());
  }
  // Writes to a temporary file beside `path` and renames it, so a failed write leaves no torn file.
  static bool WriteFile(const std::string& path, const RasterImage& image);
  static std::optional<RasterImage> ReadFile(const std::string& path);
};

}  // namespace engine

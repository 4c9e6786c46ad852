/*
 * Converts between RasterImage and PNG bytes with libpng's simplified API, which reports errors
 * through return values and a message in png_image. WriteFile encodes in memory before it touches
 * the disk, and ReadFile loads the bytes through FileReader, with its default size cap, before
 * decoding. Failures inside libpng are logged and followed by png_image_free.
 */
#include "engine/platform/PngCodec.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace engine {

std::optional<std::vector<uint8_t>> PngCodec::Encode(const RasterImage& image) {
  if (image.empty()) return std::nullopt;
  png_image info;
  std::memset(&info, 0, sizeof(info));
  info.version = PNG_IMAGE_VERSION;
  info.width = static_cast<png_uint_32>(image.width());
  info.height = static_cast<png_uint_32>(image.height());
  info.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only computes the size needed, which the second call then fills. The
  // row stride of 0 means tightly packed rows.
  if (!png_image_write_to_memory(&info, nullptr, &size, 0, image.data(), 0, nullptr) || size == 0) {
    Log::Error(std::string("PNG encoding failed: ") + info.message);
    png_image_free(&info);
    return std::nullopt;
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&info, out.data(), &size, 0, image.data(), 0, nullptr)) {
    Log::Error(std::string("PNG encoding failed: ") + info.message);
    png_image_free(&info);
    return std::nullopt;
  }
  // The second call sets size to the bytes really written, so the vector is trimmed to it.
  out.resize(size);
  return out;
}

std::optional<RasterImage> PngCodec::Decode(const uint8_t* data, size_t size) {
  // A PNG signature alone takes 8 bytes, so anything shorter cannot be one.
  if (!data || size < 8) {
    Log::Error("PNG decoding failed: no data");
    return std::nullopt;
  }
  png_image info;
  std::memset(&info, 0, sizeof(info));
  info.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&info, data, size)) {
    Log::Error(std::string("PNG decoding failed: ") + info.message);
    png_image_free(&info);
    return std::nullopt;
  }
  // Refuse absurd sizes before allocating (a corrupt header could ask for gigabytes).
  if (info.width == 0 || info.height == 0 || info.width > 8192 || info.height > 8192) {
    Log::Error("PNG decoding failed: unsupported size");
    png_image_free(&info);
    return std::nullopt;
  }
  // Reading the header set this to the file's own format; overriding it makes libpng convert grey,
  // palette or 16-bit pixels to 8-bit RGBA in the finish call.
  info.format = PNG_FORMAT_RGBA;
  // With the limits above, the RGBA pixels take at most 8192 * 8192 * 4 bytes, 256 MiB.
  RasterImage image(static_cast<int>(info.width), static_cast<int>(info.height));
  if (!png_image_finish_read(&info, nullptr, image.data(), 0, nullptr)) {
    Log::Error(std::string("PNG decoding failed: ") + info.message);
    png_image_free(&info);
    return std::nullopt;
  }
  return image;
}

bool PngCodec::WriteFile(const std::string& path, const RasterImage& image) {
  auto bytes = Encode(image);
  if (!bytes) return false;
  std::string tmp = path + ".tmp";
  {
    // The enclosing block closes the stream, and so flushes its buffer, before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Log::Error("Cannot write PNG file " + path);
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
      Log::Error("Cannot write PNG file " + path);
      std::remove(tmp.c_str());
      return false;
    }
  }
  // On POSIX systems rename replaces an existing target in one step, so a reader sees either the
  // old picture or the new one.
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("Cannot write PNG file " + path);
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

std::optional<RasterImage> PngCodec::ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (FileReader::Result r = FileReader::ReadBytes(path, bytes); !r) {
    Log::Error("Cannot read PNG file " + path + ": " + r.error);
    return std::nullopt;
  }
  return Decode(bytes);
}

}  // namespace engine

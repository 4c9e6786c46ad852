/*
 * Turns text into gzip data written as Base64 and back, and formats byte counts for reading.
 * CompressString chains GzipCompress and Base64Encode; TryDecompressString runs the two reverse
 * steps and stops at the first that fails. Nothing is kept between calls.
 */
#include "framework/StringUtils.h"

#include <zlib.h>

#include <cstring>

#include "engine/platform/Inflater.h"
#include "framework/VornDebug.h"
#include "framework/VornString.h"

namespace Vorn {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::vector<uint8_t> StringUtils::GzipCompress(const std::string& bytes) {
  z_stream zs;
  std::memset(&zs, 0, sizeof(zs));
  // 15 is zlib's largest window; adding 16 asks for a gzip header and trailer instead of the zlib
  // ones.
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound gives the worst-case size, so one deflate call with Z_FINISH can take all input.
  // Any result but Z_STREAM_END means incomplete output and returns empty.
  std::vector<uint8_t> out(deflateBound(&zs, uLong(bytes.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = uInt(bytes.size());
  zs.next_out = out.data();
  zs.avail_out = uInt(out.size());
  int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return {};
  return out;
}

std::optional<std::string> StringUtils::GzipDecompress(const uint8_t* data, size_t size, size_t maxBytes) {
  std::string out;
  if (!engine::Inflater::Inflate(data, size, engine::Inflater::Wrapper::Gzip, maxBytes, out)) return std::nullopt;
  return out;
}

std::string StringUtils::Base64Encode(const uint8_t* data, size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  // Each group of up to three bytes fills 24 bits, read as four 6-bit indexes. The single byte
  // 0x41 gives 0x410000, so indexes 16 and 16, and with padding "QQ==".
  for (size_t i = 0; i < size; i += 3) {
    uint32_t v = uint32_t(data[i]) << 16;
    if (i + 1 < size) v |= uint32_t(data[i + 1]) << 8;
    if (i + 2 < size) v |= data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < size ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < size ? kAlphabet[v & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> StringUtils::Base64Decode(const std::string& text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  size_t padding = 0;
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    // Padding may only end the text; a further letter after '=' is refused. Line breaks are
    // skipped anywhere.
    if (padding > 0) return std::nullopt;
    const char* p = std::strchr(kAlphabet, c);
    // strchr also finds the terminating zero of the alphabet, so a zero character needs its own
    // test.
    if (c == '\0' || p == nullptr) return std::nullopt;
    // Old bits run off the top of acc harmlessly, as only the low bits not yet written are read.
    acc = (acc << 6) | uint32_t(p - kAlphabet);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(uint8_t((acc >> bits) & 0xFF));
    }
  }
  // Six or more bits left over mean a lone last character, which cannot hold a byte: "QQ" leaves 4
  // bits and passes, "Q" leaves 6 and fails.
  if (padding > 2 || bits >= 6) return std::nullopt;
  return out;
}

std::string StringUtils::CompressString(const std::string& str) { return Base64Encode(GzipCompress(str)); }

bool StringUtils::TryDecompressString(const std::string& str, std::string& out) {
  auto bytes = Base64Decode(str);
  if (!bytes) return false;
  auto text = GzipDecompress(bytes->data(), bytes->size());
  if (!text) return false;
  // Assigned only after both steps succeed, so out keeps its old value on failure.
  out = std::move(*text);
  return true;
}

std::string StringUtils::DecompressString(const std::string& str) {
  std::string out;
  if (!TryDecompressString(str, out)) {
    VornDebug::Error("DecompressString: the text is not compressed data.");
    return {};
  }
  return out;
}

// Each unit starts exactly at its power of 1024: 1023 gives "1023 B", 1024 gives "1.00 KB".
// Negative lengths fall into the first case.
std::string StringUtils::GetLengthString(int64_t length) {
  if (length < 1024) return VornString::Format("{0} B", length);
  if (length < 1048576) return VornString::Format("{0:F2} KB", float(length) / 1024.0f);
  if (length < 1073741824) return VornString::Format("{0:F2} MB", float(length) / 1048576.0f);
  return VornString::Format("{0:F2} GB", float(length) / 1073741824.0f);
}

}  // namespace Vorn

#include "framework/net/CommandCodec.h"

#include <zlib.h>

#include <array>
#include <climits>

namespace Vorn {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

namespace {

// One deflate state per thread, reset between uses: setting a state up costs more than
// compressing a small command.
class Deflater {
 public:
  Deflater() {
    ok_ = deflateInit2(&zs_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Deflater() {
    if (ok_) deflateEnd(&zs_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  std::vector<uint8_t> Run(std::string_view data) {
    std::vector<uint8_t> out;
    if (!ok_ || data.size() > UINT_MAX / 2 || deflateReset(&zs_) != Z_OK) return out;
    out.resize(deflateBound(&zs_, static_cast<uLong>(data.size())) + 32);
    zs_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs_.avail_in = static_cast<uInt>(data.size());
    zs_.next_out = out.data();
    zs_.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs_, Z_FINISH);
    if (rc != Z_STREAM_END) return {};
    out.resize(zs_.total_out);
    return out;
  }

 private:
  z_stream zs_{};
  bool ok_ = false;
};

}  // namespace

std::vector<uint8_t> CommandCodec::Gzip(std::string_view data) {
  // 15 window bits + 16: a gzip wrapper around the deflate stream.
  thread_local Deflater deflater;
  return deflater.Run(data);
}

std::optional<std::string> CommandCodec::Gunzip(const uint8_t* data, size_t size, size_t maxBytes) {
  if (data == nullptr || size == 0 || size > UINT_MAX) return std::nullopt;
  z_stream zs{};
  // 15 + 16: accept only a gzip wrapper (header and CRC-32 / length trailer are checked).
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  std::string out;
  std::array<char, 16384> chunk;
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
    zs.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    size_t got = chunk.size() - zs.avail_out;
    if (out.size() + got > maxBytes) {
      rc = Z_MEM_ERROR;
      break;
    }
    out.append(chunk.data(), got);
    // Input used up without the end of the member: truncated.
    if (rc == Z_OK && zs.avail_in == 0 && got == 0) {
      rc = Z_DATA_ERROR;
      break;
    }
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

std::string CommandCodec::Base64Encode(const uint8_t* data, size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < size; i += 3) {
    uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i < size) {
    uint32_t v = uint32_t{data[i]} << 16;
    if (i + 1 < size) v |= uint32_t{data[i + 1]} << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += (i + 1 < size) ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> CommandCodec::Base64Decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;      // characters in the current quantum
  int padding = 0;   // "=" seen so far
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      // Padding only in the last one or two places of a quantum.
      if (bits < 2) return std::nullopt;
      ++padding;
      ++bits;
      if (bits == 4) {
        if (padding == 1) {
          out.push_back(static_cast<uint8_t>(acc >> 10));
          out.push_back(static_cast<uint8_t>(acc >> 2));
        } else {
          out.push_back(static_cast<uint8_t>(acc >> 4));
        }
        bits = 0;
        acc = 0;
      }
      continue;
    }
    if (padding > 0) return std::nullopt;  // data after padding
    int v = kDecode[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    if (++bits == 4) {
      out.push_back(static_cast<uint8_t>(acc >> 16));
      out.push_back(static_cast<uint8_t>(acc >> 8));
      out.push_back(static_cast<uint8_t>(acc));
      bits = 0;
      acc = 0;
    }
  }
  if (bits != 0) return std::nullopt;  // length not a multiple of four
  return out;
}

}  // namespace Vorn

/*
 * Packs command bytes with gzip and converts them to and from Base64 text. Compression reuses a
 * zlib state that belongs to the calling thread, so no lock is needed. Base64 decoding gathers
 * four characters of six bits into an accumulator and emits up to three bytes per group, giving up
 * at the first malformed character.
 */
#include "framework/net/CommandCodec.h"

#include <zlib.h>

#include <array>
#include <climits>

#include "framework/StringUtils.h"

namespace Vorn {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its 6-bit value, with -1 for bytes outside the alphabet.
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
  Deflater() { ok_ = deflateInit2(&zs_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
  ~Deflater() {
    if (ok_) deflateEnd(&zs_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  std::vector<uint8_t> Run(std::string_view data) {
    std::vector<uint8_t> out;
    // The size limit leaves room for the output bound in zlib's 32-bit counters. An empty result
    // means failure, since even empty input yields a gzip header and trailer.
    if (!ok_ || data.size() > UINT_MAX / 2 || deflateReset(&zs_) != Z_OK) return out;
    out.resize(deflateBound(&zs_, static_cast<uLong>(data.size())) + 32);
    zs_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs_.avail_in = static_cast<uInt>(data.size());
    zs_.next_out = out.data();
    zs_.avail_out = static_cast<uInt>(out.size());
    // One Z_FINISH call must complete the stream, which is why the buffer is sized with
    // deflateBound first.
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
  // Sizes beyond zlib's unsigned int counters are refused before decompression.
  if (data == nullptr || size == 0 || size > UINT_MAX) return std::nullopt;
  return StringUtils::GzipDecompress(data, size, maxBytes);
}

std::string CommandCodec::Base64Encode(const uint8_t* data, size_t size) {
  return StringUtils::Base64Encode(data, size);
}

std::optional<std::vector<uint8_t>> CommandCodec::Base64Decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;     // characters in the current quantum
  int padding = 0;  // "=" seen so far
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      // Padding only in the last one or two places of a quantum.
      if (bits < 2) return std::nullopt;
      ++padding;
      ++bits;
      if (bits == 4) {
        if (padding == 1) {
          // Three characters hold 18 bits, of which the last two are dropped: "TWE=" gives 79236,
          // so 77 and 97, "Ma".
          out.push_back(static_cast<uint8_t>(acc >> 10));
          out.push_back(static_cast<uint8_t>(acc >> 2));
        } else {
          // Two characters hold 12 bits, of which four are dropped: "TQ==" gives 1232 >> 4 = 77,
          // "M".
          out.push_back(static_cast<uint8_t>(acc >> 4));
        }
        bits = 0;
        acc = 0;
      }
      continue;
    }
    // The padding count is not reset after a group, so joined texts such as "TQ==TQ==" are
    // rejected.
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

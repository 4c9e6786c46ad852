/*
 * Feeds compressed input to zlib and gathers the output through a fixed buffer until the stream
 * ends or a check fails. Both public overloads share one template, differing only in the container
 * filled. The caller's output is replaced only on success.
 */
#include "engine/platform/Inflater.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace engine {

namespace {

template <class Out>
bool Run(const uint8_t* data, size_t size, Inflater::Wrapper wrapper, size_t maxBytes, Out& out, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (data == nullptr || size == 0) return fail("No compressed data.");
  z_stream zs;
  std::memset(&zs, 0, sizeof(zs));
  // 15 selects the largest window, 32 KiB; adding 16 makes zlib expect a gzip header and trailer.
  if (inflateInit2(&zs, wrapper == Inflater::Wrapper::Gzip ? 15 + 16 : 15) != Z_OK) return fail("Can not inflate.");
  Out result;
  unsigned char buffer[16384];
  size_t offered = 0;
  int rc = Z_OK;
  const char* why = nullptr;
  while (rc != Z_STREAM_END) {
    if (zs.avail_in == 0 && offered < size) {
      // zlib counts input in a uInt, so larger data is offered in pieces.
      size_t chunk = std::min<size_t>(size - offered, UINT_MAX);
      zs.next_in = const_cast<Bytef*>(data + offered);
      zs.avail_in = static_cast<uInt>(chunk);
      offered += chunk;
    }
    zs.next_out = buffer;
    zs.avail_out = sizeof(buffer);
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      why = "The compressed data is damaged.";
      break;
    }
    size_t produced = sizeof(buffer) - zs.avail_out;
    // Checked before appending; with a limit of 100 and 90 held, 11 more bytes are refused.
    if (produced > maxBytes - std::min(maxBytes, result.size())) {
      why = "The data inflates beyond its limit.";
      break;
    }
    result.insert(result.end(), buffer, buffer + produced);
    // Spare room in the buffer shows that zlib has no more output waiting, so with all input used
    // the stream is cut short.
    if (rc == Z_OK && zs.avail_in == 0 && offered == size && zs.avail_out != 0) {
      why = "The compressed data ends before its stream.";
      break;
    }
  }
  // Failures inside the loop break out to here, so zlib's state is freed on each path.
  inflateEnd(&zs);
  if (why) return fail(why);
  out = std::move(result);
  return true;
}

}  // namespace

bool Inflater::Inflate(const uint8_t* data, size_t size, Wrapper wrapper, size_t maxBytes, std::string& out,
                       std::string* error) {
  return Run(data, size, wrapper, maxBytes, out, error);
}

bool Inflater::Inflate(const uint8_t* data, size_t size, Wrapper wrapper, size_t maxBytes, std::vector<uint8_t>& out,
                       std::string* error) {
  return Run(data, size, wrapper, maxBytes, out, error);
}

}  // namespace engine

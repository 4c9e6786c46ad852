/*
 * Reads an identifier from a file in the given folder and accepts it only if it has the exact form
 * this code writes. Otherwise a new one is drawn, written to a temporary file and renamed into
 * place. A failure to store it is only logged, so the caller receives a valid identifier either
 * way.
 */
#include "framework/DeviceIdentifier.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace Vorn {

namespace {

constexpr size_t kLength = 32;

std::string NewIdentifier() {
  // Not the game's seeded generator: two devices started with the same seed must differ.
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  id.reserve(kLength);
  while (id.size() < kLength) {
    uint32_t bits = device();
    // Each 32-bit draw gives eight digits, lowest four bits first, so four draws fill the
    // identifier.
    for (int i = 0; i < 8 && id.size() < kLength; ++i, bits >>= 4) id += kDigits[bits & 0xF];
  }
  return id;
}

std::string ReadSmallFile(const std::filesystem::path& path) {
  std::string s;
  // A failed read gives an empty text, which IsValid rejects like any malformed one.
  if (!engine::FileReader::ReadText(path.string(), s, 256)) return {};
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

}  // namespace

bool DeviceIdentifier::IsValid(const std::string& id) {
  if (id.size() != kLength) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string DeviceIdentifier::LoadOrCreate(const std::string& folder) {
  const std::filesystem::path path = std::filesystem::path(folder) / FileName;
  std::string id = ReadSmallFile(path);
  if (IsValid(id)) return id;
  id = NewIdentifier();
  // Written beside and renamed over, so a kill mid-write never leaves half an identifier.
  const std::filesystem::path temp = path.string() + ".tmp";
  bool written = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << id << '\n';
    // Buffered output may fail only when flushed, so the result is taken after that; the block
    // then closes the file before the rename.
    written = static_cast<bool>(out.flush());
  }
  std::error_code ec;
  if (written) std::filesystem::rename(temp, path, ec);
  if (!written || ec) {
    std::filesystem::remove(temp, ec);
    engine::Log::Warning("The device identifier could not be kept in '" + folder + "'; this run uses a new one.");
  }
  return id;
}

}  // namespace Vorn

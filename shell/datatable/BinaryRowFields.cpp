/*
 * Decodes a row's columns one after another by moving a single read position through the bytes.
 * The cell index is ignored, so callers must ask for columns in the order they were written. Every
 * reader first checks ok() and leaves its value untouched when that is false or its own read
 * fails.
 */
#include "shell/datatable/BinaryRowFields.h"

#include <cstring>

namespace Vorn::Main {

bool BinaryRowFields::ReadBytes(const char* name, size_t count, const uint8_t*& bytes) {
  if (!ok()) return false;
  // Comparing with the remaining size avoids overflow in pos_ + count, since pos_ never passes
  // size_. With size 10 and position 8, a request for 4 fails because only 2 remain.
  if (count > size_ - pos_) {
    Fail(std::string("Row ends before column '") + name + "'.");
    return false;
  }
  bytes = data_ + pos_;
  pos_ += count;
  return true;
}

bool BinaryRowFields::ReadString(const char* name, std::string& value) {
  if (!ok()) return false;
  auto length = DataRowCodec::Read7BitEncodedInt(data_, size_, pos_);
  // A negative length must stop here, because as size_t it would become huge.
  if (!length || *length < 0) {
    Fail(std::string("Invalid text length in column '") + name + "'.");
    return false;
  }
  const uint8_t* bytes = nullptr;
  if (!ReadBytes(name, size_t(*length), bytes)) return false;
  value = DataRowCodec::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes), size_t(*length)));
  return true;
}

void BinaryRowFields::Int(int, const char* name, int32_t& value) {
  if (!ok()) return;
  // Tells a row that has ended from an integer that is cut short or too long.
  if (pos_ >= size_) {
    Fail(std::string("Row ends before column '") + name + "'.");
    return;
  }
  if (auto v = DataRowCodec::Read7BitEncodedInt(data_, size_, pos_))
    value = *v;
  else
    Fail(std::string("Invalid 7-bit encoded integer in column '") + name + "'.");
}

void BinaryRowFields::Real(int, const char* name, float& value) {
  const uint8_t* bytes = nullptr;
  if (!ReadBytes(name, 4, bytes)) return;
  // Low byte first whatever the host's byte order: 00 00 80 3F becomes 0x3F800000, which is 1.0.
  uint32_t bits = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
  std::memcpy(&value, &bits, 4);
}

void BinaryRowFields::Double(int, const char* name, double& value) {
  const uint8_t* bytes = nullptr;
  if (!ReadBytes(name, 8, bytes)) return;
  uint64_t bits = 0;
  // Starts at the last byte, so byte 0 ends up lowest.
  for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[i];
  std::memcpy(&value, &bits, 8);
}

void BinaryRowFields::Flag(int, const char* name, bool& value) {
  const uint8_t* bytes = nullptr;
  if (ReadBytes(name, 1, bytes)) value = bytes[0] != 0;
}

void BinaryRowFields::Text(int, const char* name, std::string& value) { ReadString(name, value); }

void BinaryRowFields::IntList(int, const char* name, std::vector<int32_t>& value, ListPieces) {
  std::string text;
  if (!ReadString(name, text)) return;
  // The caller's list rule is ignored: each piece must parse, so "1,,2" fails.
  if (auto v = DataRowCodec::ParseIntList(text, ListPieces::ParseEvery))
    value = std::move(*v);
  else
    Fail(std::string("Column '") + name + "' '" + text + "' is not a list of integers.");
}

void BinaryRowFields::FloatList(int, const char* name, std::vector<float>& value, ListPieces) {
  std::string text;
  if (!ReadString(name, text)) return;
  if (auto v = DataRowCodec::ParseFloatList(text, ListPieces::ParseEvery))
    value = std::move(*v);
  else
    Fail(std::string("Column '") + name + "' '" + text + "' is not a list of numbers.");
}

void BinaryRowFields::TextList(int, const char* name, std::vector<std::string>& value) {
  std::string text;
  if (!ReadString(name, text)) return;
  value.clear();
  // Copies each piece, since the views point into the local text.
  for (std::string_view piece : DataRowCodec::SplitListPieces(text)) value.emplace_back(piece);
}

}  // namespace Vorn::Main

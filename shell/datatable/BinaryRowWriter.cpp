/*
 * Encodes columns into one growing buffer, in the order they are visited, using the layout
 * BinaryRowFields reads. Cell indices and names are not stored, so reader and writer must visit
 * columns in the same order. Nothing clears the buffer, so each row needs a fresh writer.
 */
#include "shell/datatable/BinaryRowWriter.h"

#include <cstring>

namespace Vorn::Main {

void BinaryRowWriter::WriteString(const std::string& text) {
  // The length counts bytes, not characters.
  DataRowCodec::Write7BitEncodedInt(bytes_, int32_t(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void BinaryRowWriter::Int(int, const char*, int32_t& value) { DataRowCodec::Write7BitEncodedInt(bytes_, value); }

void BinaryRowWriter::Real(int, const char*, float& value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  // Low byte first, matching the reader.
  for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(bits >> (8 * i)));
}

void BinaryRowWriter::Double(int, const char*, double& value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, 8);
  for (int i = 0; i < 8; ++i) bytes_.push_back(uint8_t(bits >> (8 * i)));
}

void BinaryRowWriter::Flag(int, const char*, bool& value) { bytes_.push_back(value ? 1 : 0); }

void BinaryRowWriter::Text(int, const char*, std::string& value) { WriteString(value); }

void BinaryRowWriter::IntList(int, const char*, std::vector<int32_t>& value, ListPieces) {
  // Lists travel as comma-joined text, not as separate binary numbers.
  WriteString(DataRowCodec::JoinIntList(value));
}

void BinaryRowWriter::FloatList(int, const char*, std::vector<float>& value, ListPieces) {
  WriteString(DataRowCodec::JoinFloatList(value));
}

void BinaryRowWriter::TextList(int, const char*, std::vector<std::string>& value) {
  WriteString(DataRowCodec::JoinTextList(value));
}

void BinaryRowWriter::AppendRowTo(std::vector<uint8_t>& table) const {
  // A 300-byte row gets the prefix AC 02.
  DataRowCodec::Write7BitEncodedInt(table, int32_t(bytes_.size()));
  table.insert(table.end(), bytes_.begin(), bytes_.end());
}

}  // namespace Vorn::Main

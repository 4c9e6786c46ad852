#pragma once
// Reads the columns of a row class, in order, from the bytes of one binary row. Bytes left
// after the last column are ignored.
#include <cstddef>
#include <cstdint>

#include "shell/datatable/DataRowFields.h"

namespace Vorn::Main {

class BinaryRowFields : public DataRowFields {
 public:
  BinaryRowFields(const uint8_t* data, size_t length) : data_(data), size_(length) {}

  void Int(int cell, const char* name, int32_t& value) override;
  void Real(int cell, const char* name, float& value) override;
  void Double(int cell, const char* name, double& value) override;
  void Flag(int cell, const char* name, bool& value) override;
  void Text(int cell, const char* name, std::string& value) override;
  void IntList(int cell, const char* name, std::vector<int32_t>& value, ListPieces textRule) override;
  void FloatList(int cell, const char* name, std::vector<float>& value, ListPieces textRule) override;
  void TextList(int cell, const char* name, std::vector<std::string>& value) override;

  size_t position() const { return pos_; }

 private:
  bool ReadBytes(const char* name, size_t count, const uint8_t*& bytes);
  bool ReadString(const char* name, std::string& value);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace Vorn::Main

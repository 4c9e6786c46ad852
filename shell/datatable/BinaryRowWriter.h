#pragma once
// Writes the columns of a parsed row in the binary form: the converter's half of the format.
#include <cstdint>
#include <vector>

#include "shell/datatable/DataRowFields.h"

namespace Vorn::Main {

class BinaryRowWriter : public DataRowFields {
 public:
  void Int(int cell, const char* name, int32_t& value) override;
  void Real(int cell, const char* name, float& value) override;
  void Double(int cell, const char* name, double& value) override;
  void Flag(int cell, const char* name, bool& value) override;
  void Text(int cell, const char* name, std::string& value) override;
  void IntList(int cell, const char* name, std::vector<int32_t>& value, ListPieces textRule) override;
  void FloatList(int cell, const char* name, std::vector<float>& value, ListPieces textRule) override;
  void TextList(int cell, const char* name, std::vector<std::string>& value) override;

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  // Appends the row to a table: its length as a 7-bit integer, then its bytes.
  void AppendRowTo(std::vector<uint8_t>& table) const;

 private:
  void WriteString(const std::string& text);

  std::vector<uint8_t> bytes_;
};

}  // namespace Vorn::Main

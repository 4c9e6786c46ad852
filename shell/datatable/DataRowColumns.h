#pragma once
// The parse and write steps shared by every row class, driven by the class's column list.
// A parse returns false with a message on the first bad cell or short row and never throws;
// the table loader turns that into the table's load failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/datatable/DataRowFields.h"

namespace Vorn::Main {

class DataRowColumns {
 public:
  virtual ~DataRowColumns() = default;

  // Every column of the row in the class's order, the row id first (text cell 1).
  virtual void Columns(DataRowFields& fields) = 0;

  bool ParseTextRow(std::string_view dataRowString);
  bool ParseBinaryRow(const uint8_t* data, size_t length);
  // The (bytes, start index, length) form of the model base; negative arguments or missing
  // bytes fail instead of being read.
  bool ParseBinaryRow(const uint8_t* dataRowBytes, int startIndex, int length);
  bool ParseBinaryRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length);

  // The binary form of the parsed row (without its length prefix).
  std::vector<uint8_t> WriteBinaryRow();
  std::string DumpRow();

  const std::string& parseError() const { return parseError_; }

 protected:
  // Runs last in both parses; only a table with numbered column groups fills anything here.
  virtual void GeneratePropertyArray() {}

 private:
  bool Finish(const DataRowFields& fields);

  std::string parseError_;
};

}  // namespace Vorn::Main

/*
 * Runs one column list through whichever field visitor the operation needs: the readers fill the
 * row's members, the writer and the dump take values from them. Both parses end in Finish, which
 * records the outcome and fills derived data only after every column succeeded.
 */
#include "shell/datatable/DataRowColumns.h"

#include "shell/datatable/BinaryRowFields.h"
#include "shell/datatable/BinaryRowWriter.h"
#include "shell/datatable/DataRowDump.h"
#include "shell/datatable/TextRowFields.h"

namespace Vorn::Main {

bool DataRowColumns::Finish(const DataRowFields& fields) {
  // Copied before the check, so a successful parse also clears the message left by an earlier
  // failed one.
  parseError_ = fields.error();
  if (!fields.ok()) return false;
  GeneratePropertyArray();
  return true;
}

bool DataRowColumns::ParseTextRow(std::string_view dataRowString) {
  TextRowFields fields(dataRowString);
  Columns(fields);
  return Finish(fields);
}

bool DataRowColumns::ParseBinaryRow(const uint8_t* data, size_t length) {
  BinaryRowFields fields(data, data ? length : 0);
  Columns(fields);
  return Finish(fields);
}

bool DataRowColumns::ParseBinaryRow(const uint8_t* dataRowBytes, int startIndex, int length) {
  if (!dataRowBytes || startIndex < 0 || length < 0) {
    parseError_ = "Row bytes out of range.";
    return false;
  }
  return ParseBinaryRow(dataRowBytes + startIndex, size_t(length));
}

bool DataRowColumns::ParseBinaryRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length) {
  // Length is compared with the bytes that remain, so no sum can overflow: with 10 bytes and start
  // 4, length 6 passes and 7 fails. A start equal to the size passes only with length 0.
  if (startIndex < 0 || length < 0 || size_t(startIndex) > dataRowBytes.size() ||
      size_t(length) > dataRowBytes.size() - size_t(startIndex)) {
    parseError_ = "Row bytes out of range.";
    return false;
  }
  return ParseBinaryRow(dataRowBytes.data() + startIndex, size_t(length));
}

std::vector<uint8_t> DataRowColumns::WriteBinaryRow() {
  BinaryRowWriter writer;
  Columns(writer);
  return writer.bytes();
}

std::string DataRowColumns::DumpRow() {
  DataRowDump dump;
  Columns(dump);
  return dump.text();
}

}  // namespace Vorn::Main

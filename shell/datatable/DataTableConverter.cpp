/*
 * Parses the whole text table before writing anything, then runs each row's column list through a
 * fresh writer that appends to the output, so a refused row leaves the output empty.
 */
#include "shell/datatable/DataTableConverter.h"

#include "shell/datatable/BinaryRowWriter.h"
#include "shell/datatable/DataTableReader.h"

namespace Vorn::Main {

bool DataTableConverter::TextToBinary(const DataRowType& type, std::string_view text, std::vector<uint8_t>& bytes,
                                      std::string* error) {
  bytes.clear();
  DataTableReader::Rows rows;
  if (!DataTableReader::ReadText(type, text, rows, error)) return false;
  for (auto& row : rows) {
    BinaryRowWriter writer;
    type.columns(*row).Columns(writer);
    writer.AppendRowTo(bytes);
  }
  return true;
}

}  // namespace Vorn::Main

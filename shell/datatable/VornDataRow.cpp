#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

bool VornDataRow::ParseDataRow(const std::string& dataRowString, void*) { return ParseTextRow(dataRowString); }

bool VornDataRow::ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length, void*) {
  return ParseBinaryRow(dataRowBytes, startIndex, length);
}

}  // namespace Vorn::Main

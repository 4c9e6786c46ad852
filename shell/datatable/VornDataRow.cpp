#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

bool VornDataRow::ParseDataRow(const std::string& dataRowString, const std::any&) {
  return ParseTextRow(dataRowString);
}

bool VornDataRow::ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length, const std::any&) {
  return ParseBinaryRow(dataRowBytes, startIndex, length);
}

}  // namespace Vorn::Main

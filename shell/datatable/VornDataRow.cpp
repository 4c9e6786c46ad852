/*
 * Runs the text or binary parse and hands its result on unchanged, logging a warning when it is
 * false.
 */
#include "shell/datatable/VornDataRow.h"

#include "engine/core/Log.h"

namespace Vorn::Main {

namespace {

// The row comes by reference, so parseError() is read after the parse has run.
bool Reported(bool ok, const DataRowColumns& row) {
  if (!ok) engine::Log::Warning("Can not parse data row: " + row.parseError());
  return ok;
}

}  // namespace

bool VornDataRow::ParseDataRow(const std::string& dataRowString, const std::any&) {
  return Reported(ParseTextRow(dataRowString), *this);
}

bool VornDataRow::ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length, const std::any&) {
  return Reported(ParseBinaryRow(dataRowBytes, startIndex, length), *this);
}

}  // namespace Vorn::Main

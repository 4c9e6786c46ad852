/*
 * Takes both asset forms through the same steps: cut into rows, make a row object from the
 * descriptor, parse it through its column list, and keep it if its id is new. The id set lives for
 * one call, so ids are unique within an asset. On failure the output still holds the rows kept
 * before the bad one.
 */
#include "shell/datatable/DataTableReader.h"

#include <unordered_set>

namespace Vorn::Main {

namespace {

// Call only after a successful parse, since the id comes from the row's columns. Owns the row from
// here on, so a duplicate is destroyed on return. Ids 5, 7, 5 fail at index 2, reported as row 3.
bool Add(const DataRowType& type, std::unique_ptr<engine::DataRowBase> row, size_t index, std::unordered_set<int>& ids,
         DataTableReader::Rows& rows, std::string* error) {
  if (!ids.insert(row->Id()).second) {
    if (error)
      *error =
          type.tableName + ": row " + std::to_string(index + 1) + " repeats the id " + std::to_string(row->Id()) + ".";
    return false;
  }
  rows.push_back(std::move(row));
  return true;
}

// Always returns false so that callers can return it directly. In the text form the number counts
// data rows from 1, without the dropped blank and '#' lines, so it can be lower than the line
// number in the file.
bool RowFailed(const DataRowType& type, size_t index, const std::string& why, std::string* error) {
  if (error) *error = type.tableName + ": row " + std::to_string(index + 1) + ": " + why;
  return false;
}

}  // namespace

bool DataTableReader::ReadText(const DataRowType& type, std::string_view text, Rows& rows, std::string* error) {
  rows.clear();
  std::unordered_set<int> ids;
  std::vector<std::string_view> lines = DataRowCodec::SplitTextRows(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::unique_ptr<engine::DataRowBase> row = type.create();
    // Refers into the object that row owns, so it must not be used once the row has been moved
    // into Add.
    DataRowColumns& columns = type.columns(*row);
    if (!columns.ParseTextRow(lines[i])) return RowFailed(type, i, columns.parseError(), error);
    if (!Add(type, std::move(row), i, ids, rows, error)) return false;
  }
  return true;
}

bool DataTableReader::ReadBinary(const DataRowType& type, const uint8_t* data, size_t size, Rows& rows,
                                 std::string* error) {
  rows.clear();
  std::vector<BinaryRowSpan> spans;
  std::string why;
  // The framing of the whole asset is checked before the first row object is made.
  if (!DataRowCodec::SplitBinaryRows(data, size, spans, &why)) {
    if (error) *error = type.tableName + ": " + why;
    return false;
  }
  std::unordered_set<int> ids;
  for (size_t i = 0; i < spans.size(); ++i) {
    std::unique_ptr<engine::DataRowBase> row = type.create();
    DataRowColumns& columns = type.columns(*row);
    if (!columns.ParseBinaryRow(data + spans[i].offset, spans[i].length))
      return RowFailed(type, i, columns.parseError(), error);
    if (!Add(type, std::move(row), i, ids, rows, error)) return false;
  }
  return true;
}

}  // namespace Vorn::Main

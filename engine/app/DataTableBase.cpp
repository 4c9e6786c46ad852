/*
 * Cuts a text or byte asset into rows and has a new row object parse each one. Both parsers
 * collect the rows in a local vector and pass it to AddRows only after the last one has parsed, so
 * an early return drops the batch without touching the table. A successful load adds to the rows
 * already held.
 */
#include "engine/app/DataTableBase.h"

#include <exception>

namespace engine {

DataTableBase::~DataTableBase() = default;

namespace {
// Turns a false result and an exception of any type into an error message, so both parsers have
// one failure path.
template <class F> bool ParseOne(F&& parse, int index, std::string& error) {
  try {
    if (parse()) return true;
    error = "Can not parse data row " + std::to_string(index) + ".";
  } catch (const std::exception& ex) {
    error = "Can not parse data row " + std::to_string(index) + ": " + ex.what();
  } catch (...) {
    error = "Can not parse data row " + std::to_string(index) + ".";
  }
  return false;
}
}  // namespace

bool DataTableBase::ParseText(const std::string& text, const std::any& userData, std::string& error) {
  std::vector<std::unique_ptr<DataRowBase>> rows;
  size_t pos = 0;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;  // UTF-8 byte order mark
  // Counts parsed rows from 0, not lines: after a '#' line and an empty line, the next line is
  // still row 0 in messages.
  int index = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    if (line.empty() || line[0] == '#') continue;
    auto row = NewRow();
    if (!ParseOne([&] { return row->ParseDataRow(line, userData); }, index, error)) return false;
    rows.push_back(std::move(row));
    ++index;
  }
  return AddRows(std::move(rows), error);
}

bool DataTableBase::ParseBytes(const std::vector<uint8_t>& bytes, const std::any& userData, std::string& error) {
  std::vector<std::unique_ptr<DataRowBase>> rows;
  size_t pos = 0;
  int index = 0;
  while (pos < bytes.size()) {
    uint32_t length = 0;
    int shift = 0;
    bool done = false;
    for (int i = 0; i < 5 && pos < bytes.size(); ++i) {
      uint8_t b = bytes[pos++];
      // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
      length |= static_cast<uint32_t>(b & 0x7f) << shift;
      shift += 7;
      if (!(b & 0x80)) {
        done = true;
        break;
      }
    }
    // Not done means the input ended, or a fifth byte still had its top bit set. The upper limit
    // keeps the length within the int that ParseDataRow takes.
    if (!done || length > 0x7fffffffu) {
      error = "Invalid row length of data row " + std::to_string(index) + ".";
      return false;
    }
    // Comparing with the bytes left, rather than adding length to pos, cannot wrap around, since
    // pos is at most bytes.size().
    if (length > bytes.size() - pos) {
      error = "Data row " + std::to_string(index) + " is truncated.";
      return false;
    }
    auto row = NewRow();
    int start = static_cast<int>(pos), len = static_cast<int>(length);
    if (!ParseOne([&] { return row->ParseDataRow(bytes, start, len, userData); }, index, error)) return false;
    rows.push_back(std::move(row));
    pos += length;
    ++index;
  }
  return AddRows(std::move(rows), error);
}

}  // namespace engine

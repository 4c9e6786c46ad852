/*
 * Reads the row's columns, then copies the numbered ones into small groups of (number, value)
 * pairs. The getters search these groups by number or by position, not the public fields.
 */
#include "shell/datatable/VornGameInfo.h"

namespace Vorn::Main {

namespace {

// Scans from the front, so the first pair with the number wins. On success `error` keeps its old
// text.
std::optional<int> ById(const std::vector<std::pair<int, int>>& group, int id, const char* accessor,
                        std::string* error) {
  for (const auto& [number, value] : group)
    if (number == id) return value;
  if (error) *error = std::string(accessor) + " with invalid id '" + std::to_string(id) + "'.";
  return std::nullopt;
}

// Positions start at 0 while the type numbers start at 1: GetTypeAt(0) and GetType(1) both give
// Type1, and GetTypeAt(3) fails.
std::optional<int> ByIndex(const std::vector<std::pair<int, int>>& group, int index, const char* accessor,
                           std::string* error) {
  if (index >= 0 && size_t(index) < group.size()) return group[size_t(index)].second;
  if (error) *error = std::string(accessor) + " with invalid index '" + std::to_string(index) + "'.";
  return std::nullopt;
}

}  // namespace

void VornGameInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(2, "Name", Name);
  fields.Text(4, "Icon", Icon);
  fields.Int(5, "Index1P", Index1P);
  fields.Int(6, "Index2P", Index2P);
  fields.Int(7, "Index3P", Index3P);
  fields.Int(8, "Index4P", Index4P);
  fields.Int(9, "Index2V2", Index2V2);
  fields.Int(10, "IndexWifi", IndexWifi);
  fields.Int(11, "Type1", Type1);
  fields.Int(12, "Type2", Type2);
  fields.Int(13, "Type3", Type3);
  fields.Flag(14, "NEW", NEW);
  fields.Int(15, "ColorIndex", ColorIndex);
  fields.IntList(16, "Difficulty", Difficulty, ListPieces::SkipEmpty);
}

// Needs the columns read first, because it copies their values. Assigning whole lists replaces the
// old pairs, so parsing a row again adds no duplicates. A later change to Type1 does not reach
// m_Type until this runs again.
void VornGameInfo::GeneratePropertyArray() {
  m_Index2V = {{2, Index2V2}};
  m_Type = {{1, Type1}, {2, Type2}, {3, Type3}};
}

std::optional<int> VornGameInfo::GetIndex2V(int id, std::string* error) const {
  return ById(m_Index2V, id, "GetIndex2V", error);
}
std::optional<int> VornGameInfo::GetIndex2VAt(int index, std::string* error) const {
  return ByIndex(m_Index2V, index, "GetIndex2VAt", error);
}
std::optional<int> VornGameInfo::GetType(int id, std::string* error) const {
  return ById(m_Type, id, "GetType", error);
}
std::optional<int> VornGameInfo::GetTypeAt(int index, std::string* error) const {
  return ByIndex(m_Type, index, "GetTypeAt", error);
}

}  // namespace Vorn::Main

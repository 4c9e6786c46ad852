/*
 * Fills a row's members from the cells of one text line. The constructor cuts the line into cells
 * it owns; each typed call fetches its cell through Cell, parses it with the codec, and stores the
 * value or records a failure. After the first failure Cell returns null, so the remaining columns
 * keep the values they had.
 */
#include "shell/datatable/TextRowFields.h"

namespace Vorn::Main {

// The row is decoded as UTF-8 like the binary form's texts, so both forms hand on the same text.
TextRowFields::TextRowFields(std::string_view row)
    : cells_(DataRowCodec::SplitCells(DataRowCodec::SanitizeUtf8(row))) {}

// Null tells the caller to do nothing: an earlier column failed, or this cell is missing, which is
// recorded here. Positions count from 0, so a row of 3 cells ends at cell 2 and asking for cell 3
// fails. Cells that no column asks for are ignored.
const std::string* TextRowFields::Cell(int cell, const char* name) {
  if (!ok()) return nullptr;
  if (cell < 0 || size_t(cell) >= cells_.size()) {
    Fail("Row has " + std::to_string(cells_.size()) + " cells; column '" + name + "' is cell " + std::to_string(cell) +
         ".");
    return nullptr;
  }
  return &cells_[size_t(cell)];
}

// Indexes the cells without a range check, so call it only after Cell has returned this same cell.
void TextRowFields::BadCell(int cell, const char* name, const char* type) {
  Fail("Cell " + std::to_string(cell) + " (" + name + ") '" + cells_[size_t(cell)] + "' is not " + type + ".");
}

// The member is written only when the cell parses; a bad cell leaves its former value in place.
// The other typed readers keep the same rule.
void TextRowFields::Int(int cell, const char* name, int32_t& value) {
  if (const std::string* text = Cell(cell, name)) {
    if (auto v = DataRowCodec::ParseInt(*text))
      value = *v;
    else
      BadCell(cell, name, "an integer");
  }
}

void TextRowFields::Real(int cell, const char* name, float& value) {
  if (const std::string* text = Cell(cell, name)) {
    if (auto v = DataRowCodec::ParseReal(*text))
      value = *v;
    else
      BadCell(cell, name, "a number");
  }
}

void TextRowFields::Double(int cell, const char* name, double& value) {
  if (const std::string* text = Cell(cell, name)) {
    if (auto v = DataRowCodec::ParseDouble(*text))
      value = *v;
    else
      BadCell(cell, name, "a number");
  }
}

void TextRowFields::Flag(int cell, const char* name, bool& value) {
  if (const std::string* text = Cell(cell, name)) {
    if (auto v = DataRowCodec::ParseFlag(*text))
      value = *v;
    else
      BadCell(cell, name, "True or False");
  }
}

// Any cell that exists is accepted, so an empty one stores an empty text.
void TextRowFields::Text(int cell, const char* name, std::string& value) {
  if (const std::string* text = Cell(cell, name)) value = *text;
}

// The member is replaced as a whole once the list has parsed, so a bad piece never leaves it half
// filled.
void TextRowFields::IntList(int cell, const char* name, std::vector<int32_t>& value, ListPieces textRule) {
  if (const std::string* text = Cell(cell, name)) {
    if (auto v = DataRowCodec::ParseIntList(*text, textRule))
      value = std::move(*v);
    else
      BadCell(cell, name, "a list of integers");
  }
}

// A comma always cuts here: "1,234" gives 1 and 234, while in a Real column it is a group
// separator and gives 1234.
void TextRowFields::FloatList(int cell, const char* name, std::vector<float>& value, ListPieces textRule) {
  if (const std::string* text = Cell(cell, name)) {
    if (auto v = DataRowCodec::ParseFloatList(*text, textRule))
      value = std::move(*v);
    else
      BadCell(cell, name, "a list of numbers");
  }
}

void TextRowFields::TextList(int cell, const char* name, std::vector<std::string>& value) {
  if (const std::string* text = Cell(cell, name)) {
    // Pieces are appended below, so values already in the member must go first.
    value.clear();
    // Each piece is a view into the cell, so it is copied into a string that outlives this reader.
    // "a,,b" gives three texts, the middle one empty.
    for (std::string_view piece : DataRowCodec::SplitListPieces(*text)) value.emplace_back(piece);
  }
}

}  // namespace Vorn::Main

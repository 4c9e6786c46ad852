/*
 * Ties the level's id in column 1 and its three ParseEvery lists in columns 3 to 5 to fields.
 */
#include "shell/datatable/VornVovOrIdavudorLevelInfo.h"

namespace Vorn::Main {

void VornVovOrIdavudorLevelInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.IntList(3, "Row", Row, ListPieces::ParseEvery);
  fields.IntList(4, "Column", Column, ListPieces::ParseEvery);
  fields.IntList(5, "Size", Size, ListPieces::ParseEvery);
}

}  // namespace Vorn::Main

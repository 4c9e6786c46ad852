/*
 * Ties the row's cells to its id, name and four integer lists, which share the SkipEmpty rule.
 * Cell 3 is not read.
 */
#include "shell/datatable/VornAIinfo.h"

namespace Vorn::Main {

void VornAIinfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(2, "Name", Name);
  fields.IntList(4, "AI1P", AI1P, ListPieces::SkipEmpty);
  fields.IntList(5, "AI2P", AI2P, ListPieces::SkipEmpty);
  fields.IntList(6, "AI3P", AI3P, ListPieces::SkipEmpty);
  fields.IntList(7, "Default", Default, ListPieces::SkipEmpty);
}

}  // namespace Vorn::Main

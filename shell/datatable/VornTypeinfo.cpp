/*
 * Ties cells 1, 3 and 4 to fields; Game is an integer list under ParseEvery.
 */
#include "shell/datatable/VornTypeinfo.h"

namespace Vorn::Main {

void VornTypeinfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(3, "Language", Language);
  fields.IntList(4, "Game", Game, ListPieces::ParseEvery);
}

}  // namespace Vorn::Main

/*
 * Ties cells 1, 2, 4 and 5 to fields; Content is an integer list under SkipEmpty.
 */
#include "shell/datatable/VornSpotItDifference.h"

namespace Vorn::Main {

void VornSpotItDifference::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(2, "Name", Name);
  fields.Text(4, "Icon", Icon);
  fields.IntList(5, "Content", Content, ListPieces::SkipEmpty);
}

}  // namespace Vorn::Main

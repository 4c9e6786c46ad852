/*
 * Ties cells 1, 2, 4 and 5 to the id, two texts and an integer.
 */
#include "shell/datatable/VornGradeInfo.h"

namespace Vorn::Main {

void VornGradeInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(2, "Name", Name);
  fields.Int(4, "Gamenem", Gamenem);
  fields.Text(5, "Icon", Icon);
}

}  // namespace Vorn::Main

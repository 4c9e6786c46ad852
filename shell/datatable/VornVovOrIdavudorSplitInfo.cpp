/*
 * Maps column 1 to the row id and columns 3 to 6 to the four integer limits, leaving column 2
 * unbound.
 */
#include "shell/datatable/VornVovOrIdavudorSplitInfo.h"

namespace Vorn::Main {

void VornVovOrIdavudorSplitInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(3, "GroundMin", GroundMin);
  fields.Int(4, "GroundMax", GroundMax);
  fields.Int(5, "PlayerOneMaxMultiple", PlayerOneMaxMultiple);
  fields.Int(6, "PlayerTwoMaxMultiple", PlayerTwoMaxMultiple);
}

}  // namespace Vorn::Main

/*
 * Ties three integers to cells 1, 3 and 4; cell 2 is not read.
 */
#include "shell/datatable/VornLocalStrategyInfo.h"

namespace Vorn::Main {

void VornLocalStrategyInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(3, "StrategyId", StrategyId);
  fields.Int(4, "Index", Index);
}

}  // namespace Vorn::Main

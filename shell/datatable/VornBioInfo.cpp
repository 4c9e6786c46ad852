/*
 * Ties cells 1, 3 and 4 to fields; Count's text follows ParseEvery.
 */
#include "shell/datatable/VornBioInfo.h"

namespace Vorn::Main {

void VornBioInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.IntList(3, "Count", Count, ListPieces::ParseEvery);
  fields.Int(4, "Time", Time);
}

}  // namespace Vorn::Main

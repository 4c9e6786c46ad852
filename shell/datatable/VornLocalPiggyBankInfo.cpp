/*
 * Ties cells 1 to 7 to fields. DoMissionId is a list of texts, and TextList takes no ListPieces
 * rule, unlike the number lists.
 */
#include "shell/datatable/VornLocalPiggyBankInfo.h"

namespace Vorn::Main {

void VornLocalPiggyBankInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(2, "PiggyBankId", PiggyBankId);
  fields.Text(3, "PiggyBankName", PiggyBankName);
  fields.Int(4, "SrcPrizeAmount", SrcPrizeAmount);
  fields.Text(5, "ToAssetName", ToAssetName);
  fields.Int(6, "ToPrizeAmount", ToPrizeAmount);
  fields.TextList(7, "DoMissionId", DoMissionId);
}

}  // namespace Vorn::Main

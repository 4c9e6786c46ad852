/*
 * Ties cells 1 to 3 to fields; ExchangeRate is a float list under ParseEvery.
 */
#include "shell/datatable/VornLocalAssetInfo.h"

namespace Vorn::Main {

void VornLocalAssetInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(2, "AssetName", AssetName);
  fields.FloatList(3, "ExchangeRate", ExchangeRate, ListPieces::ParseEvery);
}

}  // namespace Vorn::Main

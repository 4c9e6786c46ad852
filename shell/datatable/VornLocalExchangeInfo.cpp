/*
 * Ties cells 1 to 6 to fields. The two amounts differ in type: OriginAssetAmount is a double,
 * ExchangeAssetAmount an integer.
 */
#include "shell/datatable/VornLocalExchangeInfo.h"

namespace Vorn::Main {

void VornLocalExchangeInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(2, "ExchangeId", ExchangeId);
  fields.Text(3, "OriginAssetName", OriginAssetName);
  fields.Double(4, "OriginAssetAmount", OriginAssetAmount);
  fields.Text(5, "ExchangeAssetName", ExchangeAssetName);
  fields.Int(6, "ExchangeAssetAmount", ExchangeAssetAmount);
}

}  // namespace Vorn::Main

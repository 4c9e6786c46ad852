/*
 * Ties ten integers to cells: the id to cell 1 and the nine rule values to cells 3 to 11. Cell 2
 * is not read.
 */
#include "shell/datatable/VornSortinfo.h"

namespace Vorn::Main {

void VornSortinfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(3, "MaxIndex", MaxIndex);
  fields.Int(4, "FirstAdd", FirstAdd);
  fields.Int(5, "GameAdd", GameAdd);
  fields.Int(6, "ContinueAdd", ContinueAdd);
  fields.Int(7, "MinMinus", MinMinus);
  fields.Int(8, "Minus", Minus);
  fields.Int(9, "SameAdd", SameAdd);
  fields.Int(10, "TypeAdd", TypeAdd);
  fields.Int(11, "Hot", Hot);
}

}  // namespace Vorn::Main

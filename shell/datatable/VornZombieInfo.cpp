/*
 * Ties the wave's id to column 1 and nine values to columns 3 to 11; Boss is an integer and Skill
 * a SkipEmpty list.
 */
#include "shell/datatable/VornZombieInfo.h"

namespace Vorn::Main {

void VornZombieInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(3, "Count", Count);
  fields.Real(4, "Health", Health);
  fields.Int(5, "Time", Time);
  fields.Real(6, "Size", Size);
  fields.Int(7, "Type", Type);
  fields.Real(8, "Attack", Attack);
  fields.Real(9, "Speed", Speed);
  fields.Int(10, "Boss", Boss);
  fields.IntList(11, "Skill", Skill, ListPieces::SkipEmpty);
}

}  // namespace Vorn::Main

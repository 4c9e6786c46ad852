/*
 * Hands the id, two real numbers and a SkipEmpty float list to the visitor, leaving column 2
 * unbound.
 */
#include "shell/datatable/VornZombieBossSkillInfo.h"

namespace Vorn::Main {

void VornZombieBossSkillInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Real(3, "SkillInterval", SkillInterval);
  fields.Real(4, "SkillStop", SkillStop);
  fields.FloatList(5, "SkillParams", SkillParams, ListPieces::SkipEmpty);
}

}  // namespace Vorn::Main

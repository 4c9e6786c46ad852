/*
 * Connects the id in column 1 and four real values in columns 3 to 6 to fields.
 */
#include "shell/datatable/VornZombieShootWeaponInfo.h"

namespace Vorn::Main {

void VornZombieShootWeaponInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Real(3, "Attack", Attack);
  fields.Real(4, "Range", Range);
  fields.Real(5, "Interval", Interval);
  fields.Real(6, "AttackUp", AttackUp);
}

}  // namespace Vorn::Main

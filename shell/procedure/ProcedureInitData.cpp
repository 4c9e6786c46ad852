#include "shell/procedure/ProcedureInitData.h"

#include "shell/entry/GameEntry.h"
#include "shell/procedure/ProcedureMain.h"

namespace Vorn::Main {

void ProcedureInitData::OnEnter(engine::ProcedureFsm& procedureOwner) {
  engine::ProcedureBase::OnEnter(procedureOwner);
  // Shop, game package, achievement, daily task and statistic, in that order.
  if (GameEntry::Hooks.initComponents) GameEntry::Hooks.initComponents();
  ChangeState<ProcedureMain>(procedureOwner);
}

}  // namespace Vorn::Main

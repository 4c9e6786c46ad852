/*
 * Decides on its first update and keeps no state. A missing base component counts as not being in
 * the editor resource mode, so the version check is the default way on.
 */
#include "shell/procedure/ProcedureSplash.h"

#include "engine/app/BaseComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedure/ProcedureCheckVersion.h"
#include "shell/procedure/ProcedurePreload.h"

namespace Vorn::Main {

void ProcedureSplash::OnUpdate(engine::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  if (GameEntry::Base && GameEntry::Base->EditorResourceMode()) {
    ChangeState<ProcedurePreload>(procedureOwner);
  } else {
    ChangeState<ProcedureCheckVersion>(procedureOwner);
  }
}

}  // namespace Vorn::Main

/*
 * Opens the menu forms that fit how the machine arrived here, and lets the match flow move it on.
 * OnEnter keeps the machine and reads IsFirstEnter from its data, where an unset value counts as
 * true; EnterGame sets it to false, so the next OnEnter looks at the match hooks.
 */
#include "shell/procedure/ProcedureMain.h"

#include "engine/app/ProcedureFsm.h"
#include "shell/Constant.h"
#include "shell/UIExtension.h"
#include "shell/UIFormId.h"
#include "shell/entry/GameEntry.h"
#include "shell/startup/LoadingView.h"

namespace Vorn::Main {

void ProcedureMain::OnEnter(engine::ProcedureFsm& procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  LoadingView::OpenView();
  m_procedureOwner = &procedureOwner;
  if (procedureOwner.GetData<bool>(Constant::ProcedureData::IsFirstEnter, true)) {
    UIExtension::OpenUIForm(GameEntry::UI, UIFormId::HomeView);
    return;
  }
  std::vector<int>* queued = Hooks.openUIList ? Hooks.openUIList() : nullptr;
  if (queued && !queued->empty()) {
    // The loop runs over a copy, so a form that alters the queue while opening cannot invalidate
    // it.
    const std::vector<int> ids = *queued;
    for (int id : ids) UIExtension::OpenUIForm(GameEntry::UI, id);
    queued->clear();
    return;
  }
  UIExtension::OpenUIForm(GameEntry::UI, UIFormId::GameSelectView,
                          Hooks.lastPlayerCount ? Hooks.lastPlayerCount() : std::any());
}

void ProcedureMain::EnterGame(std::type_index gamingProcedure) {
  if (!m_procedureOwner) return;
  m_procedureOwner->SetData(Constant::ProcedureData::IsFirstEnter, false);
  m_procedureOwner->ChangeState(gamingProcedure);
}

}  // namespace Vorn::Main

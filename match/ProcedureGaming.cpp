#include "match/ProcedureGaming.h"

#include "engine/app/ProcedureFsm.h"
#include "engine/core/Log.h"
#include "match/GamingComponent.h"
#include "match/MatchContext.h"
#include "match/events/GameExitEventArgs.h"

namespace Vorn::Main {

void ProcedureGaming::OnInit(engine::ProcedureFsm& procedureOwner) {
  engine::ProcedureBase::OnInit(procedureOwner);
  m_procedureOwner = &procedureOwner;
  subscriptions_.Add(MatchContext::Event, this, &ProcedureGaming::OnGameExitEvent);
}

void ProcedureGaming::OnEnter(engine::ProcedureFsm& procedureOwner) {
  engine::ProcedureBase::OnEnter(procedureOwner);
  m_procedureOwner = &procedureOwner;
  if (MatchContext::Gaming != nullptr) {
    MatchContext::Gaming->EnterGame();
  } else {
    engine::Log::Error("ProcedureGaming: no gaming component.");
    MatchContext::Fire(this, GameExitEventArgs::Create());
  }
}

void ProcedureGaming::OnGameExitEvent(const GameExitEventArgs&) {
  if (m_procedureOwner == nullptr || m_procedureOwner->CurrentProcedure() != this) return;
  if (MatchContext::Gaming != nullptr) MatchContext::Gaming->ExitGame();
  if (MatchContext::MainProcedure) ChangeState(*m_procedureOwner, *MatchContext::MainProcedure);
}

void ProcedureGaming::OnDestroy(engine::ProcedureFsm& procedureOwner) {
  subscriptions_.Clear();
  engine::ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace Vorn::Main

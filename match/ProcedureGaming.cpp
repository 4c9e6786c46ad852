/*
 * Runs a match as one state of the procedure machine: entering it starts the game, and the exit
 * event ends the game and moves on to the main procedure. The event subscription spans OnInit to
 * OnDestroy.
 */
#include "match/ProcedureGaming.h"

#include "engine/app/ProcedureFsm.h"
#include "engine/core/Log.h"
#include "match/GamingComponent.h"
#include "match/events/GameExitEventArgs.h"

namespace Vorn::Main {

void ProcedureGaming::OnInit(engine::ProcedureFsm& procedureOwner) {
  engine::ProcedureBase::OnInit(procedureOwner);
  m_procedureOwner = &procedureOwner;
  subscriptions_.Add(gaming_ != nullptr ? gaming_->services().events() : nullptr, this,
                     &ProcedureGaming::OnGameExitEvent);
}

void ProcedureGaming::OnEnter(engine::ProcedureFsm& procedureOwner) {
  engine::ProcedureBase::OnEnter(procedureOwner);
  m_procedureOwner = &procedureOwner;
  if (gaming_ != nullptr) {
    gaming_->EnterGame();
  } else {
    engine::Log::Error("ProcedureGaming: no gaming component.");
  }
}

void ProcedureGaming::OnGameExitEvent(const GameExitEventArgs&) {
  // The subscription outlives the state, so an exit event that comes while another procedure is
  // current is ignored.
  if (m_procedureOwner == nullptr || m_procedureOwner->CurrentProcedure() != this) return;
  if (gaming_ == nullptr) return;
  gaming_->ExitGame();
  // With no main procedure set, the game is exited but this procedure stays current.
  if (const auto& main = gaming_->services().mainProcedure()) ChangeState(*m_procedureOwner, *main);
}

void ProcedureGaming::OnDestroy(engine::ProcedureFsm& procedureOwner) {
  subscriptions_.Clear();
  engine::ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace Vorn::Main

#pragma once
// The procedure while a match runs: entering it enters the current game; the quit event exits the
// game and returns to the main procedure.
#include "engine/app/EventSubscriptions.h"
#include "engine/app/ProcedureBase.h"

namespace Vorn::Main {

class GameExitEventArgs;

class ProcedureGaming : public engine::ProcedureBase {
 public:
  bool UseNativeDialog() const { return false; }
  void OnInit(engine::ProcedureFsm& procedureOwner) override;
  void OnEnter(engine::ProcedureFsm& procedureOwner) override;
  void OnDestroy(engine::ProcedureFsm& procedureOwner) override;
  void OnGameExitEvent(const GameExitEventArgs& e);

 private:
  engine::ProcedureFsm* m_procedureOwner = nullptr;
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main

#pragma once
// The procedure while a match runs: entering it enters the current game of the gaming component
// it is made with; the quit event exits the game and returns to the main procedure of that
// component's match context.
#include "engine/app/EventSubscriptions.h"
#include "engine/app/ProcedureBase.h"

namespace Vorn::Main {

class GameExitEventArgs;
class GamingComponent;

class ProcedureGaming : public engine::ProcedureBase {
 public:
  explicit ProcedureGaming(GamingComponent* gaming) : gaming_(gaming) {}
  bool UseNativeDialog() const { return false; }
  void OnInit(engine::ProcedureFsm& procedureOwner) override;
  void OnEnter(engine::ProcedureFsm& procedureOwner) override;
  void OnDestroy(engine::ProcedureFsm& procedureOwner) override;
  void OnGameExitEvent(const GameExitEventArgs& e);

 private:
  GamingComponent* gaming_ = nullptr;
  engine::ProcedureFsm* m_procedureOwner = nullptr;
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main

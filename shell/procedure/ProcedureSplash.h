#pragma once
// Picks the next start-up step: the preload in the editor resource mode, else the version check.
#include "shell/procedure/ProcedureBase.h"

namespace Vorn::Main {

class ProcedureSplash : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }
  void OnUpdate(engine::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
  std::string Name() const override { return "ProcedureSplash"; }
};

}  // namespace Vorn::Main

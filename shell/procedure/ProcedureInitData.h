#pragma once
// Initialises the shop and progression components, which need the data tables, and hands over at
// once to the main procedure.
#include "engine/app/ProcedureBase.h"

namespace Vorn::Main {

class ProcedureInitData : public engine::ProcedureBase {
 public:
  void OnEnter(engine::ProcedureFsm& procedureOwner) override;
  std::string Name() const override { return "ProcedureInitData"; }
};

}  // namespace Vorn::Main
